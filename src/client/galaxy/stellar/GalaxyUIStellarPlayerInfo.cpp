/*
 * Fills the two lists of a stellar battle, attackers and defenders, each time the page is enabled,
 * and leads from there into an attack on the same star. The page copies the players from the core
 * into the lists, whose rows then draw themselves through GalaxyUIStellarPlayerInfoContent. Both
 * the row names and the join button depend on the star still selected in the map's
 * GalaxyUISpacePopUp.
 */
#include "client/galaxy/stellar/GalaxyUIStellarPlayerInfo.h"
#include "client/core_bridge/TextId.h"
#include "client/ui/foundation/text/Format.h"

#include <any>
#include <vector>

#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "core_api/enums/ObjectType.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(GalaxyUIStellarPlayerInfo);
REGISTER_COMPONENT(GalaxyUIStellarPlayerInfoContent);

namespace {

constexpr TextId kTitle{955000053}, kPower{955000054};
constexpr TextId kNoAttackers{945000001}, kNoHolders{945000002};
constexpr int kRows = 10;

// Copies one side's players out of the core, skipping an index that yields no record. Each is
// stored as a StellarPlayerInfo, the type that the row's GetEntry asks for, so the two must change
// together.
std::vector<std::any> Side(bool attackers) {
    std::vector<std::any> players;
    for (int i = 0, count = SysPluginGalaxy::GetStellarPlayerInfoCount(attackers); i < count; ++i) {
        if (const Maybe<StellarPlayerInfo> info = SysPluginGalaxy::GetStellarPlayerInfo(i, attackers)) {
            players.emplace_back(*info);
        }
    }
    return players;
}

/// The star chosen on the map, whose battle the page shows: its guard, which has no name of its own, goes by the
/// star's.
std::string StarName() {
    const Ref<GalaxyUISpacePopUp> menu = GalaxyUISpacePopUp::Instance();
    if (!menu || !menu->SelObjMapData) return {};
    // The low 32 bits of the object's id are its designer id: 0x100004E21 gives 0x4E21, which is
    // 20001.
    const Maybe<ObjectData> row =
        SysPluginGalaxy::GetObjectData(static_cast<int>(menu->SelObjMapData->id & 0xffffffff));
    return row ? Format::Text(row->m_NameID, row->m_LV) : std::string();
}

}  // namespace

void GalaxyUIStellarPlayerInfo::FindParts() {
    if (!scrollViewAtk) scrollViewAtk = Child<InfiniteScrollView>("Panel/List_Attack");
    if (!scrollViewDef) scrollViewDef = Child<InfiniteScrollView>("Panel/List_Def");
    // Runs again at each enabling, but the title and the join button are wired only once, while
    // titleObj is still unset.
    if (!titleObj) {
        titleObj = Child<UI_TitleController>("Panel/Top03");
        titleObj->RegisterOnBack({});
        titleObj->RegisterOnClose({this, &GalaxyUIStellarPlayerInfo::CloseUI});
        titleObj->SetUp(false);
        titleObj->SetTitleText(Format::GetTextData(kTitle));
        ui::Listen(Child("Panel/BtnJoinAttack")).click = {this, &GalaxyUIStellarPlayerInfo::OnClickJoinBattle};
    }
}

void GalaxyUIStellarPlayerInfo::OnEnabled() {
    FindParts();
    for (const auto& [list, attackers] : {std::pair{scrollViewAtk, true}, std::pair{scrollViewDef, false}}) {
        list->poolSize = kRows;
        list->SetUp(false);
        const std::vector<std::any> players = Side(attackers);
        list->GenerateDataList(players, {}, false);
        // An empty side says so rather than leave a blank box.
        if (const Ref<ui::Label> none = Find<ui::Label>(attackers ? "Panel/AtkBox/None" : "Panel/DefBox/None")) {
            none->SetText(Format::GetTextData(attackers ? kNoAttackers : kNoHolders));
            none->GetNode()->SetActive(players.empty());
        }
    }
}

void GalaxyUIStellarPlayerInfo::CloseUI() {
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::StellarInfo);
}

void GalaxyUIStellarPlayerInfo::OnClickJoinBattle() {
    CloseUI();
    // The page shows the battle of the star chosen on the map, which the map's menu still holds: joining it is an
    // attack on that star, with the troop panel that its Attack opens.
    const Ref<GalaxyUISpacePopUp> menu = GalaxyUISpacePopUp::Instance();
    // With no selection, or one of another type, the button does no more than close the page.
    if (menu && menu->SelObjMapData && menu->SelObjMapData->type == ObjectType::STAR_CICLE) menu->OnClickAttack({});
}

void GalaxyUIStellarPlayerInfoContent::SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) {
    InfiniteItem::SetUp(infDataMgr, dataListIndex);
    // Read after the base's SetUp, which receives the data manager and the index that the entry
    // belongs to.
    const StellarPlayerInfo& player = GetEntry<StellarPlayerInfo>();
    const std::string name(player.player_name);
    Child<ui::Label>("Player_Desc/Label_PlayerName")->SetText(name.empty() ? StarName() : name);
    Child<ui::Label>("Player_Desc/Label_PlayerPower")
        ->SetText(engine::Concat(Format::GetTextData(kPower), Format::ValueFormat(player.battle_power)));
    // In the order of ship_info: the first count goes to ShipLittle, the third to ShipLarge. A new
    // kind needs its place in both.
    const std::string_view kinds[] = {"ShipLittle", "ShipMedium", "ShipLarge"};
    for (size_t i = 0; i < std::size(kinds); ++i) {
        Child<ui::Label>(engine::Concat("Player_Desc/", kinds[i], "/Label_ShipCnt"))
            ->SetText(std::to_string(player.ship_info.at(i)));
    }
}
