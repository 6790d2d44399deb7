/*
 * Fills the list of attack troops, one row per troop, and marks on each row the area its troop is
 * placed in. RefreshData finds the widgets on its first run, brings the number of visible rows to
 * the troop count and asks the core about each troop. Placements go to the
 * GalaxyUIPlayerBattleMain component, and RefreshDropStatus draws whatever placements it is
 * handed. Row i, troop index i and placement i stand for the same troop throughout, so their
 * orders must match. Between refreshes a repeating call redraws the figure of the rows by itself.
 */
#include "client/galaxy/tools/GalaxyUIPlayerBattleShip.h"

#include <algorithm>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/records/ShipInstancePlugin.h"
#include "client/core_bridge/records/TroopInfo.h"
#include "client/fleet/troop_scene/UI_Format_Mgr.h"
#include "client/fleet/troops/TroopPolicy.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Arranger.h"

REGISTER_COMPONENT(GalaxyUIPlayerBattleShip);

namespace {

constexpr int kAttackTroops = 0;
constexpr int kClickSound = 1003;
constexpr float kExchangeSeconds = 3;
constexpr TextId kListTitle{900801};
constexpr TextId kNoShips{900050};
constexpr TextId kUnnamedTroop{900807};
constexpr TextId kPower{101000025};
constexpr TextId kCargo{101000030};
constexpr Color kStatusColor = Color::Bytes(255, 214, 71, 255);
constexpr const char* kRoman[] = {"I", "II", "III"};

// The result can be null, so callers test it before use.
Ref<GalaxyUIPlayerBattleMain> Panel(const engine::Component& list) {
    return list.GetComponent<GalaxyUIPlayerBattleMain>();
}

// Sums the load of each entry times its number of ships. With loads of 100 and 40 and numbers of 3
// and 2, the troop carries 300 + 80 = 380.
int CargoOf(const TroopInfoPlugin& troop) {
    int cargo = 0;
    for (std::size_t i = 0; i < troop.ShipArray().size(); ++i) {
        ShipInstancePlugin ship;
        SysPluginShip::GetShipInstance(troop.ShipArray()[i], ship);
        // The query wants the table ID as well, which comes from the instance record, so the
        // record has to be read first.
        const int each = SysPluginShip::GetShipValue_ResourceLoading_WithModule_WithBuff(
            troop.ShipArray()[i], {.tableID = ship.m_DataID, .bwithModule = true, .bWithBuff = true});
        // The number array may be shorter than the ship array; an entry without a number counts as
        // zero ships instead of reading past the end.
        cargo += each * (i < troop.ShipNumArray().size() ? troop.ShipNumArray()[i] : 0);
    }
    return cargo;
}

}  // namespace

void GalaxyUIPlayerBattleShip::FindObjects() {
    // The grid reference doubles as the mark that the set-up is done, so a later call cannot add
    // the first row a second time.
    if (gridListShip) return;
    gridListShip = Child<ui::Arranger>("UI Root/UI/Left/ShipList");
    btnEditTroop = Child("UI Root/UI/Left/Btn_Edit");
    ui::Listen(btnEditTroop).click = {this, [this] {
                                          SoundMgr::SoundPlay(kClickSound);
                                          OnClickBtnEditTroop();
                                      }};
    // The row already in the scene becomes row 0. RefreshData clones it for the others, so it has
    // to stay in the list even when there are no troops.
    listShip.push_back(MakeRow(gridListShip->GetNode()->ChildAt(0)));
    Child<ui::Label>("UI Root/UI/Left/Label_Title")->SetText(Format::GetTextData(kListTitle));
    // A second repeating call would flip the figure more often than every 3 seconds, so one that
    // is pending is left alone.
    if (!IsCallPending(&GalaxyUIPlayerBattleShip::ExchangingShow))
        CallRepeating(0, kExchangeSeconds, &GalaxyUIPlayerBattleShip::ExchangingShow);
}

// Collects a row's widgets by their paths below the given node, so it serves the scene's own row
// and the clones alike. Each clone needs its own pass, because the references held for row 0 point
// at row 0's widgets.
GalaxyUIPlayerBattleShip::ShipGroup GalaxyUIPlayerBattleShip::MakeRow(Ref<Node> obj) {
    ShipGroup row;
    row.obj = obj;
    row.spriteStatus = obj->Child<ui::Sprite>("Icon_Status");
    row.spriteDropStatus.obj = obj->Child("Icon_Drop");
    row.spriteDropStatus.labelArea = row.spriteDropStatus.obj->Child<ui::Label>("Label");
    // Areas count from 0 in code and from 1 in the node names: area 0 is Area01.
    for (int area = 0; area < GalaxyUIPlayerBattleMain::NUM_AREA; ++area)
        row.spriteDropStatus.objArea.at(area) = row.spriteDropStatus.obj->Child(engine::Compose("Area0{0}", area + 1));
    row.labelIndex = obj->Child<ui::Label>("Label_Num");
    row.labelTitle = obj->Child<ui::Label>("Label_Title");
    row.spritePower = obj->Child<ui::Sprite>("Icon_Power");
    row.labelPowerValue = obj->Child<ui::Label>("Label_Value");
    row.objLock = obj->Child("Lock");
    row.labelLockTitle = row.objLock->Child<ui::Label>("Label_Title");
    row.spriteLock = row.objLock->Child<ui::Sprite>("Icon");
    row.touch = obj;
    ui::Listener& listener = ui::Listen(obj);
    listener.bBlockMultiClick = false;
    if (const Ref<GalaxyUIPlayerBattleMain> panel = Panel(*this)) {
        listener.press = {panel.Get(), &GalaxyUIPlayerBattleMain::OnPressShipObj};
        listener.click = {panel.Get(), &GalaxyUIPlayerBattleMain::OnClickShipObj};
    }
    // The badge stays hidden until RefreshDropStatus finds the troop placed. A clone may have been
    // copied from a row whose badge was showing.
    row.spriteDropStatus.obj->SetActive(false);
    return row;
}

// Rows are reused by index, added by cloning and hidden when surplus, but never removed. With 3
// rows and 5 troops two rows are cloned; if the count then falls to 2, rows 2 to 4 are hidden.
void GalaxyUIPlayerBattleShip::RefreshData() {
    FindObjects();
    btnEditTroop->SetActive(static_cast<bool>(MainUIMgr::instance));
    // A negative count is taken as zero, as the hiding loop at the end starts from it and would
    // otherwise ask for a negative index.
    const int count = std::max(0, SysPluginShip::GetTroopTypeCount(kAttackTroops));
    for (int i = 0; i < count; ++i) {
        if (i >= std::ssize(listShip)) {
            const Ref<Node> copy = listShip.at(0).obj->Clone(listShip.at(0).obj->Parent());
            listShip.push_back(MakeRow(copy));
        }
        // Taken only after the push_back above, which can move the vector's elements and would
        // leave an earlier reference dangling.
        const ShipGroup& row = listShip.at(i);
        row.obj->SetActive(true);
        TroopInfoPlugin troop;
        SysPluginShip::GetTroopByIndex(kAttackTroops, i, troop);
        // The node's name carries the list index and the troop ID: the first troop with ID 17 is
        // named 0,17.
        row.obj->SetName(engine::Compose("{0},{1}", i, troop.troop_id));
        row.labelIndex->SetText(std::to_string(i + 1));
        row.labelTitle->SetText(troop.name.empty() ? Format::Text(kUnnamedTroop, i + 1) : troop.name);
        row.labelPowerValue->SetText(Format::ValueFormat(SysPluginShip::GetTroopCombatPointByShips(troop.troop_id)));
        if (const Ref<Node> policy = row.obj->Find("TroopPolicy")) TroopPolicy::_SetTroopPolicy(policy, troop.policy);
        UpdateArmyTroopDropStatus(i, troop.troop_id);

        const bool locked = troop.m_ShipArraySize == 0;
        // Switched in both directions, because a reused row may still show the lock from the troop
        // it held before.
        row.objLock->SetActive(locked);
        if (locked) {
            row.spriteLock->SetSprite("icon_build");
            row.spriteLock->SetColor(kStatusColor);
            row.labelLockTitle->SetText(Format::GetTextData(kNoShips));
            row.labelLockTitle->SetColor(kStatusColor);
        }
        // A troop whose ships all have their places in the formation rests; one that lacks some is still forming.
        row.spriteStatus->SetSprite(troop.m_ShipArraySize == troop.m_ShipByPosArraySize ? "icon_zzz" : "icon_build");
        row.spriteStatus->SetColor(kStatusColor);
    }
    for (int i = count; i < std::ssize(listShip); ++i) listShip.at(i).obj->SetActive(false);
    // The layout comes last, once it is settled which rows are active.
    gridListShip->Reposition();
}

// Picks the area for one troop and hands it to the panel. The core's answer for the panel's
// current position comes first, then the area the panel already holds, and otherwise -1, which
// RefreshDropStatus draws as no badge.
void GalaxyUIPlayerBattleShip::UpdateArmyTroopDropStatus(int index, int troopID) {
    const Ref<GalaxyUIPlayerBattleMain> panel = Panel(*this);
    if (!panel) return;
    const UserMapInfo point = panel->GetCurrPos();
    const int area =
        SysPlugin::GetTroopSectionInfo(static_cast<uint8_t>(troopID), point.map_id, point.map_x, point.map_y);
    if (area < GalaxyUIPlayerBattleMain::NUM_AREA) return panel->UpdateTroopData(index, troopID, area);
    // The core knows only troops that were sent. One still at home keeps the area the player gave it here.
    TroopInfoPlugin troop;
    SysPluginShip::GetTroopByID(troopID, troop);
    const std::vector<GalaxyUIPlayerBattleMain::TroopDropStatus>& drops = panel->GetDropStatus();
    // The panel's list may be shorter than the rows; an index past its end has no kept area.
    const bool kept = troop.state == 0 && index < std::ssize(drops);
    panel->UpdateTroopData(index, troopID, kept ? drops.at(index).dropIndex : -1);
}

void GalaxyUIPlayerBattleShip::RefreshDropStatus(const std::vector<GalaxyUIPlayerBattleMain::TroopDropStatus>& drops) {
    // The two lists can differ in length, so only the rows that have a placement are touched.
    for (std::size_t i = 0; i < drops.size() && i < listShip.size(); ++i) {
        const IconDropGroup& badge = listShip.at(i).spriteDropStatus;
        const int area = drops.at(i).dropIndex;
        const bool placed = area >= 0 && area < GalaxyUIPlayerBattleMain::NUM_AREA;
        badge.obj->SetActive(placed);
        if (!placed) continue;
        badge.labelArea->SetText(kRoman[area]);
        // One mark stays on and the others go off: for area 1 the label reads II and only Area02
        // is active.
        for (int k = 0; k < GalaxyUIPlayerBattleMain::NUM_AREA; ++k) badge.objArea.at(k)->SetActive(k == area);
    }
}

void GalaxyUIPlayerBattleShip::ExchangingShow() {
    const int count = std::max(0, SysPluginShip::GetTroopTypeCount(kAttackTroops));
    // The core's count may have grown since the last RefreshData, so the loop also ends at the
    // rows that exist; this pass adds none.
    for (int i = 0; i < count && i < std::ssize(listShip); ++i) {
        const ShipGroup& row = listShip.at(i);
        TroopInfoPlugin troop;
        SysPluginShip::GetTroopByIndex(kAttackTroops, i, troop);
        if (!_MightType) {
            row.spritePower->SetSprite("icon_power");
            row.spritePower->SetSize(22, 22);
            row.labelPowerValue->SetText(
                Format::GetTextData(kPower) + " " +
                Format::ValueFormat(SysPluginShip::GetTroopCombatPointByShips(troop.troop_id)));
        } else {
            row.spritePower->SetSprite("icon_collect");
            row.spritePower->SetSize(32, 32);
            row.labelPowerValue->SetText(Format::GetTextData(kCargo) + " " + Format::ValueFormat(CargoOf(troop)));
        }
    }
    // Flipped once after the loop, so that all rows of a pass show the same kind of figure.
    _MightType = !_MightType;
}

// Row 0 exists even without troops, but RefreshData has then hidden it, so an inactive row gives
// null just as an empty list does.
Ref<Node> GalaxyUIPlayerBattleShip::GetListShipFirstTeamItemObj() const {
    return listShip.empty() || !listShip.at(0).obj->IsActive() ? nullptr : listShip.at(0).obj;
}

void GalaxyUIPlayerBattleShip::ClickShipObj() {
    if (const Ref<GalaxyUIPlayerBattleMain> panel = Panel(*this)) panel->ClickShipObj();
}

void GalaxyUIPlayerBattleShip::OnClickBtnEditTroop() {
    const Ref<FlowMgr> flow = FlowMgr::instance;
    if (!flow) return;
    flow->UnLoadScene(Scene::PlayerBattle);
    // The callback captures nothing of this list, so it does not depend on the list outliving the
    // unloading of the battle scene.
    flow->LoadScene(Scene::TroopEdit, nullptr, Action<Ref<engine::Scene>>::Ownerless([](Ref<engine::Scene> scene) {
                        if (const Ref<UI_Format_Mgr> troops = scene->FindComponent<UI_Format_Mgr>()) troops->Init();
                    }));
}
