#include <functional>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/GalaxySceneFixture.h"
#include "client/galaxy/bookmarks/GalaxyUIPlayerBookmarkList.h"
#include "client/galaxy/bookmarks/GalaxyUIPlayerEditBookmark.h"
#include "client/galaxy/map_events/UI_UniverseManager.h"
#include "client/galaxy/tools/GalaxyUIPlayerHR.h"
#include "client/galaxy/tools/GalaxyUIPlayerPosSearch.h"
#include "client/galaxy/tools/GalaxyUIPlayerTools.h"
#include "client/hud/galaxy/UILiteModeController.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/base/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TextInput.h"

namespace {

/// Adds a bookmark at the player's base, answered as any add is.
bool AddHomeBookmark(int page, const UserMapInfo& home) {
    return SysPluginGalaxy::AddBookMark(page, home.map_id, home.map_x, home.map_y, "Home",
                                        CoreCallback<&SysPluginGalaxy::OnRespAddBookMark>);
}

/// The map's tool scene, over a view of the player's own map.
class MapTools : public WindowTest {
protected:
    void SetUp() override {
        // The list of open maps outlives a game in this process: this one has not been told it yet.
        UI_UniverseManager::Instance() = {};
        WindowTest::SetUp();
        driver.Core("NeighbourLife", {"0"});
        home = *SysPluginGalaxy::GetUserMapInfo();
        driver.Show("UI/Scenes/Galaxy/GalaxyTools");
        tools = Node::FindInWorld("GalaxyTools")->GetComponent<GalaxyUIPlayerTools>();
        ASSERT_TRUE(tools);
    }

    UserMapInfo home;
    Ref<GalaxyUIPlayerTools> tools;
};

TEST_F(MapTools, OnePopUpShowsAtATime) {
    tools->ShowPosSearch(home);
    EXPECT_TRUE(tools->posSearch->IsActive());
    EXPECT_FALSE(tools->uiCamera->IsActive());

    tools->ShowBookmarkList(false, 0);
    EXPECT_FALSE(tools->bookmarkList->IsActive()) << "a list that is off stays off";
    EXPECT_TRUE(tools->posSearch->IsActive());

    tools->ShowBookmarkList(true, 0);
    EXPECT_TRUE(tools->bookmarkList->IsActive());
    EXPECT_FALSE(tools->posSearch->IsActive());

    tools->ShowPopSpaceBase();
    EXPECT_TRUE(tools->uiCamera->IsActive());
    tools->ShowHR(false);
    EXPECT_TRUE(tools->uiCamera->IsActive()) << "hiding leaves the camera as it was";
    for (const Ref<engine::Component>& popUp : std::initializer_list<Ref<engine::Component>>{
             tools->posSearch, tools->bookmarkList, tools->editBookmark, tools->playerHR}) {
        EXPECT_FALSE(popUp->IsActive());
    }
}

// The tools' scene takes its depths as it loads and stays loaded while its pop-ups come and go. A pop-up that opens
// after a page was opened over the map goes on top of the window stack, and so must come over the page: under it, the
// player read the page while the back key went to the hidden tool.
TEST_F(MapTools, AToolThatOpensComesOverAPageOpenedSinceTheToolsLoaded) {
    ASSERT_FALSE(tools->GetNode()->FindAllInChildren<ui::Panel>(true).empty());
    // As the flow stacks the scene when it has loaded.
    FlowMgr::RefreshDepth(tools->GetNode());
    struct Case {
        std::string_view name;
        std::function<void()> show;
        Ref<engine::Component> popUp;
        /// The coordinate search stays off the window stack.
        bool stacked = true;
    };
    const std::vector<Case> cases{
        {"the search", [&] { tools->ShowHR(true); }, tools->playerHR},
        {"the coordinates", [&] { tools->ShowPosSearch(home); }, tools->posSearch, false},
        {"the bookmarks", [&] { tools->ShowBookmarkList(true, 0); }, tools->bookmarkList},
        {"the bookmark editor", [&] { tools->ShowEditBookmark(home, 0, "Here", false, 0); }, tools->editBookmark},
    };
    UIManager& stack = UIManager::Instance();
    for (const Case& c : cases) {
        const Ref<Node> page = engine::Node::Create("Page");
        page->AddComponent<ui::Panel>();
        FlowMgr::RefreshDepth(page);
        c.show();
        driver.Wait(0.5);
        ASSERT_TRUE(c.popUp->GetNode()->IsActiveInHierarchy()) << c.name;
        if (c.stacked) {
            ASSERT_GT(stack.Count(), 0) << c.name;
            EXPECT_EQ(stack.GetUI(stack.Count() - 1), c.popUp->GetNode()) << c.name;
        }
        EXPECT_TRUE(LiesOver(tools->GetNode(), page)) << c.name;
        tools->HideAllUI();
        page->DestroyNow();
    }

    // A pop-up already up that is asked for again stays where it is, under what was opened over it.
    tools->ShowHR(true);
    driver.Wait(0.5);
    const Ref<Node> over = engine::Node::Create("Over");
    over->AddComponent<ui::Panel>();
    FlowMgr::RefreshDepth(over);
    tools->ShowHR(true);
    EXPECT_TRUE(LiesOver(over, tools->GetNode()));
    over->DestroyNow();
}

TEST_F(MapTools, TypedCoordinatesAreHeldInsideTheMap) {
    tools->ShowPosSearch(home);
    const Ref<GalaxyUIPlayerPosSearch> search = tools->posSearch;
    EXPECT_EQ(search->UIInputPosMap->Value(), std::to_string(home.map_id));

    struct Case {
        std::string typed;
        std::string kept;
    };
    // A number's box takes no letters, and full-width digits as digits.
    for (const Case& c : {Case{"12a", "12"}, Case{"-12", "1200"}, Case{"99999", "1200"}, Case{"1300", "1200"},
                          Case{"0", "0"}, Case{"", ""}, Case{"600", "600"}, Case{"６００", "600"}}) {
        search->UIInputPosX->SetValueQuietly(c.typed);
        search->CheckInput();
        EXPECT_EQ(search->UIInputPosX->Value(), c.kept) << c.typed;
    }

    search->UIInputPosMap->SetValueQuietly("-3");
    search->OnChangeMap();
    EXPECT_EQ(search->UIInputPosMap->Value(), std::to_string(home.map_id)) << "the view's map, with no view known";
    search->UIInputPosMap->SetValueQuietly("99999999999");
    search->OnChangeMap();
    EXPECT_EQ(search->UIInputPosMap->Value(), std::to_string(search->Max_MapID));
    // A map below the first is no error of the map table's, only typing.
    search->UIInputPosMap->SetValueQuietly("0");
    search->OnChangeMap();
    EXPECT_EQ(search->UIInputPosMap->Value(), std::to_string(search->Min_MapID));
}

TEST_F(MapTools, GoingNeedsBothCoordinatesAndAKnownMap) {
    tools->ShowPosSearch(home);
    const Ref<GalaxyUIPlayerPosSearch> search = tools->posSearch;
    search->UIInputPosX->SetValueQuietly("12");
    search->UIInputPosY->SetValueQuietly("");
    search->OnClickGo();
    driver.Expect(Format::GetTextData(199000019));

    search->UIInputPosY->SetValueQuietly("34");
    search->UIInputPosMap->SetValueQuietly("777");
    search->OnClickGo();
    driver.Expect(Format::GetTextData(199000003));
}

TEST_F(MapTools, AMapIsKnownOnceTheListOfOpenMapsHasArrived) {
    UI_UniverseManager& universe = UI_UniverseManager::Instance();
    int refills = 0;
    universe.QueueDataCompleteEvent += Action<>::Ownerless([&refills] { ++refills; });
    EXPECT_FALSE(universe.CheckMapIDValid(home.map_id));
    universe.QueryData();
    driver.Frames(2);
    EXPECT_EQ(refills, 1);
    EXPECT_TRUE(universe.CheckMapIDValid(home.map_id));
    EXPECT_FALSE(universe.CheckMapIDValid(777));

    const int16_t unknown[] = {777};
    universe.SaveMapList(unknown);
    EXPECT_EQ(refills, 2);
    EXPECT_FALSE(universe.CheckMapIDValid(home.map_id));
    EXPECT_FALSE(universe.CheckMapIDValid(777));
}

TEST_F(MapTools, TheBookmarkListRemembersItsTabAndCountsAgainstItsCapacity) {
    EXPECT_TRUE(AddHomeBookmark(1, home));
    driver.Wait(1);
    tools->ShowBookmarkList(true, 2);
    const Ref<GalaxyUIPlayerBookmarkList> list = tools->bookmarkList;
    EXPECT_EQ(list->currSelected_Tab, 2);
    EXPECT_FALSE(list->objListEmpty->IsActive());
    EXPECT_EQ(list->labelCnt->Text(), Format::GetTextData(202020006) + " 1 / 100");

    tools->ShowBookmarkList(true, 3);
    EXPECT_EQ(list->currSelected_Tab, 2) << "a later request keeps the tab last used";
    list->ChangeTab(GalaxyUIPlayerBookmarkList::Enemy);
    EXPECT_TRUE(list->objListEmpty->IsActive());
    const Ref<ui::Label> empty = list->objListEmpty->Child<ui::Label>("Label");
    EXPECT_EQ(empty->Text(), Format::GetTextData(202020007));
    driver.Frames(2);
    EXPECT_NEAR(empty->TextRect().Center().x, empty->LocalRect().Center().x, 2)
        << "the note stands in the middle of the empty list";
    list->ChangeTab(7);
    EXPECT_EQ(list->currSelected_Tab, GalaxyUIPlayerBookmarkList::Enemy);
}

TEST_F(MapTools, AnExistingPointIsEditedWithoutTheNoticeAndAskedAboutWithIt) {
    EXPECT_TRUE(AddHomeBookmark(0, home));
    driver.Wait(1);
    tools->ShowEditBookmark(home, 1, "Renamed", false, 0);
    const Ref<GalaxyUIPlayerEditBookmark> editor = tools->editBookmark;
    editor->OnClickOK();
    driver.Wait(1);
    ASSERT_EQ(SysPluginGalaxy::GetGetBookMarkCount(), 1);
    EXPECT_EQ(std::string(SysPluginGalaxy::GetBookMarkInfo(0)->desc), "Renamed");
    EXPECT_EQ(SysPluginGalaxy::GetBookMarkInfo(0)->page, 1);

    tools->ShowEditBookmark(home, 2, "Again", true, 0);
    editor->OnClickOK();
    const Ref<Node> notice = driver.Expect("DoubleCheckWindow");
    // The notice names the bookmarked place in the blocks that the editor's own line shows.
    const std::string where = editor->textLoc->Text();
    EXPECT_TRUE(std::ranges::any_of(notice->FindAllInChildren<ui::Label>(true), [&](const Ref<ui::Label>& label) {
        return label->Text().find(where) != std::string::npos;
    })) << where;
    EXPECT_EQ(SysPluginGalaxy::GetGetBookMarkCount(), 1) << "nothing changes before the answer";
}

// A replacement that the lost connection keeps from going out says so, and not that the bookmark was replaced: the
// bookmark stays as it was.
TEST_F(MapTools, AReplacementThatWasNotSentKeepsTheBookmarkAndSaysSo) {
    EXPECT_TRUE(AddHomeBookmark(0, home));
    driver.Wait(1);
    tools->ShowEditBookmark(home, 2, "Again", true, 0);
    tools->editBookmark->OnClickOK();
    const Ref<UniversalButton> ok = driver.Expect("DoubleCheckWindow > OK")->FindInParents<UniversalButton>();
    ASSERT_TRUE(ok);
    const ToldLost told;
    int replaced = 0;
    const auto hear = Action<const std::string&, int>::Ownerless(
        [&replaced](const std::string& text, int) { replaced += text == "Bookmark replaced."; });
    SysPlugin::instance->MessageEvent += hear;
    // The question closes with the lost connection a frame later: its answer is given before that.
    driver.Core("DropConnection");
    ok->OnClickBtn();
    SysPlugin::instance->MessageEvent -= hear;
    EXPECT_EQ(told.Count(), 1);
    EXPECT_EQ(replaced, 0);
    driver.WaitFor("the sign-in again", [] { return SysPlugin::instance->IsDataComplete(); });
    driver.Wait(1);
    ASSERT_EQ(SysPluginGalaxy::GetGetBookMarkCount(), 1);
    EXPECT_EQ(std::string(SysPluginGalaxy::GetBookMarkInfo(0)->desc), "Home");
}

TEST_F(MapTools, GuildBookmarksNeedTheAuthority) {
    driver.Core("GuildJob", {"-1", "3"});
    driver.Wait(1);
    ASSERT_FALSE(GalaxyUIPlayerBookmarkList::isGuildAuthority());
    tools->ShowEditBookmark(home, 0, "Rally here", false, 1);
    const Ref<GalaxyUIPlayerEditBookmark> editor = tools->editBookmark;
    EXPECT_FALSE(editor->m_ButtonGuild->Parent()->IsActive());
    const int before = SysPluginGuild::GetGuildbookmarkCount();
    editor->OnClickOK();
    driver.Expect(Format::GetTextData(199000005));
    driver.Wait(1);
    EXPECT_EQ(SysPluginGuild::GetGuildbookmarkCount(), before);
}

TEST_F(MapTools, OnlyThePushOfItsOwnRequestClosesTheEditor) {
    driver.Core("GuildJob", {"-1", "6"});
    driver.Wait(1);
    tools->ShowEditBookmark(home, 0, "Ours", false, 1);
    const Ref<GalaxyUIPlayerEditBookmark> editor = tools->editBookmark;
    GalaxyUIPlayerEditBookmark::OnGuildBookmarkUpdateCallback(0, home.map_id, home.map_x, home.map_y);
    EXPECT_TRUE(editor->IsActive()) << "a push before it has sent anything";
    ASSERT_TRUE(GalaxyUIPlayerBookmarkList::isGuildAuthority());
    editor->OnClickOK();
    GalaxyUIPlayerEditBookmark::OnGuildBookmarkUpdateCallback(0, home.map_id, home.map_x + 10, home.map_y);
    EXPECT_TRUE(editor->IsActive()) << "another member's bookmark elsewhere";
    driver.Wait(1);
    EXPECT_EQ(SysPluginGuild::GetGuildbookmarkCount(), 1);
}

// A change of the player's guild job fills the open editor again, for the guild tab it may now offer; a window opened
// over the editor meanwhile stays on top of the window stack, as it stays drawn over it.
TEST_F(MapTools, AGuildJobChangeFillsTheEditorWhereItStands) {
    driver.Core("GuildJob", {"-1", "6"});
    driver.Wait(1);
    tools->ShowEditBookmark(home, 0, "Ours", false, 1);
    const Ref<GalaxyUIPlayerEditBookmark> editor = tools->editBookmark;
    const Ref<Node> over = engine::Node::Create("Over");
    over->AddComponent<ui::Panel>();
    FlowMgr::RefreshDepth(over);
    UIManager& stack = UIManager::Instance();
    stack.AddUI(over, nullptr);
    GalaxyUIPlayerEditBookmark::OnRecvGuildJobModify(SysPluginPlayer::GetUserID(), 0);
    EXPECT_TRUE(editor->IsActive());
    EXPECT_EQ(editor->m_CurrentBookmarkType, GalaxyUIPlayerEditBookmark::BookmarkType::Individual);
    ASSERT_GT(stack.Count(), 0);
    EXPECT_EQ(stack.GetUI(stack.Count() - 1), over) << stack.GetUI(stack.Count() - 1)->Path();
    stack.RemoveUI(over, false);
    over->DestroyNow();
}

TEST_F(MapTools, TheSearchKeepsItsLevelInsideTheType) {
    tools->ShowHR(true);
    driver.Wait(1.5);
    const Ref<GalaxyUIPlayerHR> search = tools->playerHR;
    search->OnClickType(1);
    const int levels = search->GetCurrMaxCnt();
    ASSERT_GT(levels, 1);
    search->SetAmount(levels + 5);
    EXPECT_EQ(search->currLV, levels - 1);
    EXPECT_FLOAT_EQ(search->currSlider->Value(), 1);
    search->SetAmount(0);
    search->OnClickSub();
    EXPECT_EQ(search->currLV, 0);
    EXPECT_EQ(GalaxyUIPlayerHR::StaticGetSearchType(9), 101);
}

TEST_F(MapTools, PopUpsLookRightOnBothScreens) {
    EXPECT_TRUE(AddHomeBookmark(0, home));
    driver.Wait(1);
    for (const auto& [width, height] : {std::pair{1136, 640}, std::pair{2400, 1080}}) {
        driver.Size(width, height);
        tools->ShowPosSearch(home);
        driver.Wait(0.6);
        EXPECT_THAT(driver.Shot(engine::Concat("tools-search-", width)), testing::IsEmpty());
        tools->ShowBookmarkList(true, 0);
        driver.Wait(0.6);
        EXPECT_THAT(driver.Shot(engine::Concat("tools-bookmarks-", width)), testing::IsEmpty());
        tools->ShowEditBookmark(home, 0, "Home", true, 0);
        driver.Wait(0.6);
        EXPECT_THAT(driver.Shot(engine::Concat("tools-edit-", width)), testing::IsEmpty());
        tools->ShowHR(true);
        driver.Wait(1.5);
        EXPECT_THAT(driver.Shot(engine::Concat("tools-search-res-", width)), testing::IsEmpty());
    }
}

// The search is a light pop-up, off the window stack. The lite-mode offer may come over it and go, or a dropped
// connection release the stack; either left the search shown while the back key only asked to quit.
TEST_F(GalaxyScene, TheBackKeyClosesTheCoordinatesSearchAfterTheLiteModeOfferOrAReconnect) {
    constexpr std::string_view kOpen = "tap LocationSearch/SearchBtn\n expect \"Go to Coordinates\"";
    constexpr std::string_view kClosed = "absent \"Go to Coordinates\"\n absent \"Please Confirm\"";
    driver.Play(kOpen);
    MainUIMgr::instance->Galaxy_GetLiteModeController()->ShowConfirmWindow();
    driver.Play(engine::Concat("wait 1\n back\n wait 1\n back\n", kClosed));

    driver.Play(kOpen);
    driver.Core("DropConnection");
    driver.WaitFor("the sign-in again", [] { return SysPlugin::instance->IsDataComplete(); });
    driver.Wait(3);
    driver.Play(engine::Concat("expect \"Go to Coordinates\"\n back\n", kClosed));
}

// A bookmark edited from the list brings the list back once it is saved, onto the map as the player left it. One
// whose answer came late, after the player had opened the mail, showed the list again on top of the window stack but
// under the mail's page, which hid its buttons and took the back key's first press.
TEST_F(GalaxyScene, TheBookmarkListComesBackAfterAnEditOnlyOntoTheBareMap) {
    const UserMapInfo home = *SysPluginGalaxy::GetUserMapInfo();
    EXPECT_TRUE(AddHomeBookmark(0, home));
    constexpr std::string_view kEdit = R"(tap IconMark
                                          expect "Bookmarks: 1 / 100"
                                          tap "Home ~ Btn_Edit"
                                          core DelayNext 3
                                          tap "Pop_Editbookmark > OK"
                                          absent "Pop_Editbookmark > OK")";
    driver.Play(engine::Concat("wait 1\n", kEdit, R"(
                                          until "Bookmark saved."
                                          expect "Bookmarks: 1 / 100"
                                          back
                                          absent "Bookmarks: 1 / 100"
                                          absent "Bookmark saved." 10)"));

    driver.Play(engine::Concat(kEdit, R"(
                                          tap Grid/Mail/Btn
                                          until Main/TabTop
                                          until "Bookmark saved."
                                          wait 1)"));
    UIManager& stack = UIManager::Instance();
    ASSERT_GT(stack.Count(), 0);
    EXPECT_TRUE(stack.GetUI(stack.Count() - 1)->IsWithin(driver.Expect("Main/TabTop")->Root()))
        << stack.GetUI(stack.Count() - 1)->Path();
    driver.Play(R"(back
                   absent Main/TabTop
                   absent "Bookmarks: 1 / 100")");
}

// A quest's way to the search opens it with the quest's choice. Its choice goes with that opening: kept until the
// search had laid out its icons, it opened the search again, unasked, each time the map started afresh (on the next
// way onto the map, or a sign-in again), also over a page the player had opened, where it lay under the page while
// the back key went to it.
TEST_F(GalaxyScene, AQuestsWayToTheSearchOpensItOnceWithTheQuestsChoice) {
    const auto searchShows = [] {
        const Ref<Node> tools = Node::FindInWorld("GalaxyTools");
        return tools && tools->Child("Pop_HR")->IsActiveInHierarchy();
    };
    FlowMgr::instance->QuestGotoFunc(FlowMgr::GotoGalaxySearch_Pirate, 1);
    driver.Wait(0.3);
    ASSERT_TRUE(searchShows());
    // Closed before its icons were in.
    galaxy->ResSearch(false);
    driver.Wait(1);
    FlowMgr::instance->ShowResourceUseWindow(0, {});
    driver.Expect("Top3 > Label_Title");
    galaxy->RefreshScene();
    driver.Wait(2);
    EXPECT_FALSE(searchShows()) << "a sign-in again opened the search over the resources page";
    UIManager& stack = UIManager::Instance();
    ASSERT_GT(stack.Count(), 0);
    EXPECT_TRUE(stack.GetUI(stack.Count() - 1)->IsWithin(driver.Expect("Top3 > Label_Title")->Root()))
        << stack.GetUI(stack.Count() - 1)->Path();

    // Taken with the tools already loaded, the way closes every page, the tools' scene too, and opens the search anew.
    FlowMgr::instance->QuestGotoFunc(FlowMgr::GotoGalaxySearch, 2);
    driver.Wait(3);
    ASSERT_TRUE(searchShows()) << "the search went with the tools' scene that the way closed";
    EXPECT_EQ(Node::FindInWorld("GalaxyTools")->Child("Pop_HR")->GetComponent<GalaxyUIPlayerHR>()->currTypeIndex, 2);
    galaxy->ResSearch(false);
    Leave();
    Enter();
    EXPECT_FALSE(searchShows());
}

}  // namespace
