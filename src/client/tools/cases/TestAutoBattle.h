#pragma once

#include <array>
#include <span>

#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/tools/TestManager.h"
#include "platform/base/Maybe.h"

/// Fights pirates on the galaxy map over and over: finds one of a level, tops up action points with items if asked
/// to, sends a troop that is camped on the map, waits until it has fought and turned back, camps it on the spot, and
/// starts again until the fights are done. Each step is told as a toast.
class TestAutoBattle : public TestManager::TestUnit {
public:
    enum EBattleState {
        NONE,
        START,
        GO_TO_GALAXY,
        FIND_ENEMY,
        CHECK_ACTION_POINT,
        USE_ITEM,
        SELECT_TROOP,
        MAKE_TROOP,
        MARCH,
        FIGHT,
        CAMP,
        END
    };
    static constexpr std::array<int, 4> kActionPointItems{1354, 1353, 1352, 1351};
    static constexpr std::array<int, 4> kActionPointValues{1000, 500, 100, 50};

    TestAutoBattle(TestManager::ETestMode mode, float period) : TestUnit(TestManager::AUTO_BATTLE, mode, period) {}

    void Init() override;
    void Release() override;
    bool CheckResult() override;
    void Excute() override;
    void SetParam(std::span<const int> params) override;

    EBattleState State() const { return m_battleState; }
    int SearchLevel() const { return m_SearchEnemyLv; }
    int MaxAttackCount() const { return MaxAttackCouont; }
    bool RandomSearch() const { return m_bRandomSearch; }
    bool ChecksActionPoints() const { return m_bCheckActionPoint; }
    int ActionPointsNeeded() const { return m_SearchEnemyLv < 16 ? 50 : 100; }
    /// The item and the amount of it that cover a shortfall of action points; none when no item is held.
    static Maybe<std::pair<int, int>> ItemsFor(int shortfall);

    static void OnRespSearchObj(std::span<const int> hits);
    static void UseItemCallback(int result, int itemId, int amount, std::span<const int> gained);

private:
    void ChangeState(EBattleState state);
    void EnterState();
    /// Tops up action points when they are short; false when there is nothing to use.
    bool CheckActionPointAndUseItem();
    void SearchEnemy();
    void RefreshMarch();
    int FreeGoState() const;
    bool SelectTroop();

    static inline bool SEARCH_ENEMY = false;
    static inline bool USEING_ITEM = false;
    static inline int64_t m_TargetObjId = 0;
    /// The case that the core's answers reach: the one that started last.
    static inline int m_InstanceCaseNo = -1;
    static TestAutoBattle* Current();

    int m_SearchEnemyLv = 1;
    bool m_bRandomSearch = false;
    int AttackCount = 0;
    int MaxAttackCouont = 999;
    bool m_bCheckActionPoint = true;
    EBattleState m_battleState = NONE;
    Maybe<MarchObjectData> m_SelectMarchObjectData;
    Maybe<FreeGoInfo> m_SelectFreeGoInfo;
};
