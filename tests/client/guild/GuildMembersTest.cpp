/*
 * Tests the guild's member page, its windows and its log: some through the real screen with taps
 * and drags, some by cloning a window's part under the host and calling it directly, some as plain
 * functions from input to output. driver.Core() changes the guild in the core, and a driver.Wait()
 * gives the news time to arrive before the result is read. GuildManager::data is a separate cache,
 * so RecvArmyGroupInfo() is called again where a test needs the new ranks in it. Changed jobs are
 * read back from SysPluginGuild, beneath both the windows and that cache.
 */
#include <string>
#include <vector>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/guild/GuildConsultant.h"
#include "client/guild/GuildManager.h"
#include "client/guild/GuildMemberManageWindow.h"
#include "client/guild/GuildOwner.h"
#include "client/guild/members/GuildMemberRows.h"
#include "client/guild/members/UI_ArmyGroup.h"
#include "client/guild/members/UI_GuildMemberData.h"
#include "client/guild/members/UI_Guild_Main_AssignArmyGroupWindow.h"
#include "client/guild/members/UI_Guild_Main_AssignChiefWindow.h"
#include "client/guild/members/UI_Guild_Main_MembersPage_New.h"
#include "client/guild/views/GuildTexts.h"
#include "client/guild/windows/UI_LeagueLogWindow.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/GuildEnums.h"
#include "platform/base/Format.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "platform/ui/scrolling/ScrollView.h"

using testing::ElementsAre;
using Single = GuildGroupExpandItem2_Single;

// The core commands name a member by his offset from this id, so 900000003 is passed as "2". The
// player himself is "-1".
constexpr int64_t kFirstNeighbour = 900'000'001;

namespace {

// Returns copies, so a list taken before a change in the core keeps the old jobs.
std::vector<GuildMemberInfo> Members() {
    std::vector<GuildMemberInfo> members;
    for (int i = 0; i < SysPluginGuild::GetGuildMemberCount(); ++i)
        members.push_back(*SysPluginGuild::GetGuildMemberDataByIndex(i));
    return members;
}

/// The first member other than the player with that job.
int64_t MemberWithJob(int job) {
    // Reads the core anew at each call, so once a member's job has changed, the same question
    // finds somebody else. Callers that need two members with one job rely on this. The result is
    // 0 when nobody fits.
    for (const GuildMemberInfo& member : Members()) {
        if (member.job == job && member.player_id != GuildManager::GetSelfPlayerID()) return member.player_id;
    }
    return 0;
}

// Turns the page's rows, which are of several types held in std::any, into short texts that can be
// compared. The pointer form of any_cast gives null for another type, so the types are tried in
// turn, and a row of none of them is left out of the result.
std::vector<std::string> Describe(const std::vector<std::any>& rows) {
    std::vector<std::string> described;
    for (const std::any& row : rows) {
        if (const auto* title = std::any_cast<GuildExpandItem_New::Data>(&row)) {
            described.push_back("rank " + std::to_string(title->titleIndex) + ": " + std::to_string(title->member));
        } else if (const auto* four = std::any_cast<GuildGroupExpandItem4::Data>(&row)) {
            // A cell with PlayerID 0 is a blank that fills up the row: one member in a row of four
            // reads "four, 3 blank".
            int blanks = 0;
            for (const auto& cell : four->data) blanks += cell.PlayerID == 0;
            described.push_back("four, " + std::to_string(blanks) + " blank");
        } else if (const auto* two = std::any_cast<GuildGroupExpandItem2::Data>(&row)) {
            // Looks at the second cell alone, as a row of two is filled from the left.
            described.push_back(two->data[1].PlayerID == 0 ? "two, 1 blank" : "two");
        }
    }
    return described;
}

class GuildMembers : public WindowTest {
protected:
    void OpenMemberTab() {
        // Each until holds the script back until the named element is there. The last one waits
        // for a member's name, so the page has its rows before a test asks for it.
        driver.Play(R"(
            tap "Main/Bottom/Menu/TableHome/Grid/Guild"
            until MainPage/GuildInfo
            tap "Tab/TabLeft > Members"
            until "GuildMember/Owner/LabelName")");
    }
    // The result is empty when the page is not open, so tests assert it before use.
    Ref<UI_Guild_Main_MembersPage_New> Page() { return UI_Guild_Main_MembersPage_New::FindOpen(); }
};

TEST(GuildMemberCommands, TheCommandsStandInPairsAndAnOddOneLeavesTheLastRowHalfEmpty) {
    // Each bit of the mask is one command, and the result lists the set bits from the lowest up:
    // 63 is 111111 and gives 0 to 5, 60 is 111100 and gives 2 to 5.
    EXPECT_THAT(Single::CommandSlots(63), ElementsAre(0, 1, 2, 3, 4, 5));
    // 62 is 111110, five commands. The count has to be even for rows of two, so a -1 is put in
    // front as the empty place.
    EXPECT_THAT(Single::CommandSlots(62), ElementsAre(-1, 1, 2, 3, 4, 5));
    EXPECT_THAT(Single::CommandSlots(60), ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(Single::CommandSlots(48), ElementsAre(4, 5));
    EXPECT_TRUE(Single::CommandSlots(0).empty());
}

TEST_F(GuildMembers, WhatAMemberMayDoToAnotherDependsOnBothJobs) {
    GuildManager::RecvArmyGroupInfo();
    const int64_t self = GuildManager::GetSelfPlayerID();
    const int64_t leader = GuildManager::data.leaderInfo->player_id;
    const int64_t officer = MemberWithJob(eGuildJob::R4), consultant = MemberWithJob(eGuildJob::Consultant_1);
    const int64_t junior = MemberWithJob(eGuildJob::R2);
    // An applicant is not in the guild, which makes him the case of a target with no job at all.
    // The test needs at least one applicant to exist.
    const int64_t outsider = SysPluginGuild::GetGuildApplicantDataByIndex(0)->player_id;
    ASSERT_NE(officer * consultant * junior, 0);
    const struct {
        int64_t target;
        // Read by bits: 60 lacks the two lowest commands, 62 gains the second one for a member of
        // lower rank, and 48 keeps just the two highest for someone outside the guild. The player
        // himself gets 0, so no command is offered.
        int mask;
    } asOfficer[] = {{self, 0}, {leader, 60}, {officer, 60}, {consultant, 60}, {junior, 62}, {outsider, 48}};
    for (const auto& c : asOfficer) EXPECT_EQ(Single::GetMemberCommand(c.target), c.mask) << c.target;

    driver.Core("GuildJob", {"-1", "1"});
    driver.Wait(1);
    // Fills the cache again, as the one from the start of the test still names the former leader.
    GuildManager::RecvArmyGroupInfo();
    for (const int64_t target : {leader, officer, consultant, junior}) EXPECT_EQ(Single::GetMemberCommand(target), 63);
    EXPECT_EQ(Single::GetMemberCommand(self), 0);
}

TEST_F(GuildMembers, TheRanksStandFromFourDownInRowsOfFourAndTwoWithBlankCells) {
    OpenMemberTab();
    std::map<int, ArmyGroup> groups;
    // Five members need two rows of four, with 3 cells blank in the second; three members need two
    // rows of two, with 1 blank. Ranks 3 and 1 are missing from the map and must still get a title
    // with the count 0.
    groups[4].guildMemberInfoList.resize(5);
    groups[2].guildMemberInfoList.resize(3);
    for (auto& [number, group] : groups) {
        // Any id but 0 will do, since 0 would make a real member look like a blank cell.
        for (GuildMemberInfo& member : group.guildMemberInfoList) member.player_id = 7;
    }
    const Ref<UI_Guild_Main_MembersPage_New> page = Page();
    ASSERT_TRUE(page);
    page->GenerateArmyGroups_(groups);
    const std::vector<std::string> rows = Describe(page->Rows());
    // Opening the page has already made rows of its own, so just the last eight, those built from
    // these groups, are compared.
    const std::vector<std::string> built(rows.end() - 8, rows.end());
    EXPECT_THAT(built, ElementsAre("rank 4: 5", "four, 0 blank", "four, 3 blank", "rank 3: 0", "rank 2: 3", "two",
                                   "two, 1 blank", "rank 1: 0"));
}

TEST_F(GuildMembers, RankFourIsRefusedWhenItIsExactlyFull) {
    driver.Core("GuildJob", {"-1", "1"});
    driver.Wait(1);
    OpenMemberTab();
    const Ref<UI_Guild_Main_MembersPage_New> page = Page();
    ASSERT_TRUE(page);
    const Ref<GuildOwner> owner = page->Find<GuildOwner>("Window/GuildOwner");
    const int64_t junior = MemberWithJob(eGuildJob::R1);
    // Goes through the whole choice again for each call: the cache is refreshed, the window is
    // opened for the same member, an option is picked and the check's code is returned. 0 means
    // that the move is allowed. Without the refresh, the last call could still count rank 4 as it
    // was before the two promotions.
    const auto choose = [&](int option) {
        GuildManager::RecvArmyGroupInfo();
        page->ShowFunctionWindow(UI_Guild_Main_MembersPage_New::GuildOwner, junior);
        owner->OnSelected(option);
        return owner->AllowedCheck();
    };
    EXPECT_TRUE(owner->OptionShown(0));
    EXPECT_EQ(choose(4), -1);
    // Rank 4 and the consultants are six of the eight that it may hold; two more fill it.
    EXPECT_EQ(choose(1), 0);
    // The two come from different ranks, so they are two different members even if the first
    // promotion has not arrived when the second is looked up. The member of rank 1 under test is
    // left as he is.
    for (const int job : {eGuildJob::R2, eGuildJob::R3}) {
        driver.Core("GuildJob", {std::to_string(MemberWithJob(job) - kFirstNeighbour), "6"});
    }
    driver.Wait(1);
    // The same choice that gave 0 above now gives a refusal's code: eight of eight is already
    // full, not just nine.
    EXPECT_EQ(choose(1), 208109001);
}

TEST_F(GuildMembers, TakingAConsultantsPostAwayAsksForRankFour) {
    driver.Core("GuildJob", {"-1", "1"});
    driver.Wait(1);
    OpenMemberTab();
    const Ref<UI_Guild_Main_MembersPage_New> page = Page();
    ASSERT_TRUE(page);
    const Ref<GuildConsultant> panel = page->Find<GuildConsultant>("Window/GuildConsultant");
    const int64_t consultant = MemberWithJob(eGuildJob::Consultant_1);
    page->ShowFunctionWindow(UI_Guild_Main_MembersPage_New::GuildConsultant, consultant);
    EXPECT_TRUE(panel->PostMarked(1));
    // The panel opens on the post that the member holds, and as nothing has been changed yet there
    // is nothing to confirm.
    EXPECT_FALSE(panel->Allowed());
    // Clicking the marked post takes the mark away. The member still needs a job, so the selection
    // falls back to rank 4 instead of to none.
    panel->OnClickUnit(1);
    EXPECT_FALSE(panel->PostMarked(1));
    EXPECT_EQ(panel->SelectedJob(), eGuildJob::R4);
    panel->OnButtonClick();
    driver.Wait(1);
    EXPECT_EQ(SysPluginGuild::GetGuildMemberData(consultant)->job, eGuildJob::R4);
}

TEST_F(GuildMembers, EachConsultantsPostCoolsDownOnItsOwn) {
    driver.Core("GuildJob", {"-1", "1"});
    driver.Wait(1);
    const int64_t first = MemberWithJob(eGuildJob::R4);
    EXPECT_TRUE(SysPluginGuild::SetGuildMemberType(first, eGuildJob::Consultant_0));
    driver.Wait(1);
    // Needs the wait above: once the first member has his post he is no longer R4, so this finds
    // another one.
    const int64_t second = MemberWithJob(eGuildJob::R4);
    // True says that the request went out, not that it was granted. The refusal shows in the job,
    // which is still R4 after the wait.
    EXPECT_TRUE(SysPluginGuild::SetGuildMemberType(second, eGuildJob::Consultant_0));
    driver.Wait(1);
    EXPECT_EQ(SysPluginGuild::GetGuildMemberData(first)->job, eGuildJob::Consultant_0);
    EXPECT_EQ(SysPluginGuild::GetGuildMemberData(second)->job, eGuildJob::R4);
    EXPECT_GT(SysPluginGuild::GetConsultantCoolDown(eGuildJob::Consultant_0), 0u);
    // The second consultant's post was not touched, so the same member can be given it at once.
    EXPECT_EQ(SysPluginGuild::GetConsultantCoolDown(eGuildJob::Consultant_2), 0u);
    EXPECT_TRUE(SysPluginGuild::SetGuildMemberType(second, eGuildJob::Consultant_2));
    driver.Wait(1);
    EXPECT_EQ(SysPluginGuild::GetGuildMemberData(second)->job, eGuildJob::Consultant_2);
}

TEST_F(GuildMembers, TheManageWindowOffersWhatTheViewersJobAllowsAndTheCoreRefusesTheRest) {
    const Ref<GuildMemberManageWindow> window = Host().guildMemberManageWindow;
    ASSERT_TRUE(window);
    // Closes the window before filling it for the next member, and reads that member's record from
    // the core anew, so that the options follow the jobs as they are now.
    const auto offered = [&](int64_t member) {
        window->Pop();
        window->SetData({.guildMemberInfo = *SysPluginGuild::GetGuildMemberData(member)});
        return window->OptionsShown();
    };
    const int64_t junior = MemberWithJob(eGuildJob::R1), second = MemberWithJob(eGuildJob::R2);
    const int64_t officer = MemberWithJob(eGuildJob::R4);
    // Change army, hand over the lead, hand over a chief's place, expel.
    using Shown = std::array<bool, 4>;
    EXPECT_EQ(offered(junior), (Shown{false, false, false, false}));
    // Goes past the window, which would not offer this, to show that the core itself refuses an
    // officer who expels another officer.
    GuildManager::KickGuildMember(officer);
    driver.Wait(1);
    EXPECT_TRUE(SysPluginGuild::GetGuildMemberData(officer));

    driver.Core("GuildJob", {"-1", "1"});
    driver.Wait(1);
    // As leader the player may do nearly everything to a member of rank 2. For the officer on the
    // next line, the change of army group is missing.
    EXPECT_EQ(offered(second), (Shown{true, true, false, true}));
    EXPECT_EQ(offered(officer), (Shown{false, true, false, true}));
    window->OnClose();
    // An answer about a member who has left changes nothing.
    driver.Core("LeaveGuild", {std::to_string(junior - kFirstNeighbour)});
    driver.Wait(1);
    // The id was taken before the member left, so the order names somebody whom the guild no
    // longer has. It must not bring him back.
    GuildManager::AssignChangeArmy(junior, 3);
    driver.Wait(1);
    EXPECT_FALSE(SysPluginGuild::GetGuildMemberData(junior));
}

TEST_F(GuildMembers, TheAssignWindowOffersTenGroupsAndRefusesTheMembersOwn) {
    const Ref<UI_Guild_Main_AssignArmyGroupWindow> window = LoadPart("UI/Guild/AssignArmyGroupWindow")
                                                                ->Clone(Host().GetNode())
                                                                ->Child<UI_Guild_Main_AssignArmyGroupWindow>(".");
    window->SetUp();
    std::map<int, ArmyGroup> groups;
    // Group numbers start at 1 and entries at 0, so this group is Entry(1). Entry(9) is group 10,
    // which the map does not have, and it has to show 0 members.
    groups[2].members = 5;
    const std::vector<std::string> names(10, "Group");
    window->SetAllArmyGroup(groups, names);
    ASSERT_EQ(window->EntryCount(), 10);
    EXPECT_EQ(window->Entry(1)->GetArmyGroup().members, 5);
    EXPECT_EQ(window->Entry(9)->GetArmyGroup().members, 0);
    std::vector<std::pair<int64_t, int64_t>> moved;
    // The callback writes to a local through a reference, so it must not be called once this test
    // has returned.
    window->RegisterOnClickAssignChangeArmy(Action<int64_t, int64_t>::Ownerless(
        [&moved](int64_t player, int64_t group) { moved.emplace_back(player, group); }));
    GuildMemberInfo member;
    member.player_id = 42;
    // The member already belongs to group 2, which makes AssignArmyGroup#2 the refused choice and
    // #3 the valid one.
    member.army_group = 2;
    window->SetMemberInfo(member);
    const Ref<Node> content = window->GetNode()->Find("Panel/Content");
    const auto light = [&window](int index) { return window->Entry(index)->Child<ui::Element>("Selected")->Alpha(); };
    window->PopUp();
    // The window opens by growing: right after PopUp() it is still smaller than full size, and
    // half a second later it has reached it.
    EXPECT_LT(content->LocalScale().x, 1);
    // Nothing is chosen yet, so this must report nothing; moved is checked below for this call and
    // the next one together.
    window->OnAssign_();
    driver.Tap("AssignArmyGroup#2");
    EXPECT_TRUE(window->Entry(1)->Selected());
    driver.Wait(0.5);
    EXPECT_FLOAT_EQ(content->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(light(1), 1);
    EXPECT_FLOAT_EQ(light(2), 0);
    // The member's own group can be selected, but assigning it is refused and leaves the window
    // open for another choice.
    window->OnAssign_();
    EXPECT_TRUE(moved.empty());
    EXPECT_TRUE(window->IsActive());
    driver.Tap("AssignArmyGroup#3");
    EXPECT_FALSE(window->Entry(1)->Selected());
    driver.Wait(0.5);
    EXPECT_FLOAT_EQ(light(1), 0);
    EXPECT_FLOAT_EQ(light(2), 1);
    window->OnAssign_();
    // One entry in all: the two refused attempts have left no trace, and the group is passed by
    // its number 3, not by its index 2.
    EXPECT_THAT(moved, ElementsAre(std::pair<int64_t, int64_t>(42, 3)));
    EXPECT_FALSE(window->GetNode()->IsActive());
}

TEST_F(GuildMembers, TheChiefWindowListsEachGroupsChiefFirstAndClosesOnTheAnswer) {
    driver.Core("GuildJob", {"-1", "1"});
    driver.Wait(1);
    const Ref<UI_Guild_Main_AssignChiefWindow> window =
        LoadPart("UI/Guild/AssignChiefWindow")->Clone(Host().GetNode())->Child<UI_Guild_Main_AssignChiefWindow>(".");
    window->SetUp();
    GuildManager::RecvArmyGroupInfo();
    std::map<int, ArmyGroup> groups;
    groups[2] = GuildManager::data.armyGroupInfoMap.at(2);
    // Makes a chief out of the group's last member. He is copied out first and then removed from
    // the list, or he would have two lines and the count below would be one too high.
    groups[2].chiefMemberInfo = groups[2].guildMemberInfoList.back();
    groups[2].guildMemberInfoList.pop_back();
    window->GenerateAllArmyGroup(groups);
    ASSERT_EQ(window->Lines().size(), groups[2].guildMemberInfoList.size() + 1);
    EXPECT_EQ(window->Lines().front()->GetGuildMemberInfo().player_id, groups[2].chiefMemberInfo->player_id);
    window->PopUp();
    int completed = 0;
    window->RegisterOnAssignChiefComplete(Action<>::Ownerless([&completed] { ++completed; }));
    // No line is ticked, so no order goes out, and the count is still 0 after the time that an
    // answer would take.
    window->OnAssign_();
    driver.Wait(1);
    EXPECT_EQ(completed, 0);
    const int64_t chosen = window->Lines().at(1)->GetGuildMemberInfo().player_id;
    // A list that fits the panel goes back to its place when a drag lets go.
    const Ref<Node> list = window->GetNode()->Find("Panel/Content/Content/Scrollview");
    const Vec3 origin = list->LocalPosition();
    driver.Drag("AssignChiefWindow > Scrollview", {0, 120});
    driver.Wait(1.5);
    EXPECT_NEAR(list->LocalPosition().y, origin.y, 0.5);
    // The group's header folds its lines away, out of the table's room, and out again.
    const Ref<ui::ScrollView> scroll = list->GetComponent<ui::ScrollView>();
    const float unfolded = scroll->ContentRect().height;
    driver.Tap("AssignChiefWindow > Table/1/Bg");
    driver.Wait(0.5);
    EXPECT_FALSE(window->Lines().front()->GetNode()->IsActiveInHierarchy());
    // Checks that the folded lines also give up their height in the scrolled content, rather than
    // just vanish and leave a gap.
    EXPECT_LT(scroll->ContentRect().height, unfolded - 40);
    driver.Tap("AssignChiefWindow > Table/1/Bg");
    driver.Wait(0.5);
    EXPECT_FLOAT_EQ(scroll->ContentRect().height, unfolded);
    driver.Tap("AssignChiefMember#2 > Check");
    ASSERT_TRUE(window->Chosen());
    EXPECT_EQ(window->Chosen()->player_id, chosen);
    driver.Wait(0.5);
    // The tick is drawn by scale, 1 when shown and 0 when hidden, so it is read after the
    // animation has had its half second.
    const auto tick = [&window](size_t line) {
        return window->Lines().at(line)->Child<Node>("Check/On")->LocalScale().x;
    };
    EXPECT_FLOAT_EQ(tick(1), 1);
    EXPECT_FLOAT_EQ(tick(0), 0);
    EXPECT_TRUE(window->Lines().at(1)->Selected());
    window->OnAssign_();
    driver.Wait(1);
    // Counts the whole test: the attempt without a choice did not complete, and this one did so
    // just once.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(window->GetNode()->IsActive());
    EXPECT_EQ(SysPluginGuild::GetGuildMemberData(chosen)->job, eGuildJob::R4);
}

TEST_F(GuildMembers, AnArmyGroupHoldsOneCardInItsChiefsPlace) {
    const Ref<UI_ArmyGroup> section =
        LoadPart("UI/Guild/ArmyGroupSection")->Clone(Host().GetNode())->Child<UI_ArmyGroup>(".");
    section->SetUp();
    const Ref<Node> empty = Node::Create("Empty"), chief = Node::Create("Chief"), member = Node::Create("Member");
    section->SetEmptyMemberInfo(empty);
    section->AddItem(member);
    // Takes the place of the empty card, so that one is no longer an item, while the member added
    // by AddItem() stays. Setting an empty card again pushes the chief out in the same way.
    section->SetChiefMemberInfo(chief);
    EXPECT_TRUE(section->IsItemExists(chief));
    EXPECT_FALSE(section->IsItemExists(empty));
    EXPECT_TRUE(section->IsItemExists(member));
    const Ref<Node> again = Node::Create("Empty again");
    section->SetEmptyMemberInfo(again);
    EXPECT_FALSE(section->IsItemExists(chief));
    EXPECT_EQ(section->ChiefPlace(), again);
    // Replaced cards are destroyed and not merely detached, which may take a frame. A Ref reads as
    // false once its node is gone.
    driver.Wait(0.1);
    EXPECT_FALSE(empty);
    EXPECT_FALSE(chief);
}

TEST_F(GuildMembers, TheTimeSinceAMemberLeftIsInTheLargestWholeUnit) {
    EXPECT_EQ(GuildManager::ConvertToLogoutTime(59), "59 s ago");
    EXPECT_EQ(GuildManager::ConvertToLogoutTime(60), "1 min ago");
    // One minute short of a day. The value is cut down and not rounded, so it stays at 23 hours
    // until 86400 seconds are reached.
    EXPECT_EQ(GuildManager::ConvertToLogoutTime(23 * 3600 + 59 * 60), "23 h ago");
    EXPECT_EQ(GuildManager::ConvertToLogoutTime(86400), "1 d ago");
    // Each language places the time in its own words: after it, before it, spaced or not.
    std::vector<std::string> written;
    for (const char* language : {"CN", "DE", "FR"}) {
        SysPlugin::Sys_SetLanguage(language);
        written.push_back(GuildManager::ConvertToLogoutTime(35 * 60));
    }
    // The language is a setting of the whole process, and the other tests expect English texts.
    SysPlugin::Sys_SetLanguage("EN");
    EXPECT_THAT(written, testing::ElementsAre("35分钟前", "vor 35 Min.", "il y a 35 min"));
}

TEST_F(GuildMembers, TheTimeSinceLeavingIsInTheLargestWholeUnitWrittenBeforeIt) {
    // Unlike ConvertToLogoutTime(), this has no seconds: 0 to 59 all read "<1 min". Larger values
    // are cut down, so 90 minutes are "1h" and 25 hours "1d".
    const struct {
        uint32_t seconds;
        std::string_view text;
    } cases[] = {{0, "<1 min"},     {59, "<1 min"},   {60, "1 min"}, {90 * 60, "1h"}, {23 * 3600 + 59 * 60, "23h"},
                 {24 * 3600, "1d"}, {25 * 3600, "1d"}};
    for (const auto& c : cases) EXPECT_EQ(GuildTimeSince(c.seconds), c.text) << c.seconds;
}

TEST(GuildLeagueLog, AValueOfHexadecimalBytesIsReadOnlyWhenEveryPairIsSound) {
    const struct {
        // 41 64 61 are the letters of "Ada". In 41004200 the zero bytes are dropped, which leaves
        // "AB". An odd length, as in "416", or one bad pair, as in "41ZZ", makes the whole result
        // empty instead of giving the part that could be read.
        std::string_view text, decoded;
    } cases[] = {{"416461", "Ada"}, {"41004200", "AB"}, {"", ""}, {"416", ""}, {"41ZZ", ""}, {"-1", ""}};
    for (const auto& c : cases) EXPECT_EQ(UI_LeagueLogContent::DecodeByteText(c.text), c.decoded) << c.text;
}

TEST_F(GuildMembers, ALogLineNamesItsSubjectAsPlainTextAndIsSortedNewestFirst) {
    const LeagueLogData joined{.m_ID = 2, .m_NameID = 516000002, .m_ValueType1 = 1};
    // "[ff0000]X" as bytes: another player's markup is shown as written.
    EXPECT_EQ(UI_LeagueLogContent::GetContent(joined, "5B666630303030305D58"),
              GuildTexts::Plain("[ff00000]X") + " joined the guild.");
    EXPECT_EQ(UI_LeagueLogContent::GetContent(joined, ""), " joined the guild.");

    const Ref<UI_LeagueLogWindow> window =
        LoadPart("UI/Guild/LeagueLogWindow")->Clone(Host().GetNode())->Child<UI_LeagueLogWindow>(".");
    window->GetNode()->SetActive(true);
    window->SetUp();
    std::vector<ChatInfo> lines(8);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Gives eight different times out of order: 37 leaves 5 when divided by 8, so they run
        // 100, 105, 102, 107, 104, 101, 106, 103. A log that kept the order of arrival would fail
        // the check below.
        lines[i].time = static_cast<uint32_t>(100 + (i * 37) % 8);
        lines[i].message = "999,0,41";
    }
    window->AddLogDataArray(lines, false);
    EXPECT_FALSE(window->Draggable());
    // True adds to the lines already there. Eight lines fit the window and a ninth makes it
    // draggable; if the one line had replaced the others, it would not be.
    window->AddLogDataArray({lines.front()}, true);
    EXPECT_TRUE(window->Draggable());
    // The added line repeats the time 100, so equal times may stand side by side and the check is
    // for "not older", not for "newer".
    for (size_t i = 1; i < window->Entries().size(); ++i)
        EXPECT_GE(window->Entries()[i - 1].time, window->Entries()[i].time);
    driver.Wait(0.5);
}

// Ten rows serve a log of any length: each is named and filled for the entry it is placed at, and a place past the
// list's end keeps its row with nothing drawn.
TEST_F(GuildMembers, TenRowsServeALongLogNewestFirst) {
    const Ref<UI_LeagueLogWindow> window =
        LoadPart("UI/Guild/LeagueLogWindow")->Clone(Host().GetNode())->Child<UI_LeagueLogWindow>(".");
    window->GetNode()->SetActive(true);
    window->SetUp();
    ASSERT_EQ(window->Rows().size(), static_cast<size_t>(UI_LeagueLogWindow::MAX_WRAP_COUNT));
    std::vector<ChatInfo> lines(25);
    for (size_t i = 0; i < lines.size(); ++i) {
        // The times fall as i grows, so the lines are already newest first and line i ends up at
        // place i.
        lines[i].time = static_cast<uint32_t>(1000 - i);
        // "Ada" and a number, as hexadecimal bytes.
        lines[i].message = fmt::format("2,0,416461{:02X}", 0x30 + i % 10);
    }
    window->AddLogDataArray(lines, false);
    driver.Wait(0.1);
    // A row is named by its place with the sign turned round, as the list runs downwards: place 3
    // is the row "-3", and place 0 is "0".
    const auto shown = [&](int at) {
        for (const Ref<UI_LeagueLogContent>& row : window->Rows()) {
            if (row->GetNode()->Name() == std::to_string(-at))
                return row->Child<ui::Label>("ContentLabel")->PlainText();
        }
        return std::string("no row");
    };
    EXPECT_EQ(shown(0), "Ada0 joined the guild.");
    EXPECT_EQ(shown(3), "Ada3 joined the guild.");
    EXPECT_EQ(shown(UI_LeagueLogWindow::MAX_WRAP_COUNT + 2), "no row") << "only the rows near the view are placed";

    const Ref<UI_LeagueLogContent> row = window->Rows().front();
    // With 25 lines the places run from 0 to 24, so -25 is the first one past the end. The row
    // itself stays active and just its label is hidden.
    window->OnUpdateContent(row->GetNode(), 0, -25);
    EXPECT_TRUE(row->GetNode()->IsActive());
    EXPECT_FALSE(row->Child("ContentLabel")->IsActive()) << "past the end nothing is drawn";
    // The same row at the last valid place has to bring its label back, so hiding it must not be
    // for good.
    window->OnUpdateContent(row->GetNode(), 0, -24);
    EXPECT_TRUE(row->Child("ContentLabel")->IsActive());
    EXPECT_EQ(row->GetNode()->Name(), "-24");
    EXPECT_EQ(row->Child<ui::Label>("ContentLabel")->PlainText(), "Ada4 joined the guild.");
    driver.Wait(0.5);
}

// A member's going and the members page drawn again for it leave another part's wait standing, as an upgrade's.
TEST_F(GuildMembers, AMembersGoingRedrawsThePageAndLeavesAnothersWaitStanding) {
    // The page has to be open, since it is the redrawing after the member's going that could end a
    // wait it does not own.
    OpenMemberTab();
    ASSERT_TRUE(Page());
    TimeoutManager& veil = TimeoutManager::Instance();
    // Stands for a wait that some other part of the client has started; the veil stays up for as
    // long as one such wait is running.
    TimeoutManager::Waits another;
    another.Start(true);
    driver.Core("LeaveGuild", {std::to_string(MemberWithJob(eGuildJob::R2) - kFirstNeighbour)});
    driver.Wait(0.5);
    EXPECT_TRUE(veil.isCountdown);
    another.End();
    // Also shows that the redrawing left no wait of its own behind, which would keep the veil up
    // after this one has ended.
    EXPECT_FALSE(veil.isCountdown);
}

// Another guild's info, asked for by the map without a veil or by a profile under one, ends no wait but the
// profile's own: another part's stands, as an upgrade's.
TEST_F(GuildMembers, AnotherGuildsInfoEndsNoWaitButItsOwn) {
    // The search is here to find a guild other than the player's own; its result is what
    // GetSearchGuildDataByIndex() reads after the wait.
    GuildManager::NewSearchGuilds("crimson", 0);
    driver.Wait(1);
    const Maybe<GuildInfo> other = SysPluginGuild::GetSearchGuildDataByIndex(0);
    ASSERT_TRUE(other);
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits another;
    another.Start(true);
    GuildManager::QueryGuildInfo(static_cast<int>(other->guild_id));
    driver.Wait(0.5);
    EXPECT_TRUE(veil.isCountdown);
    another.End();
    // An ASSERT because the rest depends on it: with a veil still up from the first part, the next
    // check would pass without the query having raised one.
    ASSERT_FALSE(veil.isCountdown);

    // With true the query raises a veil at once, before any answer, and the answer that comes
    // within the half second takes it away again.
    GuildManager::QueryGuildInfo(static_cast<int>(other->guild_id), true);
    EXPECT_TRUE(veil.isCountdown);
    driver.Wait(0.5);
    EXPECT_FALSE(veil.isCountdown);
}

}  // namespace
