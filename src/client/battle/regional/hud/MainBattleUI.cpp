/*
 * Drives the battle HUD and links it to the running MainBattle. MainBattleUiCtrl loads the HUD
 * scene, hands its exit and replay handlers to MainBattleUI once that is done, and forwards troop,
 * power and result updates to the current instance, dropping them while there is none.
 * MainBattleUI looks its panels up by path in InitUi, which must run before the other methods have
 * panels to act on; panels not found are skipped. The exit button and a finished end banner both
 * reach OnExitBtnClick, whose callback ends in MainBattle::ExitMainBattle.
 */
#include "client/battle/regional/hud/MainBattleUI.h"

#include <cmath>

#include "client/battle/BattleSceneCtrl.h"
#include "client/battle/regional/MainBattle.h"
#include "client/battle/regional/hud/BattleEndBanners.h"
#include "client/battle/regional/hud/MainBattleUIAreaInfo.h"
#include "client/battle/regional/hud/MainBattleUILock.h"
#include "client/battle/regional/hud/MainBattleUITroopList.h"
#include "client/battle/regional/hud/PlayerBattleWidgets.h"
#include "client/battle/regional/objects/BattleShip.h"
#include "client/battle/regional/objects/Fleet.h"
#include "client/battle/regional/objects/SpaceStation.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/mail/MailManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

// The replay handler is exposed by name here, while InitUi wires the exit button and the other
// click targets in code.
REGISTER_COMPONENT(MainBattleUI, {"OnReplayBtnClick", &MainBattleUI::OnReplayBtnClick});
REGISTER_COMPONENT(MainBattleUiCtrl);

namespace {

// Both values are compared with MainBattle's TargetPlayerType: the first picks the monster banner
// in ShowEnd, the second lets the area info button show.
constexpr int kMonster = 4;
constexpr int kFortress = 5;
constexpr float kDegreesPerRadian = 57.29578f;

// Reads bAllDead at the moment of the call, so the result is a snapshot: a fleet that dies later
// needs a new call. A friendType outside the three cases gives NONE.
ePlayerBattleTroopStatus StatusOf(const Fleet& fleet) {
    const bool dead = fleet.bAllDead();
    switch (fleet.friendType) {
        case FriendType::Self:
            return dead ? ePlayerBattleTroopStatus::SELF_DEATH : ePlayerBattleTroopStatus::SELF_NORMALM;
        case FriendType::Ally:
            return dead ? ePlayerBattleTroopStatus::ALLY_DEATH : ePlayerBattleTroopStatus::ALLY_NORMAL;
        case FriendType::Enemy:
            return dead ? ePlayerBattleTroopStatus::ENEMY_DEATH : ePlayerBattleTroopStatus::ENEMY_NORMAL;
    }
    return ePlayerBattleTroopStatus::NONE;
}

}  // namespace

void MainBattleUI::OnCreated() {
    _instance = this;
}

void MainBattleUI::OnDisabled() {
    // Clears the pointer only if it still names this object; a newer HUD may have registered
    // itself in OnCreated before the old one is disabled, and must stay reachable.
    if (_instance.Get() == this) _instance = nullptr;
}

void MainBattleUI::SetUp() {
    InitUi();
    ShowEnd(false, true);
}

// Can run more than once, as both SetUp and OnSceneLoadFinish call it. wired_ keeps the click
// handlers from being attached again, while the part below the wiring is repeated on each run and
// puts the panels back to their starting visibility.
void MainBattleUI::InitUi() {
    if (!wired_) {
        if (const Ref<Node> exit = Find("Main/ExitButton"))
            exit->GetOrAddComponent<ButtonEvent>()->RegisterOnClickBtn({this, &MainBattleUI::OnExitBtnClick});
    }
    FindOnce(powerInfo_, GetNode(), "Main/PowerInfo");
    if (powerInfo_) powerInfo_->SetUp();
    FindOnce(leftAllyTroopInfo_, GetNode(), "Main/LeftTroopInfo");
    FindOnce(rightEnemyTroopInfo_, GetNode(), "Main/RightTroopInfo");
    for (const Ref<UI_PlayerBattle_TroopInfo>& side : {leftAllyTroopInfo_, rightEnemyTroopInfo_}) {
        if (side) side->SetUp();
    }
    FindOnce(obj_Arrow, GetNode(), "Main/World/HomeButton/Arrow");
    FindOnce(obj_Root, GetNode(), "Main");
    FindOnce(obj_World_Root, GetNode(), "Main/World");
    FindOnce(obj_Lock_Root, GetNode(), "Main/Lock");
    FindOnce(obj_Lock, GetNode(), "Main/Lock");
    FindOnce(obj_AreaInfo, GetNode(), "Main/World/AreaInfo");
    FindOnce(btn_AreaInfo, GetNode(), "Main/World/Area/InfoButton");
    FindOnce(obj_BattleEnd, GetNode(), "BattleResult");
    FindOnce(obj_MonsterBattleEnd, GetNode(), "BattleMonsterResult");
    FindOnce(btn_testShowGrid, GetNode(), "Main/World/TestGrid/InfoButton");
    FindOnce(leftTroopList_, GetNode(), "Main/LeftTroopList");
    FindOnce(rightTroopList_, GetNode(), "Main/RightTroopList");
    if (!wired_) {
        if (const Ref<Node> icon = Find("Main/LeftTroopInfo/PositionIcon/Icon"))
            ui::Listen(icon).click = {this, &MainBattleUI::ShowTroopListLeftAlly};
        if (const Ref<Node> icon = Find("Main/RightTroopInfo/PositionIcon/Icon"))
            ui::Listen(icon).click = {this, &MainBattleUI::ShowTroopListRightEnemy};
        if (obj_Arrow && obj_Arrow->Parent())
            ui::Listen(obj_Arrow->Parent()).click = {this, &MainBattleUI::OnClickHome};
        if (const Ref<Node> hide = Find("HideButton")) ui::Listen(hide).click = {this, &MainBattleUI::OnClickHide};
        if (btn_AreaInfo) ui::Listen(btn_AreaInfo).click = {this, &MainBattleUI::OnClickAreaInfo};
        wired_ = true;
    }
    // Without a battle the button keeps its present state; OnSceneLoadFinish makes the same call
    // again after InitUi.
    if (const Ref<MainBattle> battle = MainBattle::instance)
        HideWarInfoBtn(battle->TargetPlayerID, battle->TargetPlayerType);
    if (obj_BattleEnd) obj_BattleEnd->InitObjs();
    FindOnce(_leftCaptainPanel, GetNode(), "Main/LeftTroopInfo/IconCaptains");
    FindOnce(_rightCaptainPanel, GetNode(), "Main/RightTroopInfo/IconCaptains");
    ShowIfPresent(_leftCaptainPanel, false);
    ShowIfPresent(_rightCaptainPanel, false);
    // Has to follow the lines above: ShowPlunderUi turns the captain panels on and the area info
    // button off, and hiding the panels or calling HideWarInfoBtn after it would undo that.
    if (MainBattle::instance && MainBattle::instance->IsPlunderBattle) ShowPlunderUi();
    if (obj_MonsterBattleEnd) obj_MonsterBattleEnd->SetUp();
    ShowIfPresent(btn_testShowGrid, false);
    ShowIfPresent(obj_Lock_Root, false);
}

void MainBattleUI::UpdateTroopListLeftAlly(const TroopEntries& entries) {
    leftEntries_ = entries;
    if (leftTroopList_) leftTroopList_->AddData(entries.types, entries.names, entries.captains);
}

void MainBattleUI::UpdateTroopListRightEnemy(const TroopEntries& entries) {
    rightEntries_ = entries;
    if (rightTroopList_) rightTroopList_->AddData(entries.types, entries.names, entries.captains);
}

void MainBattleUI::ShowTroopListLeftAlly(Ref<Node>) {
    if (leftTroopList_) leftTroopList_->ShowPage(true);
}

void MainBattleUI::ShowTroopListRightEnemy(Ref<Node>) {
    if (rightTroopList_) rightTroopList_->ShowPage(false);
}

void MainBattleUI::OnExitBtnClick() {
    if (_clickExitBtnCallBack) _clickExitBtnCallBack();
}

void MainBattleUI::OnReplayBtnClick() {
    if (_clickReplayBtnCallBack) _clickReplayBtnCallBack();
}

bool MainBattleUI::IsMonsterBattle() const {
    return MainBattle::instance && MainBattle::instance->TargetPlayerType == kMonster;
}

// Only the banner that fits the current target type is touched, so the type must not change
// between showing and hiding. When hiding, bAtkWin has no effect, and the clock gets false through
// StopClock.
void MainBattleUI::ShowEnd(bool bShow, bool bAtkWin) {
    const bool monster = IsMonsterBattle();
    if (powerInfo_) powerInfo_->StopClock(bShow);
    if (!bShow) {
        if (monster && obj_MonsterBattleEnd) obj_MonsterBattleEnd->Hide();
        if (!monster && obj_BattleEnd) obj_BattleEnd->Hide();
        return;
    }
    // A missing battle counts as the viewer attacking, and so does selfForce 2, which
    // SetIconIsSelfAtk treats as not taking part. With selfForce 0 and bAtkWin false, selfAtk is
    // false too, and the banner shows a win for the viewer.
    const bool selfAtk = !MainBattle::instance || MainBattle::instance->selfForce != 0;
    if (monster && obj_MonsterBattleEnd)
        obj_MonsterBattleEnd->SetWinSide(bAtkWin, selfAtk, {this, &MainBattleUI::OnExitBtnClick});
    // The banner runs this callback after its exit has played, so a tap on the result leaves the
    // battle the same way as the exit button.
    if (!monster && obj_BattleEnd) obj_BattleEnd->SetWinSide(bAtkWin, selfAtk, {this, &MainBattleUI::OnExitBtnClick});
    BattleSceneCtrl::PlayEndEffect(bAtkWin);
}

// Value 0 means the viewer defends: the left icon gets false and the right one true. Value 1 swaps
// them. Value 2 gives the same sides as 1, but takesPart is false for both panels.
void MainBattleUI::SetIconIsSelfAtk(uint8_t selfForce) {
    const bool attacks = selfForce != 0;
    const bool takesPart = selfForce != 2;
    if (leftAllyTroopInfo_) leftAllyTroopInfo_->SetIsAtkSideIcon(attacks, takesPart, true);
    if (rightEnemyTroopInfo_) rightEnemyTroopInfo_->SetIsAtkSideIcon(selfForce == 0, takesPart, false);
    if (const Ref<MainBattleUIAreaInfo> area =
            obj_AreaInfo ? obj_AreaInfo->GetComponent<MainBattleUIAreaInfo>() : nullptr)
        area->SetIsAtkSide(attacks);
}

void MainBattleUI::SetTroopName(const std::string& leftName, const std::string& rightName) {
    if (leftAllyTroopInfo_) leftAllyTroopInfo_->SetMonsterName(leftName);
    if (rightEnemyTroopInfo_) rightEnemyTroopInfo_->SetMonsterName(rightName);
}

void MainBattleUI::SetRightTroopName(const std::string& name) {
    if (rightEnemyTroopInfo_) rightEnemyTroopInfo_->SetMonsterName(name);
}

// Shows the button as well as hiding it, since both conditions together decide: a spaceID of 12
// with type 5 shows it, while the same ID with type 4, or an ID of 0 with type 5, hides it.
void MainBattleUI::HideWarInfoBtn(int64_t spaceID, int spaceType) {
    ShowIfPresent(btn_AreaInfo, spaceID > 0 && spaceType == kFortress);
}

void MainBattleUI::UpdateArrowPos(Vec2 homeDir, Vec2 camDir) {
    if (!obj_Arrow) return;
    const Vec2 home = homeDir.Normalized();
    const float angle =
        std::atan2(home.y, home.x) * kDegreesPerRadian - std::atan2(camDir.y, camDir.x) * kDegreesPerRadian + 180;
    obj_Arrow->SetLocalEuler({0, 0, angle});
}

void MainBattleUI::SetHPBar(int leftValue, int rightValue) {
    if (powerInfo_) powerInfo_->SetHPBar(leftValue, rightValue);
}

void MainBattleUI::SetHPMax(int leftValue, int rightValue) {
    if (powerInfo_) powerInfo_->UpdateMaxHP(leftValue, rightValue);
}

// Sets the status on the icon that the side's row returns for the fleet's Id, so calling it again
// for the same fleet refreshes the status. Enemies go to the right panel, every other friendType
// to the left.
void MainBattleUI::AddTroop(const Ref<Fleet>& troop) {
    if (!troop) return;
    const Ref<UI_PlayerBattle_TroopInfo> side =
        troop->friendType == FriendType::Enemy ? rightEnemyTroopInfo_ : leftAllyTroopInfo_;
    const Ref<UI_PlayerBattle_TroopIconCtrl> row = side ? side->GetTroopIconCtrl() : nullptr;
    if (!row) return;
    if (const Ref<UI_PlayerBattle_TroopIcon> icon = row->GetTroopIcon(troop->Id)) icon->SetStatus(StatusOf(*troop));
}

void MainBattleUI::RemoveTroop(const Ref<Fleet>& troop) {
    if (!troop) return;
    // The side is worked out again from friendType, so the fleet must still have the value it had
    // in AddTroop or the wrong row is searched.
    const Ref<UI_PlayerBattle_TroopInfo> side =
        troop->friendType == FriendType::Enemy ? rightEnemyTroopInfo_ : leftAllyTroopInfo_;
    if (side && side->GetTroopIconCtrl()) side->GetTroopIconCtrl()->DeleteTroopIcon(troop->Id);
}

// Swaps the troop icon rows for the captain panels. InitEncounterUi has to run here because
// ReflashEncounterList fills only slots that were collected beforehand.
void MainBattleUI::ShowPlunderUi() {
    if (powerInfo_) powerInfo_->ShowTimeLabel(false);
    ShowIfPresent(btn_AreaInfo, false);
    ShowIfPresent(_leftCaptainPanel, true);
    ShowIfPresent(_rightCaptainPanel, true);
    for (const Ref<UI_PlayerBattle_TroopInfo>& side : {leftAllyTroopInfo_, rightEnemyTroopInfo_}) {
        if (side && side->GetTroopIconCtrl()) side->GetTroopIconCtrl()->GetNode()->SetActive(false);
    }
    InitEncounterUi();
    if (const Ref<MainBattle> battle = MainBattle::instance)
        SetTroopName(battle->LeftPlayerName, battle->RightPlayerName);
}

void MainBattleUI::InitEncounterUi() {
    InitCaptainList(_leftCaptainPanel, _leftCaptainList);
    InitCaptainList(_rightCaptainPanel, _rightCaptainList);
}

void MainBattleUI::InitCaptainList(const Ref<Node>& panel, std::vector<Ref<Node>>& list) {
    if (!panel) return;
    for (const Ref<Node>& slot : panel->Children()) {
        // InitUi may bring the same panel here again, so slots already listed are passed over. The
        // order of the children decides which captain each slot gets.
        if (std::ranges::find(list, slot) == list.end()) list.push_back(slot);
    }
}

// Shows the portrait if the captain and its type are both found; otherwise the sprite is disabled
// and the "line" child shown instead. An ID of 0 skips the lookup and counts as empty.
void MainBattleUI::SetCaptainInfo(const Ref<Node>& slot, uint64_t captainId) {
    const Ref<ui::Sprite> sprite = slot ? slot->GetComponent<ui::Sprite>() : nullptr;
    if (!sprite) return;
    const Ref<Node> line = slot->Find("line");
    Maybe<CaptainTypeData> type;
    if (captainId != 0) {
        // The lookup takes only the low 32 bits of the ID: 0x100000007 is looked up as 7. The zero
        // test above looks at all 64 bits.
        if (const Maybe<CaptainData> captain = SysPluginData::GetCaptainData(static_cast<int>(captainId & 0xFFFFFFFF)))
            type = SysPluginData::GetCaptainTypeData(captain->m_CaptainType);
    }
    if (type) sprite->SetSprite(type->m_Portrait);
    sprite->SetEnabled(static_cast<bool>(type));
    ShowIfPresent(line, !type);
}

void MainBattleUI::ReflashEncounterList(const std::vector<std::vector<uint64_t>>& leftCaptainID,
                                        const std::vector<std::vector<uint64_t>>& rightCaptainID) {
    const auto fill = [](const std::vector<Ref<Node>>& slots, const std::vector<std::vector<uint64_t>>& fleets) {
        const std::vector<uint64_t> none;
        // Only the first fleet's captains are displayed. The named empty vector gives the
        // reference something that lives as long as it does when there are no fleets.
        const std::vector<uint64_t>& captains = fleets.empty() ? none : fleets.front();
        // With 5 slots and 3 captains, slots 0 to 2 are filled and 3 and 4 hidden. With more
        // captains than slots, the surplus is left out.
        const std::size_t shown = std::min(slots.size(), captains.size());
        for (std::size_t k = 0; k < slots.size(); ++k) {
            if (!slots[k]) continue;
            slots[k]->SetActive(k < shown);
            if (k < shown) SetCaptainInfo(slots[k], captains[k]);
        }
    };
    fill(_leftCaptainList, leftCaptainID);
    fill(_rightCaptainList, rightCaptainID);
}

// The views switch even if unit is null or neither a ship nor a station; the lock panel is then
// given no new data. Unlocking needs no unit.
void MainBattleUI::SetLock(bool locked, const Ref<BattleObject>& unit) {
    ShowIfPresent(obj_World_Root, !locked);
    ShowIfPresent(obj_Lock_Root, locked);
    if (locked && obj_Lock && unit) {
        if (const Ref<BattleShip> ship = unit.As<BattleShip>()) {
            obj_Lock->SetLock(ship->FleetId, ship->Id, ship->TableId, ship->shipQuality, ship->moduleIdList,
                              ship->moduleQualityIdList);
        } else if (const Ref<SpaceStation> station = unit.As<SpaceStation>()) {
            obj_Lock->SetLockSpaceStation(*station);
        }
    }
    // The bars over the units make way for the lock view.
    if (MainBattle::instance && MainBattle::instance->m_uiRoot) MainBattle::instance->m_uiRoot->SetActive(!locked);
}

void MainBattleUI::UpdateFleetShip(const BattleShip& ship) {
    if (obj_Lock) obj_Lock->UpdateFleetShip(ship);
}

void MainBattleUI::UpdateSpace(const SpaceStation& space) {
    if (obj_Lock) obj_Lock->UpdateSpace(space);
}

void MainBattleUI::OnClickHome(Ref<Node>) {
    if (MainBattle::instance) MainBattle::instance->ResetCamera();
}

void MainBattleUI::OnClickHide(Ref<Node>) {
    // "HideButton" and both result banners are looked up outside "Main", so switching this root
    // off leaves the button there to switch it on again.
    if (obj_Root) obj_Root->SetActive(!obj_Root->IsActive());
}

void MainBattleUI::OnClickAreaInfo(Ref<Node>) {
    if (obj_AreaInfo) obj_AreaInfo->SetActive(!obj_AreaInfo->IsActive());
}

void MainBattleUI::OnTestShowGrid(Ref<Node>) {
    if (MainBattle::instance) MainBattle::instance->ShowGridClew();
}

// Loading finishes through the callback, so the HUD cannot be assumed to exist when this returns.
// Without a FlowMgr nothing is loaded.
void MainBattleUiCtrl::SetUp() {
    if (FlowMgr::instance)
        FlowMgr::instance->LoadScene(Scene::MainBattleUI, nullptr, {this, &MainBattleUiCtrl::OnSceneLoadFinish});
}

void MainBattleUiCtrl::OnSceneLoadFinish(Ref<engine::Scene>) {
    const Ref<MainBattleUI> hud = MainBattleUI::Instance();
    if (!hud) return;
    hud->RegisterOnClickExitBtn({this, &MainBattleUiCtrl::ExitMainBattle});
    // The back key leaves the replay as its exit button does; windows opened over it close first.
    UIManager::Instance().AddScene(hud->GetNode(), {this, &MainBattleUiCtrl::ExitMainBattle});
    // The handlers are registered before InitUi and the first ShowEnd, so the HUD's buttons have
    // their targets by the time it is set up.
    hud->RegisterOnClickReplayBtn({this, &MainBattleUiCtrl::ReplayBattle});
    hud->InitUi();
    hud->ShowEnd(false, true);
    // Fleets and the station may have come before the HUD.
    if (const Ref<MainBattle> battle = MainBattle::instance) {
        // AddTroop calls made before the HUD existed were dropped by the forwarder below, so the
        // battle's whole fleet list is gone through here.
        for (const Ref<Fleet>& fleet : battle->GetFleetList()) hud->AddTroop(fleet);
        hud->HideWarInfoBtn(battle->TargetPlayerID, battle->TargetPlayerType);
    }
}

void MainBattleUiCtrl::AddTroop(const Ref<Fleet>& troop) {
    if (const Ref<MainBattleUI> hud = MainBattleUI::Instance()) hud->AddTroop(troop);
}

void MainBattleUiCtrl::RemoveTroop(const Ref<Fleet>& troop) {
    if (const Ref<MainBattleUI> hud = MainBattleUI::Instance()) hud->RemoveTroop(troop);
}

void MainBattleUiCtrl::SetCurrentPower(int leftValue, int rightValue) {
    if (const Ref<MainBattleUI> hud = MainBattleUI::Instance()) hud->SetHPBar(leftValue, rightValue);
}

void MainBattleUiCtrl::SetHPMax(int leftValue, int rightValue) {
    if (const Ref<MainBattleUI> hud = MainBattleUI::Instance()) hud->SetHPMax(leftValue, rightValue);
}

void MainBattleUiCtrl::ShowEnd(bool bShow, bool bAtkWin) {
    const Ref<MainBattleUI> hud = MainBattleUI::Instance();
    if (!hud) return;
    hud->ShowEnd(bShow, bAtkWin);
    // Runs when the banner is hidden as well as when it is shown, hence on a replay too, but not
    // if there is no HUD.
    MailManager::Instance().ShowHeldBackMessages();
}

void MainBattleUiCtrl::ExitMainBattle() {
    if (MainBattle::instance) MainBattle::instance->ExitMainBattle();
}

void MainBattleUiCtrl::ReplayBattle() {
    const Ref<MainBattle> battle = MainBattle::instance;
    if (!battle) return;
    // The old run is cleared and its banner hidden before ResetBattle comes last, so the new run
    // does not start with the previous result on screen.
    battle->bInited = false;
    battle->ClearMgr();
    ShowEnd(false, true);
    battle->ResetCamera();
    battle->ResetBattle();
}
