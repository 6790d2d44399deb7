/*
 * Fills the lock panel from a unit's table row and its live figures, then keeps the bars current.
 * SetLock and SetLockSpaceStation first record which unit is locked, because the later steps and
 * refreshes compare against those IDs. Both then fill the module slots; a ship goes on to
 * SetFleet, which lists its fleet and draws the bars through UpdateFleetShip, while a station
 * hides that list and draws its bars through UpdateSpace. A tap on a listed ship goes to the
 * battle, not straight to the panel.
 */
#include "client/battle/regional/hud/MainBattleUILock.h"

#include <algorithm>

#include "client/battle/regional/MainBattle.h"
#include "client/battle/regional/objects/BattleShip.h"
#include "client/battle/regional/objects/Fleet.h"
#include "client/battle/regional/objects/SpaceStation.h"
#include "client/core_bridge/Quality.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(MainBattleUILock);
REGISTER_COMPONENT_AS("MainBattleUILock/FleetShipObj", MainBattleUILock::FleetShipObj);

namespace {

constexpr TextId kLevelOf{100006009};
constexpr TextId kValueOfTotal{100002003};
constexpr int kMonster = 4;

// Pads the quality to two digits, as the sprite names need: 3 gives "rank03".
std::string RankMark(int quality) {
    return Format::Fill("rank{0:D2}", quality);
}

// A total of 0 gives an empty bar instead of a division by zero. 150 of 200 gives 0.75, 250 of 200
// is held at 1, and a negative value at 0.
float Share(int value, int total) {
    return total == 0 ? 0.0f : std::clamp(static_cast<float>(value) / static_cast<float>(total), 0.0f, 1.0f);
}

void SetBar(const Ref<ui::ProgressBar>& bar, float value) {
    if (bar) bar->SetValue(value);
}

void TintBar(const Ref<ui::ProgressBar>& bar, Color color) {
    if (bar && bar->bar) bar->bar->SetColor(color);
}

void SetSpriteIfPresent(const Ref<ui::Sprite>& sprite, std::string_view name) {
    if (sprite) sprite->SetSprite(name);
}

}  // namespace

// A fleet-list entry

void MainBattleUILock::FleetShipObj::SetUp() {
    hpBar = Find<ui::ProgressBar>("HpBar");
    shieldBar = Find<ui::ProgressBar>("ShieldBar");
    iconShip = Find<ui::Sprite>("Icon");
    chosenFrame = Find("Selected");
    ui::Listen(GetNode()).click = {this, &FleetShipObj::OnClick};
}

// The IDs are read at the moment of the tap, so SetFleet can hand the entry to another ship
// without wiring the click again.
void MainBattleUILock::FleetShipObj::OnClick(Ref<Node>) {
    if (MainBattle::instance) MainBattle::instance->SetLockUnit(fleetID, shipID);
}

// The panel

void MainBattleUILock::OnCreated() {
    InitObjs();
}

void MainBattleUILock::InitObjs() {
    FindOnce(origModuleObj, GetNode(), "orig");
    // The template is hidden before it is copied; FillModules then shows the copies it fills and
    // hides the rest.
    if (origModuleObj) origModuleObj->SetActive(false);
    // This method runs again at each lock, so without the flag every holder would collect one more
    // copy each time.
    if (!modulesBuilt_ && origModuleObj) {
        if (const Ref<Node> holders = Find("Module")) {
            for (const Ref<Node>& holder : holders->Children()) {
                ModuleObj slot;
                slot.obj = origModuleObj->Clone(holder);
                slot.obj->SetLocalPosition({});
                slot.iconModule = slot.obj->Find<ui::Sprite>("icon");
                slot.iconRankBG = slot.obj->Find<ui::Sprite>("qualitybg");
                slot.iconRank = slot.obj->Find<ui::Sprite>("quality");
                slot.labelLv = slot.obj->Find<ui::Label>("LabelLV");
                slot.labelName = slot.obj->Find<ui::Label>("LabelName");
                listModule.push_back(slot);
            }
            modulesBuilt_ = true;
        }
    }
    FindOnce(labelFleetShipLV, GetNode(), "ShipInfo/LabelLV");
    FindOnce(labelFleetShipName, GetNode(), "ShipInfo/LabelName");
    FindOnce(iconFleetShipRankBG, GetNode(), "ShipInfo/qualitybg");
    FindOnce(iconFleetShipRank, GetNode(), "ShipInfo/quality");
    FindOnce(hpBarFleetShip, GetNode(), "ShipInfo/HpBar");
    FindOnce(shieldBarFleetShip, GetNode(), "ShipInfo/ShieldBar");
    FindOnce(labelFleetShipHp, GetNode(), "ShipInfo/HpBar/LabelValue");
    FindOnce(labelFleetShipShield, GetNode(), "ShipInfo/ShieldBar/LabelValue");
    FindOnce(rootFleetShip, GetNode(), "PlayerTroop");
    FindOnce(labelFleetName, GetNode(), "PlayerTroop/Label_Name");
    FindOnce(origFleetShipObj, GetNode(), "PlayerTroop/OrigShip");
    if (origFleetShipObj) origFleetShipObj->SetActive(false);
    // The entries scroll when a fleet has more ships than the panel has room for.
    FindOnce(rootFleetShipObj, GetNode(), "PlayerTroop/View/ShipList");
    // The same node as the one above, taken here as its layout component; the other reference
    // serves as the parent of the copied entries.
    FindOnce(grid, GetNode(), "PlayerTroop/View/ShipList");
}

void MainBattleUILock::SetHpTint(bool enemy) {
    TintBar(hpBarFleetShip, enemy ? COLOR_SHIP_HP_ENEMY : COLOR_SHIP_HP_ALLY);
}

// Modules and slots are counted separately, so one that is left out leaves no gap. With modules
// {11, 12, 13} and 11 skipped, 12 goes to slot 0 and 13 to slot 1. Modules beyond the last slot
// are not shown.
void MainBattleUILock::FillModules(const std::vector<int>& moduleID, const std::vector<int>& moduleQuality,
                                   const std::vector<int>& skipped) {
    std::size_t used = 0;
    for (std::size_t i = 0; i < moduleID.size() && used < listModule.size(); ++i) {
        const int id = moduleID[i];
        if (std::find(skipped.begin(), skipped.end(), id) != skipped.end()) continue;
        const Maybe<NewModuleData> row = SysPluginData::GetNewModuleData(id);
        if (!row) continue;
        // The quality belongs to the module's place in the list, hence i and not the slot number;
        // a list that is too short gives 0.
        const int quality = i < moduleQuality.size() ? moduleQuality[i] : 0;
        const ModuleObj& slot = listModule[used++];
        SetSpriteIfPresent(slot.iconRankBG, Quality::GetQuality_IconBaseColor(quality));
        SetSpriteIfPresent(slot.iconRank, RankMark(quality));
        SetSpriteIfPresent(slot.iconModule, row->m_IconName.view());
        SetTextIfPresent(slot.labelName, Format::GetTextData(TextId(row->m_NameID)));
        SetTextIfPresent(slot.labelLv, Format::Text(kLevelOf, row->m_LV));
        ShowIfPresent(slot.obj, true);
    }
    // Slots left from an earlier lock with more modules are hidden, all of them if nothing was
    // filled.
    for (std::size_t i = used; i < listModule.size(); ++i) ShowIfPresent(listModule[i].obj, false);
}

// The panel should be active in the hierarchy before this is called, because the bars are drawn
// through UpdateFleetShip, which does nothing while the panel is hidden.
void MainBattleUILock::SetLock(int fleetID, int shipID, int shipTableID, int shipQuality,
                               const std::vector<int>& moduleID, const std::vector<int>& moduleQuality) {
    InitObjs();
    // Set before SetFleet runs: it copies the fleet ID into the entries, frames the locked ship by
    // its ID, and its refreshes are dropped if the IDs or the station flag are still the old ones.
    lockFleetID = fleetID;
    lockShipID = shipID;
    bLockSpace = false;
    const Ref<Fleet> fleet = MainBattle::instance ? MainBattle::instance->FindFleet(fleetID) : Ref<Fleet>();
    const Maybe<NewShipData> row = SysPluginData::GetNewShipData(shipTableID);
    if (!row) return;
    SetTextIfPresent(labelFleetShipLV, Format::Text(kLevelOf, row->m_LV));
    // A station lock hides the level, so a ship has to bring it back.
    ShowIfPresent(labelFleetShipLV, true);
    SetTextIfPresent(labelFleetShipName, Format::GetTextData(TextId(row->m_NameID)));
    SetSpriteIfPresent(iconFleetShipRankBG, Quality::GetQuality_IconBaseColor(shipQuality));
    SetSpriteIfPresent(iconFleetShipRank, RankMark(shipQuality));
    if (fleet) SetHpTint(fleet->friendType == FriendType::Enemy);
    FillModules(moduleID, moduleQuality, {row->m_BaseModuleSlot1, row->m_BaseModuleSlot2, row->m_BaseModuleSlot3});
    if (MainBattle::instance) SetFleet(fleet);
}

void MainBattleUILock::SetLockSpaceStation(const SpaceStation& space) {
    InitObjs();
    lockFleetID = space.FleetId;
    lockShipID = space.Id;
    bLockSpace = true;
    const Maybe<NewShipData> row = SysPluginData::GetNewShipData(space.TableId);
    if (!row) return;
    ShowIfPresent(labelFleetShipLV, false);
    // The name comes from the station itself; the table row serves only for its type and its
    // built-in modules.
    SetTextIfPresent(labelFleetShipName, space.spaceName);
    SetSpriteIfPresent(iconFleetShipRankBG, "rank_bg_gray");
    SetSpriteIfPresent(iconFleetShipRank, "icon_home");
    SetHpTint(space.eFrinedType == FriendType::Enemy);
    // A monster has no hull modules of its own to leave out.
    std::vector<int> skipped;
    if (row->m_ShipType != kMonster) skipped = {row->m_BaseModuleSlot1, row->m_BaseModuleSlot2, row->m_BaseModuleSlot3};
    FillModules(space.moduleIdList, space.moduleQualityIdList, skipped);
    if (MainBattle::instance) SetFleet(nullptr);
    // Draws the station's first figures; it passes the check there only because the IDs and the
    // flag were set above.
    UpdateSpace(space);
}

// Entries form a pool that grows to the largest fleet seen. After a fleet of 5, a fleet of 3
// rewrites entries 0 to 2 and hides 3 and 4.
void MainBattleUILock::SetFleet(const Ref<Fleet>& fleet) {
    InitObjs();
    ShowIfPresent(rootFleetShip, static_cast<bool>(fleet));
    if (!fleet) return;
    SetTextIfPresent(labelFleetName, fleet->fleetName);
    const std::vector<Ref<BattleShip>>& ships = fleet->GetBattleShipList();
    // The template and the parent are part of the condition because without them no entry could be
    // added and the loop would not end.
    while (listFleetShip.size() < ships.size() && origFleetShipObj && rootFleetShipObj) {
        const Ref<Node> copy = origFleetShipObj->Clone(rootFleetShipObj);
        const Ref<FleetShipObj> entry = copy->AddComponent<FleetShipObj>();
        entry->SetUp();
        listFleetShip.push_back(entry);
    }
    const bool enemy = fleet->friendType == FriendType::Enemy;
    for (std::size_t i = 0; i < listFleetShip.size(); ++i) {
        const Ref<FleetShipObj>& entry = listFleetShip[i];
        // An empty place in the fleet hides its entry and keeps the numbering, so entry i still
        // belongs to ship i.
        if (i >= ships.size() || !ships[i]) {
            entry->GetNode()->SetActive(false);
            continue;
        }
        entry->fleetID = lockFleetID;
        entry->shipID = ships[i]->Id;
        TintBar(entry->hpBar, enemy ? COLOR_LIST_HP_ENEMY : COLOR_LIST_HP_ALLY);
        if (const Maybe<NewShipData> row = SysPluginData::GetNewShipData(ships[i]->TableId))
            SetSpriteIfPresent(entry->iconShip, row->m_UIStaticDisplay.view());
        // The ship that the view is locked on wears its frame, so that a tap on another visibly moves the lock.
        ShowIfPresent(entry->chosenFrame, entry->shipID == lockShipID);
        entry->GetNode()->SetActive(true);
    }
    // Runs after the entries have their new ship IDs, since UpdateFleetShip finds an entry by that
    // ID. The locked ship's turn also fills the large bars.
    for (const Ref<BattleShip>& ship : ships) {
        if (ship) UpdateFleetShip(*ship);
    }
    // Comes last, once it is settled which entries are shown.
    if (grid) grid->Reposition();
}

void MainBattleUILock::ShowBars(int hp, int totalHp, int shield, int totalShield) {
    // Only the bars are limited to the full length; the texts give the figures as they are.
    SetBar(hpBarFleetShip, Share(hp, totalHp));
    SetTextIfPresent(labelFleetShipHp,
                     Format::Text(kValueOfTotal, Format::ValueFormat(hp), Format::ValueFormat(totalHp)));
    SetBar(shieldBarFleetShip, Share(shield, totalShield));
    SetTextIfPresent(labelFleetShipShield,
                     Format::Text(kValueOfTotal, Format::ValueFormat(shield), Format::ValueFormat(totalShield)));
}

void MainBattleUILock::UpdateFleetShip(const BattleShip& ship) {
    // The station flag is checked besides the IDs because the lock fields hold either a ship's or
    // a station's numbers, which alone do not tell the kind.
    if (ship.FleetId != lockFleetID || !GetNode()->IsActiveInHierarchy() || bLockSpace) return;
    // The large bars follow the locked ship alone, while the small ones below follow any ship of
    // its fleet.
    if (ship.Id == lockShipID) ShowBars(ship.Hp, ship.TotalHp, ship.Shield, ship.TotalShield);
    for (const Ref<FleetShipObj>& entry : listFleetShip) {
        if (entry->shipID != ship.Id) continue;
        SetBar(entry->hpBar, Share(ship.Hp, ship.TotalHp));
        SetBar(entry->shieldBar, Share(ship.Shield, ship.TotalShield));
        break;
    }
}

void MainBattleUILock::UpdateSpace(const SpaceStation& space) {
    // Unlike the ship's refresh, this does not ask whether the panel is visible, so a station's
    // figures are written even while it is hidden.
    if (!bLockSpace || space.FleetId != lockFleetID || space.Id != lockShipID) return;
    ShowBars(space.Hp, space.TotalHp, space.Shield, space.TotalShield);
}
