#include "client/core_bridge/SysPlugin.h"
#include "client/events/RankMgr.h"
#include "client/galaxy/GalaxySceneFixture.h"
#include "client/galaxy/map_events/UIHunterInfoMain.h"
#include "client/galaxy/map_events/hunter_info/UIHunterInfoIntroPage.h"
#include "client/galaxy/map_events/hunter_info/UIHunterInfoRankPage.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "client/ui/widgets/tabs/TabButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

/// The hunter event's information window, opened on the galaxy map.
class HunterInfo : public GalaxyScene {
protected:
    void SetUp() override {
        GalaxyScene::SetUp();
        FlowMgr::instance->ShowHunterInfoScene();
        driver.WaitFor("the hunter window", [] { return static_cast<bool>(UIHunterInfoMain::Instance); });
        window = UIHunterInfoMain::Instance;
    }

    Ref<UIHunterInfoMain> window;
};

TEST_F(HunterInfo, OpensOnTheMainPageWithTheOtherPagesBuiltAndTheTimeCountingDown) {
    driver.Play("expect MainPage/Info/TitleLabel \"The Hunt\"\n absent RankPage/TitleInfo\n absent IntroPage/TabList");
    EXPECT_EQ(window->IntroPage()->IntroTable()->Rows().size(), 2u);
    driver.Wait(1);
    // The count is the time to the server clock's next hour, whenever the page was opened.
    const auto toTheHour = [] { return Format::ConvertToTimeFormat(3600 - SysPlugin::GetServerTime() % 3600); };
    const std::string first = toTheHour();
    EXPECT_NE(window->Find<ui::Label>("MainPage/Info/TimeLeftLabel")->Text().find("[FFAE00]" + first + "[-]"),
              std::string::npos);
    driver.Wait(10);
    EXPECT_NE(toTheHour(), first);
    driver.ExpectText("MainPage/Info/TimeLeftLabel", "*" + toTheHour() + "*");
    // Opened again ten minutes later, the page goes on counting from where the clock stands.
    driver.Play("back\n absent MainPage/Info/TimeLeftLabel\n wait 10m");
    FlowMgr::instance->ShowHunterInfoScene();
    driver.Wait(1.5);
    driver.ExpectText("MainPage/Info/TimeLeftLabel", "*" + toTheHour() + "*");
    EXPECT_LT(3600 - SysPlugin::GetServerTime() % 3600, 3000u);
}

TEST_F(HunterInfo, TheIntroTabsRefillTheirRowsAndOnlyTheTappedTabLooksChosen) {
    driver.Play(
        "tap \"How to Hunt\"\n expect IntroPage/TabList\n expect \"IntroPage > TitleBg01/TitleLabel\" \"How to Hunt\"");
    const Ref<UIHunterInfoIntroPage> intro = window->IntroPage();
    for (const Ref<TabButton>& tab : intro->TabButtons()) EXPECT_FALSE(tab->Find("TabSelected")->IsActive());
    driver.Play("tap Units\n expect \"Treasure Chest\"");
    EXPECT_EQ(intro->UnitTable()->Rows().size(), 9u);
    EXPECT_TRUE(intro->TabButtons()[1]->Find("TabSelected")->IsActive());
    EXPECT_FALSE(intro->TabButtons()[0]->Find("TabSelected")->IsActive());

    driver.Play("tap Rewards\n expect \"Round rewards\"\n reveal \"Event rewards\"");
    const auto& groups = intro->RewardTable()->Rows();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_FALSE(groups[0]->Find("Gap")->IsActive());
    EXPECT_TRUE(groups[1]->Find("Gap")->IsActive());
    // Places one to three show their medal, a range its numbers; rows alternate dark and light.
    const auto rows = groups[0]->GetNode()->FindAllInChildren<UIHunterInfoRewardItem>();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->Find<ui::Sprite>("Info/RankingLogo")->SpriteName(), "icon_ranking01");
    EXPECT_EQ(rows[2]->Find<ui::Sprite>("Info/RankingLogo")->SpriteName(), "icon_ranking03");
    EXPECT_EQ(rows[3]->Find<ui::Label>("Info/RankingLabel")->Text(), "4-10");
    EXPECT_FALSE(rows[3]->Find("Info/RankingLogo")->IsActive());
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->Find("Static/DarkBg")->IsActive(), i % 2 == 0) << i;

    driver.Play("tap Basics\n tap Rewards\n wait 0.5");
    EXPECT_EQ(intro->RewardTable()->Rows().size(), 2u);
    EXPECT_EQ(groups[0]->GetNode()->FindAllInChildren<UIHunterInfoRewardItem>().size(), 4u);
}

TEST_F(HunterInfo, TheRankPageShowsTheHuntersRankingThatItAskedFor) {
    driver.Play("tap RankBtn\n expect RankPage/TitleInfo");
    const Ref<UIHunterInfoRankPage> page = window->RankPage();
    ASSERT_GT(page->List()->GetDataListDataCount(), 0);
    // The player has hunted nothing yet: the own line comes from the player's own data.
    driver.ExpectText("HunterInfoMyRank > Rank/RankingLabel", "--");
    driver.ExpectText("HunterInfoMyRank > Info/PlayerNameLabel", "[*]Commander2001");
    const RankingData first = std::any_cast<RankingData>(page->List()->GetDataListDataByIndex(0));
    EXPECT_EQ(first.rank, 1);
    driver.Play("tap \"RankPage > BackBtn\"\n absent RankPage/TitleInfo\n expect MainPage/Info/TitleLabel");
}

TEST_F(HunterInfo, LeavingTheRankPageWhileAPageIsAskedForLetsTheNextScrollAskAgain) {
    driver.Play("tap RankBtn\n expect RankPage/TitleInfo");
    const Ref<UIHunterInfoRankPage> page = window->RankPage();
    const CacheRankInfo* cache =
        RankMgr::Instance().GetCacheRankInfo(0, static_cast<int>(RankSortType::HUNTER), PERSONAL);
    ASSERT_TRUE(cache && cache->HasNextRank()) << "the neighbours fill more than one page of the ranking";
    page->OnScrollButtom();
    ASSERT_TRUE(page->IsLoadingRankData());
    page->OnScrollButtom();  // Asks nothing while the first page is on its way.
    // Back to the main page before the answer comes.
    window->ToggleHunterInfoPage(HunterEnums::HunterInfoPage::MAIN_PAGE);
    EXPECT_FALSE(page->IsLoadingRankData());
    EXPECT_FALSE(RankMgr::Instance().NextRankDetailCallback);
    driver.Play("tap RankBtn\n expect RankPage/TitleInfo");
    page->OnScrollButtom();
    EXPECT_TRUE(RankMgr::Instance().NextRankDetailCallback) << "the page asks for the next page again";
}

// The window asks for the ranking again as it opens and shows the rows it has meanwhile; a refusal of that request
// leaves them, where it told that no hunter had a rank.
TEST_F(HunterInfo, ARefusedRankingKeepsTheRowsShown) {
    driver.Play("tap RankBtn\n expect RankPage/TitleInfo\n back\n back\n absent MainPage/Info/TitleLabel");
    RankMgr::Instance().CleanCacheRankInfo(0, static_cast<int>(RankSortType::HUNTER), PERSONAL);
    driver.Play("core DelayNext 1\n core RefuseNext");
    FlowMgr::instance->ShowHunterInfoScene();
    driver.Play("tap RankBtn\n expect RankPage/TitleInfo");
    const Ref<UIHunterInfoRankPage> page = UIHunterInfoMain::Instance->RankPage();
    const int shown = page->List()->GetDataListDataCount();
    ASSERT_GT(shown, 0);
    driver.Wait(2);
    EXPECT_EQ(page->List()->GetDataListDataCount(), shown);
    driver.Play("absent \"RankPage > EmptyHint/EmptyHintLabel\"");
}

TEST_F(HunterInfo, TheMatchOpensTheFormationWithACampOrder) {
    // The formation window offers the hunt only to a camp order.
    driver.Play("tap \"MatchBtn > UniversalButton\"\n absent MainPage/Info\n expect HunterBtn");
}

TEST_F(HunterInfo, TheBackKeyGoesBackFromAPageToTheMainPageAndThenClosesTheWindow) {
    for (const char* page : {"IntroBtn\n expect IntroPage/TabList", "RankBtn\n expect RankPage/TitleInfo"}) {
        driver.Play(std::string("tap ") + page + "\n back\n expect MainPage/Info/TitleLabel");
    }
    driver.Play("back\n absent MainPage/Info");
}

}  // namespace
