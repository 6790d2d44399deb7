/*
 * Checks the force list from its height formula up to the window opened from the HUD. Favour is
 * set in the core before the window opens, because the window turns it into levels, bar heights
 * and marks. The levels of the last visit are kept in preferences, and a difference from the
 * present ones brings up a notice, so tests about the notice set or remove those keys first. Bars
 * and popups move over time, hence the waits before final values are read.
 */
#include <string>
#include <vector>

#include "client/hud/MainUIMgr.h"
#include "client/pve/UI_ForceList.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/device/Preferences.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace {

TEST(ForceBars, TheHeightFollowsTheStepAndItsFractionUpToTheFourthStep) {
    struct Case {
        int step;
        float fraction;
        int height;
    };
    for (const Case& c :
         {Case{0, 0, 22}, Case{0, .5f, 48}, Case{1, 0, 74}, Case{3, .99f, 266}, Case{4, .9f, 267}, Case{5, 0, 332}}) {
        EXPECT_EQ(UI_ForceList::BarHeight(c.step, c.fraction), c.height) << c.step << " " << c.fraction;
    }
}

// Force ids count from 1, unlike the window's indices, which count from 0. Ids just outside 1 to 5
// give 0 for no store.
TEST(ForceBars, EachForceHasItsOwnExchangeStore) {
    EXPECT_EQ(UI_ForceList::GetStoreTypeIDByForceID(1), 1003);
    EXPECT_EQ(UI_ForceList::GetStoreTypeIDByForceID(5), 1007);
    EXPECT_EQ(UI_ForceList::GetStoreTypeIDByForceID(0), 0);
    EXPECT_EQ(UI_ForceList::GetStoreTypeIDByForceID(6), 0);
}

/// The force list opened from the HUD, with favour 0 (below the first threshold of 100), 100 (exactly at it),
/// 500 (level 2 on the way to 700), 2000 (level 4) and 3000 (level 5).
class ForceList : public WindowTest {
protected:
    Ref<UI_ForceList> Open() {
        driver.WaitFor("the HUD", [] { return static_cast<bool>(MainUIMgr::instance); });
        MainUIMgr::instance->BtnClick_Force(nullptr);
        // Waits for the component and not just the scene, since the caller uses the window right
        // away.
        driver.WaitFor("the force list", [] {
            const Ref<engine::Scene> scene = FlowMgr::instance->GetScene(Scene::ForceList);
            return scene && scene->FindComponent<UI_ForceList>();
        });
        return FlowMgr::instance->GetScene(Scene::ForceList)->FindComponent<UI_ForceList>();
    }
    void SetFavour() {
        // Pairs of resource id and amount: 109 to 113 are the favours of the forces at index 0 to
        // 4.
        driver.Core("SetAmount", {"109", "0", "110", "100", "111", "500", "112", "2000", "113", "3000"});
    }
    static std::string Key(int index) { return "Force_Temp_Value_" + std::to_string(index); }
};

TEST_F(ForceList, TheBarsGrowToTheirFavourInHalfASecondAndTheMarksShowTheLevelsReached) {
    // Without saved levels this counts as a first visit; levels left from an earlier run could
    // bring up a notice and fail the check further down.
    for (int i = 0; i < 5; ++i) engine::Preferences::Remove(Key(i));
    SetFavour();
    const Ref<UI_ForceList> window = Open();
    ASSERT_EQ(window->ForceCount(), 5);
    const int targets[] = {22, 74, 170, 267, 332};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(window->TargetHeight(i), targets[i]) << i;
    // Read straight after opening, the tallest bar must still be on its way.
    EXPECT_LT(window->ShownHeight(4), 332);
    // Shown again before the bars are up, they grow from nothing once more.
    driver.Play("wait 0.3");
    // This height, reached after about 0.3 seconds, is the mark for the restart. If ShowPage did
    // not begin again, the bar would be higher 0.05 seconds later, not lower.
    const int halfway = window->ShownHeight(4);
    EXPECT_GT(halfway, 0);
    window->ShowPage(-1);
    driver.Play("wait 0.05");
    EXPECT_LT(window->ShownHeight(4), halfway);
    driver.Play("wait 0.6");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(window->ShownHeight(i), targets[i]) << i;
    // A level that is reached shows the force's own sprite, numbered index plus one, and the
    // others show the plain point. Favour 0 reaches none, exactly 100 already reaches the first
    // but not the second, and 3000 reaches the fifth.
    EXPECT_EQ(window->Child<ui::Sprite>("Force_0/Chart_Point/Point_0")->SpriteName(), "chart_point");
    EXPECT_EQ(window->Child<ui::Sprite>("Force_1/Chart_Point/Point_0")->SpriteName(), "chart_camp_02");
    EXPECT_EQ(window->Child<ui::Sprite>("Force_1/Chart_Point/Point_1")->SpriteName(), "chart_point");
    EXPECT_EQ(window->Child<ui::Sprite>("Force_4/Chart_Point/Point_4")->SpriteName(), "chart_camp_05");
    // Without a race under way there is no bar to its target.
    EXPECT_FALSE(window->Child("Botton")->IsActive());
    // A first visit stores every step and shows no notice.
    EXPECT_FALSE(window->Child("PopNotify")->IsActive());
    const int steps[] = {0, 1, 2, 4, 5};
    // The fallback of -1 tells a missing key from a stored level 0, which is what force 0 has.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(engine::Preferences::GetInt(Key(i), -1), steps[i]) << i;
}

TEST_F(ForceList, OnlyTheFirstChangedForceIsNoticedAndTheOtherWaitsForTheNextVisit) {
    SetFavour();
    // Forces 1 and 3 stood at level 0 at the last visit; the others are where they are now.
    const std::vector<int> before{0, 0, 2, 0, 5};
    for (int i = 0; i < 5; ++i) engine::Preferences::SetInt(Key(i), before[i]);
    Ref<UI_ForceList> window = Open();
    driver.Play("wait 0.6");
    ASSERT_TRUE(window->Child("PopNotify")->IsActive());
    EXPECT_EQ(window->Child<ui::Label>("PopNotify/Content/Label")->Text(),
              "Your relation with The Korrath Clans is now Acquaintance.");
    // Only the force that was announced has its level saved. Were force 3 saved here as well, the
    // next visit would find no difference and its change from 0 to 4 would go untold.
    EXPECT_EQ(engine::Preferences::GetInt(Key(1)), 1);
    EXPECT_EQ(engine::Preferences::GetInt(Key(3)), 0);
    window->OnClickClosePopNotify();
    window->OnClickClose();
    // Gives the closed window time to go. Open accepts any loaded force list, so it could
    // otherwise return the old one.
    driver.Play("wait 0.5");
    window = Open();
    driver.Play("wait 0.6");
    ASSERT_TRUE(window->Child("PopNotify")->IsActive());
    EXPECT_EQ(window->Child<ui::Label>("PopNotify/Content/Label")->Text(),
              "Your relation with The Free Wings is now Ally.");
    EXPECT_EQ(engine::Preferences::GetInt(Key(3)), 4);
}

TEST_F(ForceList, AForceMenuShowsItsRelationStagesAndPoints) {
    SetFavour();
    driver.Core("SetAmount", {"173", "1234"});
    const Ref<UI_ForceList> window = Open();
    // The saved levels are not prepared in this test, so a notice may be showing; it is closed
    // before the force is clicked.
    window->OnClickClosePopNotify();
    // Index 2 is the third force: its favour of 500 makes the relation Partner, and its icon is
    // number 03.
    window->OnClickForce(2);
    driver.Play("wait 0.4");
    ASSERT_TRUE(window->Child("PopMenu")->IsActive());
    EXPECT_EQ(window->Child<ui::Label>("PopMenu/Content/Center/LabelForce")->Text(), "The Silent Array");
    EXPECT_EQ(window->Child<ui::Label>("PopMenu/Content/Center/LabelRelationship")->Text(),
              "[FFFFFF]Relation[-] [FFAE00]Partner[-]");
    EXPECT_EQ(window->Child<ui::Label>("PopMenu/Content/Center/LabelPoint")->Text(), "1,234");
    EXPECT_EQ(window->Child<ui::Sprite>("PopMenu/Content/Center/ForceIcon")->SpriteName(), "camp_03");
    window->OnClickPopMenuForce();
    driver.Play("wait 0.4");
    ASSERT_TRUE(window->Child("PopForce")->IsActive());
    EXPECT_EQ(window->Child<ui::Label>("PopForce/Content/Mid/Scrollview/Label")->Text(),
              "Machines that guard the ruins of their makers.");
    // The one-line story is shorter than its view: pulled down and let go, it springs back to where it started.
    const Ref<ui::ScrollView> story = window->Child<ui::ScrollView>("PopForce/Content/Mid/Scrollview");
    const Vec3 start = story->GetNode()->LocalPosition();
    story->MoveBy({0, -60});
    // Without this check, a view that did not move at all would pass the last one too.
    EXPECT_NE(story->GetNode()->LocalPosition().y, start.y);
    // MoveBy only shifts the view; the end of the drag is what starts the spring back.
    story->onDragFinished();
    driver.Play("wait 1");
    EXPECT_NEAR(story->GetNode()->LocalPosition().y, start.y, 1);
}

}  // namespace
