#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/galaxy/GalaxySceneFixture.h"
#include "client/galaxy/map_events/UI_USEMonster_Manager.h"
#include "client/galaxy/map_events/use/UI_USEMonster_Enter.h"
#include "client/galaxy/map_events/use/UI_USEMonster_Main.h"
#include "client/galaxy/map_events/use/UI_USEMonster_Pages.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/UIManager.h"
#include "platform/scene/Scene.h"

namespace {

constexpr std::string_view kEntry = "Main/Left/Pop_HeterogeneousRaging";
constexpr std::string_view kMonstersCame = "Monsters from the void have come to the star circles!";

/// The monster event on the galaxy map, whose gauge the core fills on request.
class MonsterEvent : public GalaxyScene {
protected:
    UI_USEMonster_Manager& Manager() { return UI_USEMonster_Manager::Instance(); }

    Ref<UI_USEMonster_Main> Window() {
        driver.WaitFor("the monster window", [this] { return static_cast<bool>(Manager().Window()); });
        return Manager().Window();
    }
};

TEST_F(MonsterEvent, TheEntryShowsTheGaugeThenWarnsOnceOfTheMonsters) {
    driver.Core("MonsterScore", {"40"});
    driver.Wait(1);
    driver.ExpectText(std::string(kEntry) + "/Percent", "40%");
    driver.Absent(kMonstersCame, 0);

    driver.Core("MonsterScore", {"60"});
    driver.Play(fmt::format("expect \"{}\"\n absent {}/Percent", kMonstersCame, kEntry));
    driver.ExpectText(std::string(kEntry) + "/Warning", "Monsters on the map");
    EXPECT_TRUE(Manager().CheckIfMonsterAppear());
    ASSERT_FALSE(Manager().Monsters().empty());
    const USEMonsterInfo& first = Manager().Monsters().front().second;
    EXPECT_EQ(Manager().GetUSEMonsterObjectDataID(first.nUSEID), first.nUSEObjectDataID);
    EXPECT_EQ(Manager().GetUSEMonsterSurvivalTime(first.nUSEID), first.nTimeout);
    EXPECT_EQ(Manager().GetUSEMonsterObjectDataID(-5), 0);

    // The state again, as after a scene change: no second warning.
    driver.Wait(5);
    Manager().SetUp(true);
    driver.Wait(1);
    driver.Absent(kMonstersCame, 5);
    Leave();
    Enter();
    driver.Absent(kMonstersCame, 3);
}

TEST_F(MonsterEvent, BeforeTheMonstersTheWindowShowsTheDaysPointsAndTheNextCycle) {
    driver.Play(fmt::format("tap {}", kEntry));
    const Ref<UI_USEMonster_Main> window = Window();
    driver.Play("expect Pages/Integral/Points\n absent Pages/Haunts\n expect RightPage\n absent LeftPage");
    const Ref<UI_USEMonster_IntegralPage> points = window->Find<UI_USEMonster_IntegralPage>("Pages/Integral/Points");
    EXPECT_FALSE(points->Conditions().empty());
    driver.Play("tap RightPage\n expect NextPeriod\n absent Pages/Integral/Points\n expect LeftPage");
    driver.Play("tap \"USE > TitleBg01 > CloseBtn\"\n absent Pages/Integral");
    EXPECT_FALSE(Manager().Window());
}

TEST_F(MonsterEvent, TheWindowStandsOnTheWindowStackSoThatTheBackKeyClosesIt) {
    driver.Play(fmt::format("tap {}", kEntry));
    const Ref<UI_USEMonster_Main> window = Window();
    driver.Play("expect Pages/Integral/Points");
    ASSERT_EQ(UIManager::Instance().Count(), 1);
    EXPECT_EQ(UIManager::Instance().GetUI(0), window->GetNode());
    driver.Back();
    driver.WaitFor("the window to close", [this] { return !Manager().Window(); });
    EXPECT_EQ(UIManager::Instance().Count(), 0);
}

TEST_F(MonsterEvent, OnceTheMonstersAreOutTheWindowWaitsForTheirListAndATapCentresTheMapOnOne) {
    driver.Core("MonsterScore", {"100"});
    driver.Wait(2);
    driver.Play(fmt::format("tap {}", kEntry));
    EXPECT_TRUE(Manager().Entry()->CheckInQuery() || Manager().Window());
    const Ref<UI_USEMonster_Main> window = Window();
    EXPECT_FALSE(Manager().Entry()->CheckInQuery());
    driver.Play("expect Pages/Haunts\n absent Pages/Integral/Points");
    const auto rows = window->Find<UI_USEMonster_HauntsPage>("Pages/Haunts/HauntsPage")->Rows();
    ASSERT_EQ(rows.size(), Manager().Monsters().size());
    const Ref<UI_USEMonster_Item> row = rows.front();
    const Point place = row->Position();
    driver.ExpectText("HauntsPage > Position", fmt::format("{},{}", place.x / 10, place.y / 10));
    driver.ExpectText("HauntsPage > Time", "Leaves in *:*:*");

    driver.Play("tap \"HauntsPage > Position\"\n absent Pages/Haunts\n wait 2");
    EXPECT_EQ(galaxy->currViewPos->map_x, place.x);
    EXPECT_EQ(galaxy->currViewPos->map_y, place.y);
}

// The monsters' list that the entry waits for before the window opens ends its own wait, not one that another part
// raised meanwhile, as an upgrade's.
TEST_F(MonsterEvent, TheMonstersListEndsOnlyTheEntrysOwnWait) {
    driver.Core("MonsterScore", {"100"});
    driver.Wait(2);
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits another;
    another.Start(30, true);
    Manager().Entry()->OnClickEnter();
    Window();
    EXPECT_TRUE(veil.isCountdown) << "the monsters' list ended another part's wait";
    another.End();
    EXPECT_FALSE(veil.isCountdown) << "the entry's own wait still stands";
}

// A tap on the entry as the connection is being restored, whose sign-in drops the monsters' list asked for then, opens
// the window on the monsters that the core holds, and no veil stands over the map for the list that never comes. The
// connection is lost between two pumps, as when the command wait runs out, so that the tap comes before the sign-in.
TEST_F(MonsterEvent, TheEntryTappedAsTheConnectionIsRestoredOpensTheWindowWithNoVeilLeft) {
    driver.Core("MonsterScore", {"100"});
    driver.Wait(2);
    SysPlugin::instance->Net->SetReConnect();
    ASSERT_TRUE(SysPluginNet::AnswersAreLost());
    Manager().Entry()->OnClickEnter();
    driver.WaitFor("the sign-in again", [] { return !SysPluginNet::AnswersAreLost(); });
    const Ref<UI_USEMonster_Main> window = Window();
    driver.Play("expect Pages/Haunts");
    EXPECT_EQ(window->Find<UI_USEMonster_HauntsPage>("Pages/Haunts/HauntsPage")->Rows().size(),
              Manager().Monsters().size());
    EXPECT_FALSE(Manager().Entry()->CheckInQuery());
    driver.Wait(1);
    EXPECT_TRUE(TimeoutManager::StandingParts().empty()) << TimeoutManager::StandingParts().front();
}

}  // namespace
