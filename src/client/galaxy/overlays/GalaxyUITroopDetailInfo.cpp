/*
 * Fills the detail part of a march overlay: portrait, name, ship count and hull bar. SetUp finds
 * the widgets and must run before Show, which stores the march and its viewing conditions, then
 * runs the setters and fits the backing to the texts. Transports and scouts take their own path,
 * with a fixed hero id for the portrait and a text in place of the count.
 */
#include "client/galaxy/overlays/GalaxyUITroopDetailInfo.h"

#include <algorithm>

#include "client/captains/HeroInfoMgr.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/fleet/troops/UITroopInfoIconTroop.h"
#include "client/galaxy/overlays/TroopOverlayLook.h"
#include "client/galaxy/plates/GalaxyUIObjectBattleInfo.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr int kTransportHeroId = 4001;
constexpr int kScoutHeroId = 4002;

}  // namespace

void GalaxyUITroopDetailInfo::SetUp() {
    // The portrait is optional: without the asset m_TroopInfoIconHero stays null, and the other
    // methods test it before use.
    if (const Ref<Node> source = ResourcesLoader::Instance()->GetAssetObject<Node>(ICON_HERO_PATH)) {
        m_TroopInfoIconHero = source->Clone(Child<Node>("IconInfo/Hero"))->GetComponent<UITroopInfoIconHero>();
        m_TroopInfoIconHero->SetUp();
        m_TroopInfoIconHero->SetBgSpirte(static_cast<int>(UITroopInfoIconHero::BgType::GRAY));
        m_TroopInfoIconHero->SetFrameSprite(static_cast<int>(UITroopInfoIconHero::FrameType::WHITE));
        m_TroopInfoIconHero->SetActive(true);
    }
    m_PlayerNameLabel = Child<ui::Label>("PlayerInfo/PlayerName");
    m_PlayerArmyPower = Child<ui::Label>("PlayerInfo/ArmyPower");
    m_PlayerInfoBgWidget = Child<ui::Widget>("PlayerInfo/Bg");
    m_HpBar = Child<ui::Sprite>("HPInfo/Bar");
}

void GalaxyUITroopDetailInfo::Show(const MarchObjectData& march, int currentShipCount, GalaxyStates::ViewSide side,
                                   bool isInHunterMap) {
    SetActive(true);
    // Stored before the setters run, because they read the side and the hunter flag from the
    // members and UpdateUIColor reads the cached march. Set later, they would describe the march
    // shown before.
    m_CacheMarchObjectData = march;
    m_ViewSide = side;
    m_IsInHunterMap = isInHunterMap;
    const TroopType troopType = TroopOverlayLook::TroopTypeOf(march);
    SetIconHero(march);
    SetPlayerName(march);
    SetPlayerArmyPower(march, currentShipCount, troopType);
    UpdateUIColor();
    if (m_TroopInfoIconHero) {
        // A transport or scout passes false here even at 0 ships; only an attack troop with none
        // left passes true.
        m_TroopInfoIconHero->ShowIconHeroGrayScale(currentShipCount == 0 && troopType == TroopType::ATTACK);
    }
    // Measured once both texts are set, so that the backing fits the wider one. Text widths of 200
    // and 150 give 0.4 * 200 = 80, plus 100, so 180.
    const float widest = std::max(m_PlayerNameLabel->TextSize().x, m_PlayerArmyPower->TextSize().x);
    m_PlayerInfoBgWidget->SetWidth(static_cast<float>(engine::ToInt(0.4f * widest)) + 100);
}

void GalaxyUITroopDetailInfo::SetIconHero(const MarchObjectData& march) {
    const TroopType troopType = TroopOverlayLook::TroopTypeOf(march);
    // Transports and scouts sail without a captain, and show their stand-in's portrait or the crew.
    const bool standIn = troopType == TroopType::TRANSPORT || troopType == TroopType::SCOUT;
    if (!m_TroopInfoIconHero || (!standIn && march.captain_data_id_array[0] == 0)) return;
    int heroID = march.captain_data_id_array[0];
    if (troopType == TroopType::TRANSPORT) heroID = kTransportHeroId;
    if (troopType == TroopType::SCOUT) heroID = kScoutHeroId;
    const FormatInfoHeroItemInfo hero = HeroInfoMgr::Instance().GetNormalHeroFormatInfoHeroItemInfo(heroID);
    // A hero without an icon name gets the crew portrait.
    m_TroopInfoIconHero->SetIcon(hero.m_IconName.empty() ? std::string(UITroopInfoIconTroop::kCrewPortrait)
                                                         : hero.m_IconName);
    m_TroopInfoIconHero->SetBgSpirte(hero.m_BgType);
}

void GalaxyUITroopDetailInfo::SetPlayerName(const MarchObjectData& march) {
    m_PlayerNameLabel->SetText(TroopOverlayLook::Name(march, m_IsInHunterMap));
}

void GalaxyUITroopDetailInfo::SetPlayerArmyPower(const MarchObjectData& march, int currentShipCount,
                                                 TroopType troopType) {
    // Scouts and transports return before the hull bar is touched, since they show a text and no
    // count.
    if (troopType == TroopType::SCOUT) {
        m_PlayerArmyPower->SetText(Format::GetTextData(ID_STR_SCOUT));
        return;
    }
    if (troopType == TroopType::TRANSPORT) {
        // The two transport texts must keep neighbouring ids, as the second is reached by adding
        // 1.
        const bool first = SysPluginShip::GetTroopSerialNumByTroopID(march.troop_id) == 1;
        m_PlayerArmyPower->SetText(Format::GetTextData(first ? ID_STR_TRANSPORT : ID_STR_TRANSPORT + 1));
        return;
    }
    const bool hidden = TroopOverlayLook::IsCountHidden(m_ViewSide, m_IsInHunterMap);
    m_PlayerArmyPower->SetText(hidden ? "??????" : std::to_string(currentShipCount));
    // With 30 ships left of 120 the bar is a quarter full, and the same fraction picks its colour.
    const float fill = static_cast<float>(currentShipCount) / static_cast<float>(march.total_ship_num);
    m_HpBar->SetFillAmount(fill);
    m_HpBar->SetColor(GalaxyUIObjectBattleInfo::HullColor(fill));
}

void GalaxyUITroopDetailInfo::UpdateUIColor() {
    // Before the first Show there is no march to take a colour from.
    if (!m_CacheMarchObjectData) return;
    const Color colour = TroopOverlayLook::SideColor(*m_CacheMarchObjectData, m_IsInHunterMap);
    if (m_TroopInfoIconHero) {
        m_TroopInfoIconHero->SetFrameSprite(
            static_cast<int>(TroopOverlayLook::Frame(*m_CacheMarchObjectData, m_IsInHunterMap)));
    }
    m_PlayerNameLabel->SetColor(colour);
    m_PlayerArmyPower->SetColor(colour);
}

REGISTER_COMPONENT(GalaxyUITroopDetailInfo);
