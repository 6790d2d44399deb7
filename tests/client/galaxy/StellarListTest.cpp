#include <functional>

#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/stellar/GalaxyUIStellarList.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widget.h"

namespace {

using List = GalaxyUIStellarList;

class StellarList : public WindowTest {
protected:
    void Open() {
        Host().ShowStellarListWindow();
        driver.Wait(2);
    }
    float WindowHeight() { return Host().StellarListWindow->Child<ui::Widget>("Panel/Content")->Height(); }
};

TEST_F(StellarList, AGuildWithoutStarsShowsTheNotice) {
    Open();
    driver.Play("expect \"Your guild holds no stars yet.\"\n absent \"StellarListWindow > Scrollview\"");
    // Two lines do not sit in a window made for the list; its close button, pinned to it, still closes it.
    EXPECT_LT(WindowHeight(), 300);
    driver.Play("tap \"StellarListWindow > CloseBtn\"\n absent \"Your guild holds no stars yet.\"");
}

TEST_F(StellarList, TheListIsLaidOutWithoutEndingAnotherPartsWait) {
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits another;
    another.Start(30, true);
    Open();
    EXPECT_TRUE(veil.isCountdown) << "the laid out list ended another part's wait";
    another.End();
    EXPECT_FALSE(veil.isCountdown) << "the list's own wait still stands";
}

// The list left while its cards are laid out, one a frame under the veil, by the back key as the veil fades in or by
// its close button, takes the veil away with it: the layout that the close cuts off never reaches the end that ends
// its wait.
TEST_F(StellarList, TheListLeftWhileItsCardsComeTakesTheVeilAway) {
    const UserMapInfo home = *SysPluginGalaxy::GetUserMapInfo();
    driver.Core("OccupyStellar",
                {std::to_string(home.map_x / 10 * 10 + 200), std::to_string(home.map_y / 10 * 10 + 180), "1"});
    driver.Core("OccupyStellar", {"6000", "4800", "1"});
    driver.Wait(1);
    const struct {
        const char* how;
        std::function<void()> close;
    } closes[] = {
        {"the back key", [&] { driver.Back(); }},
        {"its close button", [&] { driver.Play("tap \"StellarListWindow > CloseBtn\""); }},
    };
    for (const auto& each : closes) {
        SCOPED_TRACE(each.how);
        Host().ShowStellarListWindow();
        for (int frame = 0; frame < 60 && TimeoutManager::StandingParts().empty(); ++frame) driver.Frames(1);
        each.close();
        driver.WaitFor("the list to close", [&] { return !Host().StellarListWindow->IsActiveInHierarchy(); }, 2);
        // Well inside the veil's countdown, which would end any wait at its end.
        driver.Wait(1);
        EXPECT_FALSE(TimeoutManager::Instance().isCountdown) << "the wait of the cards cut off still stands";
        EXPECT_TRUE(TimeoutManager::StandingParts().empty());
    }
}

TEST_F(StellarList, AnOccupationByTheOwnGuildCountsDownInItsColourAndTheCoordinatesAreShownInTiles) {
    const UserMapInfo home = *SysPluginGalaxy::GetUserMapInfo();
    const int x = home.map_x / 10 * 10 + 200, y = home.map_y / 10 * 10 + 180;
    driver.Core("OccupyStellar", {std::to_string(x), std::to_string(y), "1"});
    driver.Wait(1);
    Open();
    ASSERT_EQ(SysPluginGalaxy::GetGuildStellarListCount(), 1);
    EXPECT_EQ(WindowHeight(), 560);
    driver.Play("absent \"Your guild holds no stars yet.\"\n expect \"*X:" + std::to_string(x / 10) +
                " Y:" + std::to_string(y / 10) + "*\"");
    const auto& occupations = Host().StellarListWindow->Occupations();
    ASSERT_EQ(occupations.size(), 1u);
    const int left = occupations[0].time;
    driver.Wait(2);
    EXPECT_LT(Host().StellarListWindow->Occupations()[0].time, left);
    // A dwarf star's group keeps its occupation time in its constant; a group without one has none.
    EXPECT_EQ(occupations[0].timeDuration, 300);
    EXPECT_EQ(List::ReadModulusTime(7).occupyTime, 600);
    EXPECT_EQ(List::ReadModulusTime(6).occupyTime, 0);
}

TEST_F(StellarList, AnOpenListFollowsTheClockThroughALeap) {
    const UserMapInfo home = *SysPluginGalaxy::GetUserMapInfo();
    driver.Core("OccupyStellar",
                {std::to_string(home.map_x / 10 * 10 + 200), std::to_string(home.map_y / 10 * 10 + 180), "1"});
    driver.Wait(1);
    Open();
    driver.Play("expect \"Occupation under way\"\n expect \"Label_Progress\" \"00:0*\"");
    // Two hours pass at once with the page open: the occupation is over, as the page reopened says.
    driver.Play("wait 2h\n wait 2\n expect \"StellarListWindow > Label_Status\" Normal\n absent \"Label_Progress\"");
    EXPECT_TRUE(Host().StellarListWindow->Occupations().empty());
}

TEST_F(StellarList, TheBattlefieldPageShowsBothSidesAndJoiningClosesIt) {
    FlowMgr::instance->LoadScene(Scene::StellarInfo);
    driver.Play("expect \"Battlefield\"\n expect Attackers\n expect Defenders\n tap BtnJoinAttack");
    driver.WaitFor("the page to close", [] { return engine::Scene::Find("StellarInfoUI") == nullptr; });
}

}  // namespace
