/*
 * Plays one leg of a race on the galaxy map, from the start of the race to the count on the HUD's
 * tip. The first adventure is won and claimed before the race is started through SysPluginPVE;
 * then the view moves to the settlement, a tap there sends the leg, and the test waits for the
 * queue and the result. The tip is read before and after, and must go from 0 to 1.
 */
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/galaxy/GalaxySceneFixture.h"
#include "client/hud/pve/UI_RaceMissionTip.h"
#include "client/pve/AdventureSteps.h"
#include "core_api/enums/SequenceType.h"
#include "platform/ui/Label.h"

namespace {

std::string Progress(const Ref<UI_RaceMissionTip>& tip) {
    return tip->GetNode()->Find<ui::Label>("Label_Time")->Text();
}

bool LegUnderWay() {
    return static_cast<bool>(SysPluginSequence::GetSequenceData(SequenceType::PVE_RACE));
}

// A race's legs are fought on the map: its settlement carries a marker, and tapping it sends the next leg.
TEST_F(GalaxyScene, TappingTheSettlementWhileItsRaceRunsFightsTheNextLegAndTheTipCountsIt) {
    ASSERT_NO_FATAL_FAILURE(WinAndClaimTheFirstAdventure(driver));
    // Static because the callback is turned into a plain function pointer and so cannot capture a
    // local. The value -1 means that no answer has come yet.
    static int started = -1;
    ASSERT_TRUE(SysPluginPVE::StartPveRaceQuest(401, +[](int result, int) noexcept { started = result; }));
    driver.WaitFor("the race", [] { return started >= 0; });
    ASSERT_EQ(started, kResultSuccess);
    const Maybe<QuestInfo> race = SysPluginPVE::GetActivePveRaceQuest();
    ASSERT_TRUE(race);
    const std::string goal = std::to_string(race->m_Goal);

    MainUIMgr::instance->RaceMission_RefreshCurrent();
    driver.Wait(0.5);
    const Ref<UI_RaceMissionTip> tip = MainUIMgr::instance->GetNode()->FindInChildren<UI_RaceMissionTip>(true);
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->GetNode()->IsActiveInHierarchy()) << "a running race shows its tip";
    EXPECT_EQ(tip->GetCurrQuest(), 401);
    EXPECT_TRUE(tip->HasMarker()) << "the settlement carries the race's marker";
    EXPECT_EQ(Progress(tip), "0 / " + goal);
    EXPECT_FALSE(LegUnderWay());

    int x = 0, y = 0;
    SysPluginPVE::GetObjectPosByQuestDataID(401, x, y);
    const int map = galaxy->currPlayerPos->map_id;
    // The tap below needs the settlement among the map's objects, so the view is moved there first
    // and its arrival awaited.
    galaxy->ChangeView(UserMapInfo(static_cast<int16_t>(map), static_cast<int16_t>(x), static_cast<int16_t>(y)), false);
    driver.WaitFor("the settlement's view", [&] { return galaxy->HasExistMapObject(map, x, y); });
    driver.Wait(1);
    EXPECT_TRUE(galaxy->ShowMapObjectInfo(map, x, y)) << "the tap is taken by the race";
    // The confirmation is answered only if it appears; the leg must start either way.
    if (driver.Sees("DoubleCheckWindow")) driver.Tap("DoubleCheckWindow > YESButton");
    // The queue is seen first and the count after it: the leg counts once it is fought, not when
    // it is sent.
    driver.WaitFor("the leg's queue", LegUnderWay);
    driver.WaitFor("the leg", [] { return SysPluginPVE::GetActivePveRaceQuest()->m_Count > 0; });
    driver.Wait(0.5);
    EXPECT_EQ(Progress(tip), "1 / " + goal);
}

}  // namespace
