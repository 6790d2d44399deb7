#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/galaxy/territory/GalaxyGuildAreaGridPlane.h"
#include "client/guild/AllianceInfoWindow.h"
#include "client/guild/GuildGiftMgr.h"
#include "client/guild/GuildManager.h"
#include "client/guild/core/PageManager.h"
#include "client/guild/members/GuildMemberRows.h"
#include "client/guild/views/UI_StatementWindow.h"
#include "client/guild/windows/GuildNameRules.h"
#include "client/guild/windows/UIGuildGiftMainPage.h"
#include "client/guild/windows/UIGuildList.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/scrolling/ScrollView.h"

using testing::ElementsAre;
using Kind = GuildNameRules::Kind;

namespace {

std::vector<std::string> steps;

PageData Page(const std::string& name) {
    return PageData(Action<>::Ownerless([name] { steps.push_back("enter " + name); }),
                    Action<>::Ownerless([name] { steps.push_back("leave " + name); }));
}

TEST(GuildPages, OnlyTheOldTopLeavesAndTheNewTopEnters) {
    PageManager pages;
    EXPECT_FALSE(pages.BackPrevPage());
    EXPECT_EQ(pages.GetCurrentPageIndex(), -1);
    for (const char* name : {"a", "b", "c", "d"}) pages.ShowNextPage(Page(name));
    steps.clear();
    pages.BackTo(1);
    EXPECT_THAT(steps, ElementsAre("leave d", "enter b"));
    EXPECT_EQ(pages.GetPageListCount(), 2);
    steps.clear();
    EXPECT_TRUE(pages.BackPrevPage());
    EXPECT_FALSE(pages.BackPrevPage());
    EXPECT_THAT(steps, ElementsAre("leave b", "enter a"));
    steps.clear();
    pages.InitPage(Page("e"));
    pages.ResetPageList();
    EXPECT_THAT(steps, ElementsAre("enter e"));
    EXPECT_EQ(pages.GetCurrentPageIndex(), -1);
}

TEST(GuildNames, TheLettersOfEveryLanguageDigitsTwelveSignsAndSpacesInsideANamePass) {
    const struct {
        Kind kind;
        std::string before;
        char32_t typed;
        bool accepted;
    } cases[] = {
        {Kind::GuildShortName, "AB", U'?', false},
        {Kind::GuildShortName, "AB", U'[', false},
        {Kind::GuildShortName, "AB", U'&', true},
        {Kind::GuildShortName, "A", U' ', false},
        {Kind::GuildName, "", U' ', false},
        {Kind::GuildName, "Ab ", U' ', false},
        {Kind::GuildName, "Ab", U' ', true},
        {Kind::GuildName, std::string(19, 'a'), U' ', false},
        {Kind::GuildName, "Ab", U'é', true},
        {Kind::GuildName, "Ab", U'\n', false},
        {Kind::GuildName, "銀河", U'艦', true},
        {Kind::GuildShortName, "K", U'Ö', true},
        {Kind::GuildName, "Ab", U'\u2007', false},
        {Kind::GuildName, "Ab", U'\u200B', false},
        {Kind::GuildName, "Ab", U'\U0001F680', false},
        // A tag holds four bytes, and Ö takes two.
        {Kind::GuildShortName, "KÖL", U'N', false},
    };
    for (const auto& c : cases) {
        const int limit = c.kind == Kind::GuildName ? 20 : 4;
        EXPECT_EQ(GuildNameRules::Accepts(c.kind, c.before, c.typed, limit), c.accepted) << c.before;
    }
    EXPECT_TRUE(GuildNameRules::IsAllowed(Kind::GuildName, "Iron Wolves", 20));
    EXPECT_FALSE(GuildNameRules::IsAllowed(Kind::GuildName, "[ff0000]Wolves", 20));
    EXPECT_FALSE(GuildNameRules::IsAllowed(Kind::GuildShortName, "ABCDE", 4));
}

// The counter counts the room that the text takes in a record of 20 bytes (4 for a tag), which is what the limit beside
// it holds: a letter from A to Z, a digit or a sign takes one, any other letter two or three, as the rule says.
TEST(GuildNames, TheCounterCountsTheRoomThatTheLimitHolds) {
    const struct {
        std::string text;
        int room;
    } cases[] = {
        {"", 0},
        {"Iron Wolves", 11},
        {"ŞAR#", 5},                 // Ş takes two
        {"Yıldız Şövalyeleri", 22},  // eighteen letters, four of them beyond A to Z
        {"Волки", 10},
        {"狼群", 6},
    };
    for (const auto& c : cases) EXPECT_EQ(GuildNameRules::Room(c.text), c.room) << c.text;
}

TEST(GuildGifts, TheBoxThatEndsLaterComesFirst) {
    const GuildGiftBoxInfo early{.m_EndTime = 100}, late{.m_EndTime = 200};
    EXPECT_EQ(early.CompareTo(late), 1);
    EXPECT_EQ(late.CompareTo(early), -1);
    EXPECT_EQ(early.CompareTo(early), 0);
}

class GuildWindows : public WindowTest {
protected:
    /// The guild's settings, opened by its leader, who holds credits enough for a new name or tag.
    void OpenSettingsAsLeader() {
        driver.Core("GuildJob", {"-1", "1"});
        driver.Core("Give", {"10", "5000"});
        driver.Play(R"(
            tap "Main/Bottom/Menu/TableHome/Grid/Guild"
            until MainPage/GuildInfo
            tap "Tab/TabLeft > Settings")");
    }

    /// The ids of the first two guilds that a search finds, or none.
    std::optional<std::pair<int, int>> TwoGuildsFound() {
        GuildManager::NewSearchGuilds("", 0);
        driver.Wait(1);
        const Maybe<GuildInfo> first = SysPluginGuild::GetSearchGuildDataByIndex(0);
        const Maybe<GuildInfo> second = SysPluginGuild::GetSearchGuildDataByIndex(1);
        if (!first || !second) return std::nullopt;
        return std::pair{static_cast<int>(first->guild_id), static_cast<int>(second->guild_id)};
    }
};

TEST_F(GuildWindows, TheBigGiftRisesEveryTenGiftLevelsUpToATenthOfTheReactor) {
    EXPECT_EQ(UIGuildGiftMainPage::GiftLvToTreasureLv(1), 1);
    EXPECT_EQ(UIGuildGiftMainPage::GiftLvToTreasureLv(25), 3);
    EXPECT_EQ(UIGuildGiftMainPage::GiftLvToTreasureLv(60), 5);
}

TEST_F(GuildWindows, AGuildThatHasPassedNoLevelIsAtTheFirstWithItsOwnExperience) {
    GuildGiftMgr gifts;
    gifts.DetectGuildGiftExpAndBattery();
    int level = 0, experience = 0, most = 0;
    gifts.GetGuildGiftExp(level, experience, most);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(most, 500);
    EXPECT_LT(experience, most);
    EXPECT_EQ(gifts.GetGuildGiftBoxCount(), 0);
    gifts.DetectGuildGiftBoxList();
    EXPECT_EQ(gifts.GetGuildGiftBoxCount(), 3);
    EXPECT_FALSE(gifts.GetGuildGiftBoxInfoByIndex(-1));
    EXPECT_FALSE(gifts.GetGuildGiftBoxInfoByIndex(3));
}

TEST_F(GuildWindows, AnotherGuildsGroupsAreListedFromTheOfficersDownInRowsOfFourAndTwo) {
    const Ref<Node> node = Node::Create("Members");
    const Ref<UI_Guild_Other_MembersPage> page = node->AddComponent<UI_Guild_Other_MembersPage>();
    std::map<int, ArmyGroup> groups;
    groups[4].guildMemberInfoList.resize(7);
    groups[1].guildMemberInfoList.resize(3);
    for (GuildMemberInfo& member : groups[4].guildMemberInfoList) member.player_id = 7;
    page->GenerateArmyGroups_(groups);
    std::vector<std::string> rows;
    for (const std::any& row : page->Rows()) {
        if (const auto* title = std::any_cast<GuildExpandItem_New::Data>(&row)) {
            rows.push_back("group " + std::to_string(title->titleIndex) + ": " + std::to_string(title->member));
        } else if (const auto* four = std::any_cast<GuildGroupExpandItem4::Data>(&row)) {
            rows.push_back(four->data[3].PlayerID == 0 ? "four with a blank" : "four");
        } else {
            rows.push_back("two");
        }
    }
    EXPECT_THAT(rows, ElementsAre("group 4: 7", "four", "four with a blank", "group 3: 0", "group 2: 0", "group 1: 3",
                                  "two", "two"));
}

// Another guild's members, asked for and drawn under the veil, end their own wait and leave another part's standing,
// as an upgrade's.
TEST_F(GuildWindows, AnotherGuildsMembersEndNoWaitButTheirOwn) {
    GuildManager::NewSearchGuilds("crimson", 0);
    driver.Wait(1);
    const Maybe<GuildInfo> other = SysPluginGuild::GetSearchGuildDataByIndex(0);
    ASSERT_TRUE(other);
    Host().SetAllianceInfoWindow(static_cast<int>(other->guild_id));
    driver.Wait(1);
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits another;
    another.Start(true);
    Host().allianceInfoWindow->OnAllianceMembersClick();
    driver.Wait(1);
    EXPECT_TRUE(veil.isCountdown);
    another.End();
    EXPECT_FALSE(veil.isCountdown);
}

// Another guild's info asked under the veil, as a lord's page asks after the lord's guild, keeps its veil until its own
// answer: not the late answer of an ask whose veil ran out, nor the answer to the map's unveiled ask, which ended the
// waits of every veiled ask.
TEST_F(GuildWindows, AnotherGuildsInfoKeepsTheVeilUntilItsOwnAnswer) {
    const std::optional<std::pair<int, int>> guilds = TwoGuildsFound();
    ASSERT_TRUE(guilds);
    const int a = guilds->first, b = guilds->second;
    TimeoutManager& veil = TimeoutManager::Instance();

    driver.Core("DelayNextInquiry", {"5"});
    GuildManager::QueryGuildInfo(a, true);
    driver.Wait(4);
    ASSERT_FALSE(veil.isCountdown) << "the veil ran out";
    driver.Core("DelayNextInquiry", {"8"});
    GuildManager::QueryGuildInfo(b, true);
    driver.Wait(1.5);
    EXPECT_TRUE(veil.isCountdown) << "the late answer ended the wait of the ask sent since";
    driver.Wait(10);
    EXPECT_FALSE(veil.isCountdown);

    driver.Core("DelayNextInquiry", {"2"});
    GuildManager::QueryGuildInfo(a, true);
    GuildManager::QueryGuildInfo(b);
    driver.Wait(1);
    EXPECT_TRUE(veil.isCountdown) << "the unveiled ask's answer ended the veiled one's wait";
    driver.Wait(2);
    EXPECT_FALSE(veil.isCountdown);
}

// An ask whose answer the lost connection took is forgotten: the same guild asked again once signed in keeps its veil
// until that ask's own answer, which takes it away; and the answer to another guild asked first ends only its own ask,
// not the one after it whose guild the lost ask had asked for.
TEST_F(GuildWindows, AGuildAskedAgainAfterALostConnectionHasItsVeilTakenByItsAnswer) {
    const std::optional<std::pair<int, int>> guilds = TwoGuildsFound();
    ASSERT_TRUE(guilds);
    const int a = guilds->first, b = guilds->second;
    TimeoutManager& veil = TimeoutManager::Instance();
    const auto askAndLose = [&] {
        driver.Core("DelayNextInquiry", {"5"});
        GuildManager::QueryGuildInfo(a, true);
        driver.Wait(0.5);
        driver.Core("DropConnection");
        driver.WaitFor("the sign-in", [] { return SysPlugin::instance->IsDataComplete(); });
        driver.WaitFor("the sign-in's veil to go", [&] { return !veil.isCountdown; });
    };

    askAndLose();
    driver.Core("DelayNextInquiry", {"1"});
    GuildManager::QueryGuildInfo(a, true);
    driver.Wait(0.5);
    EXPECT_TRUE(veil.isCountdown);
    driver.Wait(1);
    EXPECT_FALSE(veil.isCountdown) << "the answer ended the wait of the ask that the connection took";

    askAndLose();
    driver.Core("DelayNextInquiry", {"1"});
    GuildManager::QueryGuildInfo(b, true);
    driver.Core("DelayNextInquiry", {"2"});
    GuildManager::QueryGuildInfo(a, true);
    driver.Wait(1.5);
    EXPECT_TRUE(veil.isCountdown) << "the first answer ended the wait of the ask after it";
    driver.Wait(1);
    EXPECT_FALSE(veil.isCountdown);
}

TEST_F(GuildWindows, TheDeclarationEditorStopsAt500AndRefusesTheSameText) {
    const Ref<UI_StatementWindow> editor =
        LoadPart("UI/Guild/StatementWindow")->Clone(Host().GetNode())->Child<UI_StatementWindow>(".");
    editor->SetUp();
    editor->InitObj(UI_StatementWindow::StatementType::Inside);
    driver.Play("wait 0.5\n expect StatementWindow/Content/WindowFrame");
    const Ref<ui::TextInput> input = editor->Find<ui::TextInput>("Content/EditMsgObj/DeclarationInput/InputCollider");
    const std::string stored = input->Value();
    EXPECT_FALSE(stored.empty());
    input->SetValue(std::string(600, 'x'));
    EXPECT_EQ(input->Value().size(), 500u);
    EXPECT_EQ(editor->CountText(), "500 / 500");
    input->SetValue(stored);
    driver.Tap("StatementWindow > Btn_Enter");
    driver.Play("expect \"Nothing has changed.\"\n expect StatementWindow/Content/WindowFrame");
}

// The hall's management page sits beside its tab column and under its title bar; the shade of each dialog that it
// opens still dims all of the screen, the tab column and the title bar included.
TEST_F(GuildWindows, TheHallsManagementDialogsDimTheWholeScreen) {
    driver.Core("GuildJob", {"-1", "1"});
    driver.Play(R"(
        tap "Main/Bottom/Menu/TableHome/Grid/Guild"
        until MainPage/GuildInfo
        tap "Tab/TabLeft > Settings"
        tap GuildHallBtn
        until MainInfo/GuildDetail/GuildInfo
        tap "TabRight > Fleet#3"
        until "MemberSetting > TitleLabel")");
    const Ref<Node> tabs = driver.Expect("TabRight/Content");
    const Ref<Node> root = tabs->Parent()->Parent();
    const Ref<Node> title = root->Child("Top03");
    const struct {
        const char* button;
        std::string window;
    } dialogs[] = {
        {"LogsBtn", "LeagueLogWindow"}, {"InsideStatementBtn", "StatementWindow"}, {"Guild Name", "InfoChangeWindow"}};
    for (const auto& dialog : dialogs) {
        driver.Tap(dialog.button);
        driver.Play("wait 0.5");
        const Rect shade = ui::BoundsOf(driver.Expect(dialog.window + "/Bg"), root);
        for (const Ref<Node>& bright : {tabs, title}) {
            const Rect part = ui::BoundsOf(bright, root);
            EXPECT_TRUE(shade.Contains(part.Min()) && shade.Contains(part.Max() - Vec2{1, 1}))
                << dialog.window << " leaves " << bright->Name() << " bright";
        }
        driver.Tap(dialog.window + " > CloseButton");
        driver.Play("wait 0.5");
    }
}

// The technology tree's five rows stand whole inside its view, on a wide screen as on the narrow one.
TEST_F(GuildWindows, TheTechnologyTreeShowsItsRowsWhole) {
    driver.Core("GuildFeatures");
    for (const auto [width, height] : {std::pair{1136, 640}, std::pair{2400, 1080}}) {
        driver.Size(width, height);
        driver.Play(R"(
            tap "Main/Bottom/Menu/TableHome/Grid/Guild"
            until MainPage/GuildInfo
            tap Btns/TechnologyBtn/Btn
            until Process/ProgressLabel
            wait 1)");
        const Ref<ui::ScrollView> view = driver.Expect("GuildTechTreePage/Scroll View")->GetComponent<ui::ScrollView>();
        ASSERT_TRUE(view);
        const Rect shown = view->ViewRect();
        int cells = 0;
        for (const Ref<Node>& cell : view->GetNode()->FindDescendant("Tech_Tree_Grid")->Children()) {
            const Ref<Node> outline = cell->FindDescendant("Outline");
            if (!outline || !outline->IsActiveInHierarchy()) continue;
            ++cells;
            const Rect card = ui::BoundsOf(outline, view->GetNode());
            EXPECT_GE(card.y, shown.y) << width << " x " << height << ": " << cell->Path() << " is cut at its foot";
            EXPECT_LE(card.YMax(), shown.YMax())
                << width << " x " << height << ": " << cell->Path() << " is cut at its head";
        }
        EXPECT_GE(cells, 15);
        driver.Play("leave");
    }
}

// Each guild's language reads at a size one can read in the guild list, "All languages" too.
TEST_F(GuildWindows, TheGuildListsLanguagesAreNotSqueezed) {
    driver.Play(R"(
        tap "Main/Bottom/Menu/TableHome/Grid/Guild"
        until MainPage/GuildInfo
        tap "Tab/TabLeft > Settings"
        tap "Guild List"
        until "Top04 > Label_Title" "Guild List"
        wait 1)");
    int all = 0;
    for (const Ref<ui::Label>& label : driver.Expect("GuildInfoScrollView")->FindAllInChildren<ui::Label>()) {
        if (label->GetNode()->Name() != "LanguageLabel" || label->Text().empty()) continue;
        all += label->Text() == "All languages";
        EXPECT_GE(label->ShownFontSize(), 14) << label->Text() << " is squeezed";
        EXPECT_LE(label->LineCount(), 2) << label->Text();
    }
    EXPECT_GE(all, 1);
}

// What an applicant wrote reads whole, and at a size one can read, beside the applicant's figures.
TEST_F(GuildWindows, AnApplicantsNoteReadsWhole) {
    driver.Core("GuildJob", {"-1", "1"});
    driver.Core("Applicant", {"I play every day and always answer calls for help."});
    driver.Play(R"(
        tap "Main/Bottom/Menu/TableHome/Grid/Guild"
        until MainPage/GuildInfo
        tap "Tab/TabLeft > Settings"
        tap Applications
        until "Application > Table"
        wait 1)");
    const Ref<ui::Label> note =
        driver.Expect("I play every day and always answer calls for help.")->GetComponent<ui::Label>();
    ASSERT_TRUE(note);
    EXPECT_FALSE(note->IsCut());
    EXPECT_GE(note->ShownFontSize(), 14);
}

TEST_F(GuildWindows, ARefusedRenameLeavesTheNameAsItWasAndAnAcceptedOneShowsIt) {
    OpenSettingsAsLeader();
    driver.Play(R"(
        tap "Guild Information"
        until "Top04 > Label_Title" "Guild Information"
        expect Name/Label "Farhold Pioneers"
        tap Name/Btn
        type "Iron Wolves"
        tap ConfirmBtn
        until YesButton
        core RefuseNext
        tap YesButton
        wait 1
        expect Name/Label "Farhold Pioneers"
        expect InputWindow/WindowFrame
        tap ConfirmBtn
        until YesButton
        tap YesButton
        wait 1
        absent InputWindow/WindowFrame
        expect Name/Label "Iron Wolves")");
}

// A tag of three kana takes nine places of the four that the record holds, and the counter reads so: the mark beside
// it is the red cross, not the green check, and the refusal says why, where it said that only
// letters and digits may be used. A tag that fits takes the check back.
TEST_F(GuildWindows, ANewTagThatHasNoRoomForItsLettersIsMarkedAndRefusedWithTheReason) {
    OpenSettingsAsLeader();
    driver.Play(R"(
        tap GuildHallBtn
        until MainInfo/GuildDetail/GuildInfo
        tap "TabRight > Fleet#3"
        until "MemberSetting > TitleLabel"
        tap "Guild Tag"
        until InfoChangeWindow/Content/WindowFrame
        tap "NameInput > Input"
        type "ギルド"
        expect "InfoChangeWindow > 9/4"
        expect "InfoChangeWindow > NameInput/RejectIcon"
        absent "InfoChangeWindow > NameInput/CheckIcon"
        tap "InfoChangeWindow > EnterBtn"
        expect "That does not fit: this field holds 4 letters from A to Z*"
        expect InfoChangeWindow/Content/WindowFrame
        tap "NameInput > Input"
        key ctrl+a
        type "IRW"
        expect "InfoChangeWindow > NameInput/CheckIcon"
        absent "InfoChangeWindow > NameInput/RejectIcon")");
}

TEST_F(GuildWindows, AFoundingSearchKeepsItsFirstSixGuildsInTheirPlaces) {
    FlowMgr::instance->ShowScene<UIGuildList>(Scene::GuildList, [](Ref<UIGuildList> list) { list->SetUp(0); });
    driver.Play("until GuildListPage/Info/Content\n wait 1");
    const Ref<UIGuildList> list = FlowMgr::instance->GetScene(Scene::GuildList)->FindComponent<UIGuildList>();
    const std::vector<GuildInfo> shown = list->ShownGuilds();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(list->Selected().guild_id, shown.front().guild_id);
    std::vector<uint32_t> asked;
    for (int i = 0; i < SysPluginGuild::GetSearchGuildCount(); ++i) {
        asked.push_back(SysPluginGuild::GetSearchGuildDataByIndex(i)->guild_id);
    }
    for (size_t i = 0; i < std::min<size_t>(shown.size(), UIGuildList::kKeptInOrder); ++i) {
        if (asked.size() <= UIGuildList::kKeptInOrder) EXPECT_EQ(shown[i].guild_id, asked.at(i));
    }
}

// The map's territory plane, set up and let go as the player goes to the map and back, leaves the guild list's answers
// to it: the list's Apply sends the application and shows Withdraw, where the answer to its look at the guild went
// nowhere once the map had gone, and the tap did nothing.
TEST_F(GuildWindows, TheGuildListsApplyIsAnsweredThoughTheMapCameAndWentMeanwhile) {
    driver.Play("core Guildless\n wait 1");
    FlowMgr::instance->ShowScene<UIGuildList>(Scene::GuildList, [](Ref<UIGuildList> list) { list->SetUp(0); });
    driver.Play("until GuildListPage/Info/Content\n wait 1");
    GalaxyGuildAreaGridPlane::Instance().SetUp();
    GalaxyGuildAreaGridPlane::Instance().Release();
    driver.Play(R"(tap "[ORB] Silent Orbit"
        wait 1
        tap "GuildListPage/Info/Content/Btn/UniversalButton"
        wait 1
        expect "GuildListPage/Info/Content/Btn/UniversalButton" "Withdraw")");
}

// Another page's look at a guild, as a lord's page opened over the guild list asks after the lord's guild, is not a
// tap on the list's button: the list joins no guild for it, where it joined the guild that the other page asked about.
TEST_F(GuildWindows, TheGuildListJoinsNoGuildForAnotherPagesLookAtIt) {
    driver.Play("core Guildless\n wait 1");
    FlowMgr::instance->ShowScene<UIGuildList>(Scene::GuildList, [](Ref<UIGuildList> list) { list->SetUp(0); });
    driver.Play("until GuildListPage/Info/Content\n wait 1");
    const Ref<UIGuildList> list = FlowMgr::instance->GetScene(Scene::GuildList)->FindComponent<UIGuildList>();
    const std::vector<GuildInfo> shown = list->ShownGuilds();
    const auto open = std::ranges::find_if(shown, [](const GuildInfo& guild) {
        return !guild.is_need_application && guild.memebers < guild.maxMemberLimit;
    });
    ASSERT_NE(open, shown.end());
    GuildManager::QueryGuildInfo(static_cast<int>(open->guild_id), true);
    driver.Wait(2);
    EXPECT_FALSE(GuildManager::IsSelfGuildInfoExist());
}

}  // namespace
