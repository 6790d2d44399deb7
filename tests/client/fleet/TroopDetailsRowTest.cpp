/*
 * Checks how a reinforcement row follows a march until it arrives, and which quit notices it takes
 * for its own. The arrival clock is tested alone first, then inside a row, where it drives the
 * hint label, the move state and the button that calls the troop home. OwnTroop builds the data
 * for both row tests, and the rally test overwrites the parts that make it a reinforcement. Time
 * passes through the driver, so the counts depend on whole seconds.
 */
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/fleet/reinforce/ReinforceInfoTimeCtrl.h"
#include "client/fleet/troops/details/UITroopDetailsExpandItem.h"
#include "client/hud/MainUIMgr.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/FreeGoState.h"
#include "platform/ui/Label.h"

namespace {

using UseIn = TroopDetailsEnums::ExpandItemUseIn;
using Show = ReinforceInfoEnums::ReinforceShow;
using Status = ReinforceInfoEnums::ReinforceStatus;

/// A member row on its own, as the reinforcement window makes one for the player's troop.
class TroopDetailsRow : public WindowTest {
protected:
    Ref<UITroopDetailsExpandItem> MakeRow() {
        const Ref<Node> node =
            LoadPart("UI/TroopDetails/TroopDetailsExpandItem")->Clone(MainUIMgr::instance->GetNode());
        const Ref<UITroopDetailsExpandItem> row = node->Child<UITroopDetailsExpandItem>(".");
        row->SetUpExpandItem();
        return row;
    }
    // The march ID is 2^40 + 5, which does not fit in 32 bits, so a cut anywhere on its way to the
    // recall callback would show. State and time go both into the group and into its clock, which
    // counts by itself.
    static TroopDetailsGroup OwnTroop(int moveState, int moveTime) {
        TroopDetailsGroup group;
        group.m_ID = 3;
        group.m_PlayerID = SysPluginPlayer::GetUserID();
        group.m_PlayerName = "Commander2001";
        group.m_MovObjID = (int64_t{1} << 40) + 5;
        group.m_MoveState = moveState;
        group.m_MoveTime = moveTime;
        group.m_ExpandItemUseIn = UseIn::NORMAL_REINFORCE;
        group.m_ReinforceShow = Show::NORMAL;
        group.m_ReinforceInfoTimeCtrl = ReinforceInfoTimeCtrl::Make();
        group.m_ReinforceInfoTimeCtrl->SetMoveStateAndTime(moveState, moveTime);
        return group;
    }
};

TEST_F(TroopDetailsRow, AnArrivalCountsDownATickASecondAndEndsAtZero) {
    const Shared<ReinforceInfoTimeCtrl> clock = ReinforceInfoTimeCtrl::Make();
    clock->SetMoveStateAndTime(FreeGoState::GO_SUPPORT, 10);
    clock->DetectSelectReinforceStatus();
    driver.Frames(2);
    // The first entry is taken before any full second has passed, so seen.at(n) holds the state
    // after n seconds: at(8) shows 10 - 8 = 2 left. Eleven waits make twelve entries, and the last
    // one lies a second past zero.
    std::vector<std::pair<Status, uint32_t>> seen{{clock->GetSelectReinforceStatus(), clock->GetRemainTime()}};
    for (int second = 0; second < 11; ++second) {
        driver.Wait(1);
        seen.emplace_back(clock->GetSelectReinforceStatus(), clock->GetRemainTime());
    }
    EXPECT_EQ(seen.front(), std::pair(Status::MARCH, 10u));
    EXPECT_EQ(seen.at(8), std::pair(Status::MARCH, 2u));
    EXPECT_EQ(seen.at(9), std::pair(Status::ARRIVED, 1u)) << "there with one second left";
    EXPECT_EQ(seen.at(10), std::pair(Status::ARRIVED, 0u));
    EXPECT_EQ(seen.back(), std::pair(Status::ARRIVED, 0u)) << "no tick after the last";

    // A march with no time left has arrived at the first look, without a tick.
    const Shared<ReinforceInfoTimeCtrl> late = ReinforceInfoTimeCtrl::Make();
    late->SetMoveStateAndTime(FreeGoState::GO_SUPPORT, 0);
    late->DetectSelectReinforceStatus();
    driver.Frames(2);
    EXPECT_EQ(late->GetSelectReinforceStatus(), Status::ARRIVED);
    EXPECT_EQ(late->GetRemainTime(), 0u);
}

TEST_F(TroopDetailsRow, TheOwnTroopArrivesAndIsCalledHomeByItsWholeMarchId) {
    // The march is timed in whole server seconds: begin just after one turns, so no second ends before the first look.
    for (const uint32_t start = SysPlugin::GetServerTime(); SysPlugin::GetServerTime() == start;) driver.Frames(1);
    const Ref<UITroopDetailsExpandItem> row = MakeRow();
    row->SetExpandItemUseIn(UseIn::NORMAL_REINFORCE);
    row->SetTroopDetailsGroup(OwnTroop(FreeGoState::GO_SUPPORT, 3));
    // Static because the ownerless callback captures nothing and can still reach it. It outlives
    // the test, so it is emptied before use in case the test runs again in the same process.
    static std::vector<std::pair<int64_t, int>> recalled;
    recalled.clear();
    row->RegisterOnRefreshTroopMineCallback(
        Action<int64_t, int>::Ownerless([](int64_t march, int team) { recalled.emplace_back(march, team); }));
    driver.Frames(3);
    const Ref<ui::Label> state = row->Child<ui::Label>("ArriveHintLabel");
    EXPECT_EQ(state->Text(), "Marching 00:00:03");
    EXPECT_FALSE(row->Child("BackBtn")->IsActive()) << "a troop on its way cannot be called back from here";

    // Five seconds for a march of three leave room for the last tick and for the row to redraw.
    driver.Wait(5);
    EXPECT_EQ(state->Text(), "Arrived");
    EXPECT_EQ(row->GetData()->m_MoveState, FreeGoState::IN_SUPPORT);
    ASSERT_TRUE(row->Child("BackBtn")->IsActive());
    driver.Tap("BackBtn(Clone)");
    EXPECT_THAT(recalled, testing::ElementsAre(std::pair((int64_t{1} << 40) + 5, 3)));
}

TEST_F(TroopDetailsRow, OnlyTheKickedMembersQuitIsTakenForTheAnswer) {
    const Ref<UITroopDetailsExpandItem> row = MakeRow();
    TroopDetailsGroup group = OwnTroop(0, 0);
    group.m_ID = 7;
    group.m_PlayerID = 42;
    group.m_ExpandItemUseIn = UseIn::RALLY;
    group.m_ReinforceShow = Show::NULL_;
    // A rally row gets no clock here, so its data must do without one.
    group.m_ReinforceInfoTimeCtrl = nullptr;
    row->SetTroopDetailsGroup(group);
    struct Case {
        int64_t rally, player;
        bool removed;
    };
    // The first two cases each miss on one number, the rally or the player, and both must match
    // for a removal. The match comes last because all three share one row, and a flag set earlier
    // would spoil the cases after it.
    for (const Case& c : {Case{8, 42, false}, Case{7, 43, false}, Case{7, 42, true}}) {
        row->RefreshOverrideAllDataChange(c.rally, c.player);
        EXPECT_EQ(row->GetData()->m_IsRemove, c.removed) << c.rally << ", " << c.player;
    }
}

}  // namespace
