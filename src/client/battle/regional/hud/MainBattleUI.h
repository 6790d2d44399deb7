#pragma once

#include <string>
#include <vector>

#include "client/battle/regional/records/ActionData.h"
#include "platform/base/Delegate.h"
#include "platform/scene/Component.h"

class BattleObject;
class BattleShip;
class Fleet;
class MainBattleUILock;
class SpaceStation;
class MainBattleUIBattleEnd;
class MainBattleUITroopList;
class MonsterBattleUIBattleEnd;
class UI_PlayerBattle_PowerInfo;
class UI_PlayerBattle_TroopInfo;

namespace engine {
class Scene;
}

/// The HUD of the regional battle (UI scene "UI/Scenes/MainBattleUI"): both sides' power and the time, a panel per
/// side with its troops, the exit and hide buttons, the arrow home, and the end banners. The left is the viewer's side.
class MainBattleUI : public engine::Component {
public:
    struct TroopEntries {
        std::vector<std::string> names;
        std::vector<FriendType> types;
        std::vector<std::vector<uint64_t>> captains;
    };

    static Ref<MainBattleUI> Instance() { return _instance; }
    void RegisterOnClickExitBtn(Action<> callback) { _clickExitBtnCallBack = std::move(callback); }
    void RegisterOnClickReplayBtn(Action<> callback) { _clickReplayBtnCallBack = std::move(callback); }
    void SetUp();
    void InitUi();
    void OnExitBtnClick();
    void OnReplayBtnClick();
    void ShowEnd(bool bShow, bool bAtkWin);
    /// 0 the viewer defends, 1 attacks, 2 takes no part.
    void SetIconIsSelfAtk(uint8_t selfForce);
    void SetTroopName(const std::string& leftName, const std::string& rightName);
    void SetRightTroopName(const std::string& name);
    /// Shown only for a player's fortress.
    void HideWarInfoBtn(int64_t spaceID, int spaceType);
    void UpdateArrowPos(Vec2 homeDir, Vec2 camDir);
    void SetHPBar(int leftValue, int rightValue);
    void SetHPMax(int leftValue, int rightValue);
    void AddTroop(const Ref<Fleet>& troop);
    void RemoveTroop(const Ref<Fleet>& troop);
    /// The viewer's side's fleets (own and allied) to the left list, the others to the right one.
    void UpdateTroopListLeftAlly(const TroopEntries& entries);
    void UpdateTroopListRightEnemy(const TroopEntries& entries);
    /// A side panel's icon opens that side's troop list.
    void ShowTroopListLeftAlly(Ref<Node> = nullptr);
    void ShowTroopListRightEnemy(Ref<Node> = nullptr);
    // The plunder layout: each side's player and the captains of its first fleet
    void ShowPlunderUi();
    void InitEncounterUi();
    static void InitCaptainList(const Ref<Node>& panel, std::vector<Ref<Node>>& list);
    static void SetCaptainInfo(const Ref<Node>& slot, uint64_t captainId);
    void ReflashEncounterList(const std::vector<std::vector<uint64_t>>& leftCaptainID,
                              const std::vector<std::vector<uint64_t>>& rightCaptainID);
    const std::vector<Ref<Node>>& LeftCaptainSlots() const { return _leftCaptainList; }

    /// Lock mode hides "Main/World" and the bars over the units, and shows "Main/Lock" with the unit's panel; a unit
    /// that is neither ship nor station, or none, only switches the view.
    void SetLock(bool locked, const Ref<BattleObject>& unit);
    /// The lock panel's refreshes after a change of hull or shield.
    void UpdateFleetShip(const BattleShip& ship);
    void UpdateSpace(const SpaceStation& space);
    Ref<MainBattleUILock> LockPanel() const { return obj_Lock; }
    void OnClickHome(Ref<Node> = nullptr);
    void OnClickHide(Ref<Node> = nullptr);
    void OnClickAreaInfo(Ref<Node> = nullptr);
    void OnTestShowGrid(Ref<Node> = nullptr);

    Ref<UI_PlayerBattle_PowerInfo> PowerInfo() const { return powerInfo_; }
    Ref<UI_PlayerBattle_TroopInfo> LeftInfo() const { return leftAllyTroopInfo_; }
    Ref<UI_PlayerBattle_TroopInfo> RightInfo() const { return rightEnemyTroopInfo_; }
    const TroopEntries& LeftEntries() const { return leftEntries_; }
    const TroopEntries& RightEntries() const { return rightEntries_; }

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    bool IsMonsterBattle() const;

    static inline Ref<MainBattleUI> _instance;
    Action<> _clickExitBtnCallBack;
    Action<> _clickReplayBtnCallBack;
    Ref<UI_PlayerBattle_PowerInfo> powerInfo_;
    Ref<UI_PlayerBattle_TroopInfo> leftAllyTroopInfo_;
    Ref<UI_PlayerBattle_TroopInfo> rightEnemyTroopInfo_;
    Ref<Node> obj_Arrow;
    Ref<Node> btn_AreaInfo;
    Ref<Node> obj_AreaInfo;
    Ref<MainBattleUITroopList> leftTroopList_, rightTroopList_;
    Ref<Node> obj_Root;
    Ref<Node> obj_World_Root;
    Ref<Node> obj_Lock_Root;
    Ref<MainBattleUILock> obj_Lock;
    Ref<MainBattleUIBattleEnd> obj_BattleEnd;
    Ref<MonsterBattleUIBattleEnd> obj_MonsterBattleEnd;
    Ref<Node> btn_testShowGrid;
    Ref<Node> _leftCaptainPanel, _rightCaptainPanel;
    std::vector<Ref<Node>> _leftCaptainList, _rightCaptainList;
    TroopEntries leftEntries_, rightEntries_;
    bool wired_ = false;
};

/// The battle scene's side of the HUD: it loads the HUD scene, wires its exit and replay, and passes the battle's
/// figures on while the HUD is there.
class MainBattleUiCtrl : public engine::Component {
public:
    void SetUp();
    void OnSceneLoadFinish(Ref<engine::Scene> scene = nullptr);
    void AddTroop(const Ref<Fleet>& troop);
    void RemoveTroop(const Ref<Fleet>& troop);
    void SetCurrentPower(int leftValue, int rightValue);
    void SetHPMax(int leftValue, int rightValue);
    /// Also shows the battle-report messages that waited for the battle's end.
    void ShowEnd(bool bShow, bool bAtkWin);
    void ExitMainBattle();
    void ReplayBattle();
};
