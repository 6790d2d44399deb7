/*
 * Plays the client through the driver and checks the guild war page, its lines and the details
 * page. Tests with a war create the rally or attack in the core first and open the scene
 * afterwards, so the lines are there when the page shows. They then compare the nodes on screen
 * with the state that the line objects and the rally manager hold. Long waits carry a rally
 * through gathering, march and battle until its line is gone.
 */
#include <gmock/gmock.h>

#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/rally/UIRallyInfoMain.h"
#include "client/fleet/rally/UIRallyInfoWarDetailsPage.h"
#include "client/fleet/rally/UIRallyInfoWarItem.h"
#include "client/fleet/rally/UIRallyInfoWarPage.h"
#include "client/startup/flow/FlowMgr.h"
#include "driver/Driver.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ProgressBar.h"

namespace {

using Status = RallyInfoEnums::RallyStatus;

class RallyWindow : public testing::Test {
protected:
    void SetUp() override { driver.Play("until HeliumPlant\nwait 3\ncore NeighbourLife 0"); }

    // The title can show before the lines do, hence the further second.
    void Open() {
        FlowMgr::instance->ShowRallyInfoScene();
        driver.Play("until WarPage/Static/TitleBg01\nwait 1");
    }
    static Ref<UIRallyInfoWarPage> WarPage() { return UIRallyInfoMain::Instance->GetWarPage(); }
    // This is the page's own list and changes as rallies end, so tests that need a line for longer
    // keep their own Ref to it.
    static const std::vector<Ref<UIRallyInfoWarItem>>& Lines() { return WarPage()->GetRallyItemList(); }
    static Ref<Node> Part(const Ref<UIRallyInfoWarItem>& line, std::string_view path) {
        return line->GetNode()->Child(path);
    }

    Driver driver;
};

TEST_F(RallyWindow, WithNoWarTheListMakesWayForTheHint) {
    Open();
    EXPECT_TRUE(Lines().empty());
    driver.Play("expect RallyHintLabel \"Nobody in the guild is rallying or under attack.\"\nabsent RallyList");
}

TEST_F(RallyWindow, AGatheringRallyShowsTheShareOfItsTimeLeftAndJoinToOthers) {
    driver.Core("NeighbourRally", {"0", "8", "0", "300"});
    Open();
    ASSERT_EQ(Lines().size(), 1u);
    // Leaves a little over 30 of the 300 seconds, about a tenth of the bar. The tolerance of 0.02
    // is 6 seconds and covers the time spent opening the page; the label below accepts 30 to 39
    // seconds.
    driver.Wait(268);
    const Ref<UIRallyInfoWarItem> line = Lines()[0];
    EXPECT_EQ(line->GetCurrFullRallyStatus(), Status::PREPARE);
    EXPECT_NEAR(line->GetNode()->Child<ui::ProgressBar>("Progress/Bar")->Value(), 0.1f, 0.02f);
    driver.Play("expect ProgressLabel \"Assembling...00:00:3*\"\nexpect Join\nabsent Cancle");
    // The line and the manager's record each hold the phase, and the two have to agree.
    EXPECT_EQ(RallyInfoMgr::Instance().GetAllRallyInfoWarItemInfoList()[0]->m_CurrFullRallyStatus, Status::PREPARE);

    // The rally sets out, fights and is over: its line goes and the hint takes the list's place.
    driver.Wait(40);
    // 268 + 40 = 308 seconds, past the 300 of gathering.
    EXPECT_EQ(line->GetCurrFullRallyStatus(), Status::MARCH);
    driver.Play("expect ProgressLabel \"Marching...*\"");
    driver.WaitFor("the rally to end", [] { return Lines().empty(); }, 900);
    driver.Play("expect RallyHintLabel\nabsent RallyInfoWarItem(Clone)");
    EXPECT_TRUE(RallyInfoMgr::Instance().GetAllRallyInfoWarItemInfoList().empty());
}

TEST_F(RallyWindow, ThePageOfARallyThatEndsGoesBackToTheEmptiedList) {
    driver.Core("NeighbourRally", {"0", "8", "0", "60"});
    Open();
    driver.Play(
        "tap RallyInfoWarItem(Clone)\nexpect TitleLabel \"Rally Details\"\nuntil WarItem/RallyInfoWarItem(Clone)");
    const Ref<UIRallyInfoWarDetailsPage> page = UIRallyInfoMain::Instance->GetWarDetailsPage();
    ASSERT_TRUE(page->GetSelection());
    // The list is watched while the details page covers it. Nothing is tapped afterwards, so the
    // page has to go back by itself.
    driver.WaitFor("the rally to end", [] { return Lines().empty(); }, 900);
    driver.Play("expect TitleLabel \"Guild War\"\nexpect RallyHintLabel\nabsent WarDetailsPage");
}

TEST_F(RallyWindow, AnAttackOnAMemberPointsLeftAndOffersNoButtons) {
    driver.Core("NeighbourRally", {"1", "-6", "-5", "300"});
    Open();
    ASSERT_EQ(Lines().size(), 1u);
    const Ref<UIRallyInfoWarItem> line = Lines()[0];
    // An attack has no rally of its own, so its line reports the ID 0.
    EXPECT_EQ(line->GetRallyID(), 0);
    EXPECT_TRUE(Part(line, "FightArrow/RightToLeft")->IsActive());
    EXPECT_FALSE(Part(line, "FightArrow/LeftToRight")->IsActive());
    driver.Play("expect \"Left > NameLabel\" \"[FHP]Ada Vale\"\nexpect \"Right > NameLabel\" \"Borin Thorne\"");
    // The second gives buttons that appear late the time to show up and fail the check.
    driver.Play("wait 1\nabsent Join\nabsent Cancle");
    EXPECT_EQ(line->GetCurrFullRallyStatus(), Status::PREPARE);
}

TEST_F(RallyWindow, ALineRefilledWithAnotherKindKeepsOneIconASideAndEmptiesWhatIsGone) {
    driver.Core("NeighbourRally", {"0", "8", "0", "300"});
    driver.Core("NeighbourRally", {"1", "-6", "-5", "300"});
    Open();
    ASSERT_EQ(Lines().size(), 2u);
    const Ref<UIRallyInfoWarItem> line = Lines()[0];
    const auto rally = line->GetCurrRallyInfoWarItemInfo();
    const auto attack = Lines()[1]->GetCurrRallyInfoWarItemInfo();
    // Each round fills the line twice after another SetUp. If a fill added its icon without
    // removing the old one, three rounds would leave 7 on a side instead of 1. The rally goes in
    // last, so the line ends as it began.
    for (int refill = 0; refill < 3; ++refill) {
        line->SetUp();
        line->SetRallyInfoWarItem(attack);
        line->SetRallyInfoWarItem(rally);
    }
    EXPECT_EQ(Part(line, "Left/Head")->ChildCount(), 1);
    EXPECT_EQ(Part(line, "Right/Head")->ChildCount(), 1);

    // A rally that the core no longer holds has no ships to show.
    const auto gone = MakeShared<RallyInfoWarItemInfo>(*rally);
    gone->m_RallyInfo->rally_id = 999;
    // The line still shows the real rally's ships at this point. The look-up for 999 finds
    // nothing, and the label must be emptied rather than keep the old count.
    line->SetRallyInfoWarItem(gone);
    EXPECT_EQ(line->GetNode()->Child<ui::Label>("ShipCountLabel")->Text(), "");
}

}  // namespace
