#pragma once

#include <string>

#include "client/tools/TestManager.h"
#include "core_api/records/HomeRecords.h"
#include "platform/base/Maybe.h"

/// Raises the home buildings one order after another, finishing each at once for credits and asking the server for
/// resources when they run short. Every order is a line of the test's log.
class TestBuildingUpgrade : public TestManager::TestUnit {
public:
    enum ESearchMethod { SEQUENTIAL, MIN_LEVEL, COMMAND_CENTER_FIRST };
    enum EBuildingUpgradeStep { START = 0, PAY_UPGRADE = 1, FINISH = 100, ERROR = 200 };

    /// The credits and resources that the case asks for when it cannot pay for finishing at once.
    static constexpr std::string_view kTopUp = "!res,1,10000000,2,10000000,3,10000000,4,10000000,10,1000000";
    static constexpr int kCredits = 10;

    TestBuildingUpgrade(TestManager::ETestMode mode, float period)
        : TestUnit(TestManager::BUILDING_UPGRADE, mode, period) {}

    void Init() override;
    void Release() override;
    bool CheckResult() override { return true; }
    void Excute() override;
    void SetParam(std::span<const int> params) override;

    ESearchMethod SearchMode() const { return m_SearchMode; }
    EBuildingUpgradeStep Step() const { return m_Step; }
    /// The method's name, or its number when it names none.
    static std::string MethodName(int method);

    Maybe<BuildData> FindBuildingBySequential() const;
    Maybe<BuildData> FindBuildingByMinLevel() const;
    Maybe<BuildData> FindBuildingByCommandCenterFirst() const;
    /// The row id of the deepest missing building that the row needs; 0 when none is missing.
    static int FindBuildingForBuild(const Maybe<BuildData>& row);
    /// "!res" and, for each cost the player cannot cover, its resource and amount.
    static std::string ResourceCommand(const BuildData& row);
    static void GetBuildingResources(const BuildData& row);

private:
    /// The row of what stands at a position, else the position's level-1 row.
    static Maybe<BuildData> CurrentRowAt(int position, bool& standing);
    void PayAndOrder();

    ESearchMethod m_SearchMode = MIN_LEVEL;
    EBuildingUpgradeStep m_Step = START;
    int m_FindBuildingType = 0;
    Maybe<BuildData> m_BuildData;
};
