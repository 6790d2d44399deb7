/*
 * Fills a troop icon from a troop record, a captain's number and level, or an entry of the captain
 * list. InitIconTroop has to come first, since it finds the nodes the other methods use;
 * SetIconTroopType then chooses which parts show and where. The Load methods make the portrait on
 * first use and fill it, and the Refresh methods only update one that exists. The troop and number
 * paths fall back to SetNoneHeroTroop when the captain has no table row, while the list path
 * leaves the portrait as it was.
 */
#include "client/fleet/troops/UITroopInfoIconTroop.h"

#include <array>

#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/troops/UITroopInfoIconHero.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/UIIconMarchStatus.h"
#include "platform/base/Format.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(UITroopInfoIconTroop);

namespace {

using IconTroopType = TroopInfoEnums::IconTroopType;
using IconTroopObj = TroopInfoEnums::IconTroopObj;

constexpr int kMarchStatusDepth = 200;

/// Which parts a layout shows, and its size.
struct Layout {
    // Whether each part is shown under this layout.
    bool bg, lv, count, status, pick;
    // Whether the part's root is moved to the layout's place. This is separate from showing it:
    // QUEUE hides the pick mark but still places it, so a later ShowPickObj(true) shows it in the
    // right spot.
    bool placesStatus, placesPick;
    Vec2 size;
};

Maybe<Layout> LayoutOf(IconTroopType type) {
    switch (type) {
        case IconTroopType::QUEUE: return Layout{false, false, false, true, false, true, true, {76, 76}};
        case IconTroopType::TROOP: return Layout{true, true, true, true, true, true, true, {108, 114}};
        case IconTroopType::HERO: return Layout{false, true, false, false, true, false, true, {108, 114}};
        case IconTroopType::EXP_ADD: return Layout{true, true, false, false, false, false, false, {108, 114}};
        // A type without a layout gives an empty result, which SetIconTroopType takes as nothing
        // to rearrange.
        default: return {};
    }
}

int StandInCaptain(const Maybe<TroopInfoPlugin>& troop) {
    if (!troop) return 0;
    switch (SysPluginShip::GetTroopTypeByTroopID(troop->troop_id)) {
        case TroopType::TRANSPORT: return UITroopInfoIconTroop::kTransportCaptain;
        case TroopType::SCOUT: return UITroopInfoIconTroop::kScoutCaptain;
        default: return 0;
    }
}

}  // namespace

void UITroopInfoIconTroop::InitIconTroop() {
    // Only loaded here; MakePortrait clones it when a portrait is first needed.
    m_IconHeroPrefabObj = LoadPart(ICON_HERO_PREFAB_PATH);
    m_IconTroopWidget = Find<ui::Widget>(".");
    m_IconTroopBoxCollider = Find<ui::HitBox>(".");
    m_BgObj = Find("Bg");
    m_LvObj = Find("Lv");
    m_LvRootObj = Find("Lv/LvRoot");
    m_LvNumLabel = Find<ui::Label>("Lv/LvRoot/Number");
    if (m_LvNumLabel) {
        m_LvNumLabel->SetText("0");
        // The number stays hidden until a level is set, so the "0" written above is not seen.
        m_LvNumLabel->SetActive(false);
    }
    m_TroopCountObj = Find("TroopCount");
    ShowIfPresent(m_TroopCountObj, false);
    m_TroopCountNumLabel = Find<ui::Label>("TroopCount/Number");
    if (m_TroopCountNumLabel) m_TroopCountNumLabel->SetText("0");
    m_HeroObj = Find("Hero");
    ShowIfPresent(m_HeroObj, false);
    m_HeroRootObj = Find("Hero/HeroRoot");
    m_StatusObj = Find("Status");
    ShowIfPresent(m_StatusObj, false);
    m_StatusRootObj = Find("Status/StatusRoot");
    // The march status is cloned once: a second call finds m_IconMarchObj set and does not add
    // another under the same root.
    if (!m_IconMarchObj && m_StatusRootObj) {
        if (const Ref<Node> status = LoadPart(ICON_MARCH_STATUS_PREFAB_PATH)) {
            m_IconMarchObj = status->Clone(m_StatusRootObj);
            PlaceUnder(m_IconMarchObj, nullptr);
            m_IconMarchStatus = m_IconMarchObj->GetComponent<UIIconMarchStatus>();
            if (m_IconMarchStatus) {
                m_IconMarchStatus->SetUp();
                m_IconMarchStatus->SetDepth(kMarchStatusDepth);
            }
        }
    }
    m_PickObj = Find("Pick");
    ShowIfPresent(m_PickObj, false);
    m_PickRootObj = Find("Pick/PickRoot");
}

void UITroopInfoIconTroop::SetIconTroopType(IconTroopType iconTroopType) {
    // The type is stored before the layout is looked up, so GetIconTroopType returns it even when
    // it has no layout and the parts keep their former arrangement.
    m_IconTroopType = iconTroopType;
    const Maybe<Layout> layout = LayoutOf(iconTroopType);
    if (!layout) return;
    ShowBgIObj(layout->bg);
    ShowLvObj(layout->lv);
    // DetectData can hide the root inside a part that is itself shown, when the content has no
    // place for this layout.
    if (layout->lv) DetectData(m_LvRootObj, iconTroopType, IconTroopObj::LV);
    ShowTroopCountObj(layout->count);
    ShowHeroObj(false);
    // Done for every layout. The portrait is cloned under this root, so a layout without a hero
    // place hides the portrait too.
    DetectData(m_HeroRootObj, iconTroopType, IconTroopObj::HERO);
    ShowStatusObj(layout->status);
    if (layout->placesStatus) DetectData(m_StatusRootObj, iconTroopType, IconTroopObj::STATUS);
    ShowPickObj(layout->pick);
    if (layout->placesPick) DetectData(m_PickRootObj, iconTroopType, IconTroopObj::PICK);
    SetIconTroopSize(layout->size);
}

void UITroopInfoIconTroop::SetIconTroopSize(Vec2 size) {
    // Widget and hit box are resized together or not at all, so the area that takes input keeps
    // matching the icon, such as 76 by 76 for QUEUE.
    if (!m_IconTroopWidget || !m_IconTroopBoxCollider) return;
    m_IconTroopWidget->SetSize(size);
    m_IconTroopBoxCollider->SetSize(size);
}

void UITroopInfoIconTroop::ShowHeroObj(bool) {
    ShowIfPresent(m_HeroObj, true);
}

Ref<Node> UITroopInfoIconTroop::GetDataTransByStyle(IconTroopType iconTroopType, IconTroopObj iconTroopObj) const {
    // Indexed by the value of IconTroopObj, so the order here has to follow that enumeration.
    // Index 0 with a layout value of 2 looks for "Lv/Data/Style2".
    static constexpr std::array kPaths{LV_DATA_PATH, HERO_DATA_PATH, STATUS_DATA_PATH, PICK_DATA_PATH};
    const auto part = static_cast<size_t>(iconTroopObj);
    // A part beyond the table has no place, and DetectData then hides its root.
    if (part >= kPaths.size()) return nullptr;
    return Find(engine::Compose(kPaths[part], static_cast<int>(iconTroopType)));
}

void UITroopInfoIconTroop::DetectData(const Ref<Node>& rootObj, IconTroopType iconTroopType,
                                      IconTroopObj iconTroopObj) {
    if (!rootObj) return;
    const Ref<Node> data = GetDataTransByStyle(iconTroopType, iconTroopObj);
    rootObj->SetActive(static_cast<bool>(data));
    if (!data) return;
    // The place is only a marker: its local position and scale are copied, and the root stays
    // under its own parent.
    rootObj->SetLocalPosition(data->LocalPosition());
    rootObj->SetLocalScale(data->LocalScale());
}

void UITroopInfoIconTroop::LoadIconHero(const Maybe<TroopInfoPlugin>& troopInfo, bool isShowLv, bool isShowShipCount) {
    if (!troopInfo || !m_HeroObj) return;
    // Stored before the captain is looked up, because SetNoneHeroTroop reads it to choose the
    // portrait if the lookup fails.
    m_SelectTroopInfo = troopInfo;
    const int standIn = StandInCaptain(troopInfo);
    // A transport troop gets captain 4001 and a scout troop 4002, whatever captain the record
    // holds; the level shown is then read for that number as well.
    const int heroID = standIn != 0 ? standIn : FormatInfoMgr::GetTroopFirstHeroID(troopInfo);
    LoadIconHero_Step2(heroID, isShowLv, HeroInfoMgr::Instance().GetHeroCurLv(heroID), isShowShipCount,
                       FormatInfoMgr::GetTroopTotalShipCount(troopInfo), true);
}

void UITroopInfoIconTroop::RefreshIconHero(const Maybe<TroopInfoPlugin>& troopInfo, bool isShowLv,
                                           bool isShowShipCount) {
    // Needs a portrait made by an earlier load; before that the call does nothing and does not
    // store the troop either.
    if (!m_IconHeroObj) return;
    m_SelectTroopInfo = troopInfo;
    const int heroID = FormatInfoMgr::GetTroopFirstHeroID(troopInfo);
    ShowLevel(HeroInfoMgr::Instance().GetHeroCurLv(heroID), isShowLv);
    if (m_TroopCountNumLabel) {
        m_TroopCountNumLabel->SetText(Format::ValueFormat(FormatInfoMgr::GetTroopTotalShipCount(troopInfo)));
        m_TroopCountNumLabel->SetActive(isShowShipCount);
        ShowTroopCountObj(isShowShipCount);
    }
    const Maybe<CaptainTypeData> row = FormatInfoMgr::GetHeroTypeData(heroID);
    // The level and count written above do not stay visible in this case, since SetNoneHeroTroop
    // hides the parts that hold them.
    if (!row) return SetNoneHeroTroop();
    SetUpIconHero(m_IconHero, row);
    // Unlike the load by captain number, a refresh has no switch for the awakened frame: it
    // follows the captain's state alone.
    SetUpIconHeroAwake(m_IconHero, HeroInfoMgr::Instance().IsAwakeingByHeroID(heroID), row->m_Quality);
}

void UITroopInfoIconTroop::LoadIconHero(int heroID, int heroLv, bool isShowAwakeFrame) {
    if (!m_HeroObj || !m_HeroRootObj) return;
    // There is no ship count on this path: -1 makes the count's text empty, and the false before
    // it hides the count.
    LoadIconHero_Step2(heroID, true, heroLv, false, -1, isShowAwakeFrame);
}

void UITroopInfoIconTroop::ShowLevel(int heroLv, bool isShowLv) {
    // Without the number label the whole level part is left alone, its visibility included.
    if (!m_LvNumLabel) return;
    m_LvNumLabel->SetText(std::to_string(heroLv));
    m_LvNumLabel->SetActive(isShowLv);
    ShowLvObj(isShowLv);
}

Ref<Node> UITroopInfoIconTroop::MakePortrait() {
    // Cloned once and then reused, so loading another captain changes the same portrait instead of
    // stacking a new one. The result is null while the prefab or the hero root is missing.
    if (!m_IconHeroObj && m_IconHeroPrefabObj && m_HeroRootObj)
        m_IconHeroObj = m_IconHeroPrefabObj->Clone(m_HeroRootObj);
    return m_IconHeroObj;
}

void UITroopInfoIconTroop::LoadIconHero_Step2(int heroID, bool isShowLv, int heroLv, bool isShowShipCount,
                                              int totalShipCount, bool isShowAwakeFrame) {
    const Maybe<CaptainTypeData> row = FormatInfoMgr::GetHeroTypeData(heroID);
    // Checked before anything is drawn, so an unknown captain's level and count are never written.
    if (!row) return SetNoneHeroTroop();
    ShowLevel(heroLv, isShowLv);
    if (m_TroopCountNumLabel) {
        // A total of 0 is still a count and is written as a number; only a negative one gives
        // empty text.
        m_TroopCountNumLabel->SetText(totalShipCount < 0 ? "" : Format::ValueFormat(totalShipCount));
        m_TroopCountNumLabel->SetActive(isShowShipCount);
        ShowTroopCountObj(isShowShipCount);
    }
    const Ref<Node> portrait = MakePortrait();
    if (!portrait) return;
    // Hidden while it is being filled. SetUpIconHero turns it on again at the end, so a portrait
    // without its component stays hidden.
    portrait->SetActive(false);
    portrait->ResetTransform();
    m_IconHero = portrait->GetComponent<UITroopInfoIconHero>();
    SetUpIconHero(m_IconHero, row);
    // The frame needs both the caller's consent and an awakened captain; DetectAwakeFrame then
    // narrows it by quality.
    SetUpIconHeroAwake(m_IconHero, isShowAwakeFrame && HeroInfoMgr::Instance().IsAwakeingByHeroID(heroID),
                       row->m_Quality);
}

void UITroopInfoIconTroop::SetUpIconHero(const Ref<UITroopInfoIconHero>& iconHero,
                                         const Maybe<CaptainTypeData>& heroTypeData) {
    if (!iconHero || !heroTypeData) return;
    // Comes before the setters, which need the parts it finds. It also removes the grey a reused
    // portrait may have from its last captain.
    iconHero->SetUp();
    // The quality is used directly as the background type, so quality 4 gives "Icon_Bg04". The
    // frame is yellow for every captain on this path.
    iconHero->SetBgSpirte(heroTypeData->m_Quality);
    iconHero->SetFrameSprite(static_cast<int>(UITroopInfoIconHero::FrameType::YELLOW));
    iconHero->SetIcon(heroTypeData->m_Portrait);
    iconHero->SetActive(true);
    ShowIfPresent(m_HeroObj, true);
}

void UITroopInfoIconTroop::SetUpIconHeroAwake(const Ref<UITroopInfoIconHero>& iconHero, bool isShow, int quality) {
    if (iconHero) iconHero->DetectAwakeFrame(isShow, quality);
}

void UITroopInfoIconTroop::SetNoneHeroTroop() {
    const Ref<Node> portrait = MakePortrait();
    if (!portrait) return;
    portrait->SetActive(true);
    portrait->ResetTransform();
    std::string name{kCrewPortrait};
    if (const int standIn = StandInCaptain(m_SelectTroopInfo); standIn != 0) {
        if (const Maybe<CaptainTypeData> row = SysPluginData::GetCaptainTypeData(standIn)) name = row->m_Portrait;
    }
    // There is no known captain to give a level for, so both the level and the ship count are
    // hidden, whatever the caller asked to show.
    ShowTroopCountObj(false);
    ShowLvObj(false);
    m_IconHero = portrait->GetComponent<UITroopInfoIconHero>();
    if (!m_IconHero) return;
    m_IconHero->SetUp();
    m_IconHero->SetIcon(name);
    // A fixed look that depends on no captain data: GREEN is type 1 and gives "Icon_Bg03".
    m_IconHero->SetBgSpirte(static_cast<int>(UITroopInfoIconHero::BgType::GREEN));
    m_IconHero->SetFrameSprite(static_cast<int>(UITroopInfoIconHero::FrameType::YELLOW));
}

Maybe<CaptainTypeData> UITroopInfoIconTroop::ShowHeroLevel(const FormatInfoHeroItemInfo& heroItemInfo) {
    m_SelectHeroItemInfo = heroItemInfo;
    const int level = HeroInfoMgr::Instance().GetHeroCurLv(heroItemInfo.m_DataID);
    if (m_LvNumLabel) {
        m_LvNumLabel->SetText(std::to_string(level));
        m_LvNumLabel->SetActive(true);
    }
    // A captain below level 1 shows no level unless its list type is OPEN. The number is written
    // either way, and hiding the part around it is what keeps it out of sight.
    ShowLvObj(level >= 1 || heroItemInfo.m_HeroListType == HeroInfoEnums::HeroListType::OPEN);
    return FormatInfoMgr::GetHeroTypeData(heroItemInfo.m_DataID);
}

void UITroopInfoIconTroop::LoadIconHero(const FormatInfoHeroItemInfo& heroItemInfo) {
    if (!m_HeroObj) return;
    const Maybe<CaptainTypeData> row = ShowHeroLevel(heroItemInfo);
    if (!row) return;
    const Ref<Node> portrait = MakePortrait();
    if (!portrait) return;
    // Hidden until RefreshIconHero has filled it and turns it back on.
    portrait->SetActive(false);
    portrait->ResetTransform();
    m_IconHero = portrait->GetComponent<UITroopInfoIconHero>();
    if (!m_IconHero) return;
    // The refresh needs both m_IconHeroObj and m_IconHero, which is why they are set first. It
    // repeats ShowHeroLevel with the same entry, giving the same result.
    RefreshIconHero(heroItemInfo);
}

void UITroopInfoIconTroop::RefreshIconHero(const FormatInfoHeroItemInfo& heroItemInfo) {
    if (!m_IconHeroObj || !m_IconHero) return;
    const Maybe<CaptainTypeData> row = ShowHeroLevel(heroItemInfo);
    if (!row) return;
    // Clears the grey left by the previous entry; the last step below sets it again for this one.
    m_IconHero->SetUp();
    // Background and frame come from the list entry here, not from the captain's quality as on the
    // troop path.
    m_IconHero->SetBgSpirte(heroItemInfo.m_BgType);
    m_IconHero->SetFrameSprite(heroItemInfo.m_FrameType);
    m_IconHero->SetIcon(row->m_Portrait);
    m_IconHeroObj->SetActive(true);
    m_IconHero->DetectAwakeFrame(HeroInfoMgr::Instance().IsAwakeingByHeroID(heroItemInfo.m_DataID), row->m_Quality);
    // Compares by the order of the enumeration: list types after OPEN_PREPARE are drawn grey,
    // OPEN_PREPARE and those before it in colour. A type added to HeroListType has to be placed
    // with this in mind.
    m_IconHero->ShowIconHeroGrayScale(heroItemInfo.m_HeroListType > HeroInfoEnums::HeroListType::OPEN_PREPARE);
}

void UITroopInfoIconTroop::ShowIconHeroGrayScale(bool isShow) {
    if (m_IconHero) m_IconHero->ShowIconHeroGrayScale(isShow);
}

void UITroopInfoIconTroop::SetTypeSprte(FreeGoState freeGoState, bool isDead) {
    // Without a status root or its prefab no march status was made, and the call does nothing.
    if (m_IconMarchStatus) m_IconMarchStatus->Show(freeGoState, isDead);
}
