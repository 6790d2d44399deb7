#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/events/RankMgr.h"
#include "client/events/UI_RankInfo_Main.h"
#include "client/events/ranking/RankInfo_RankItems.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/records/LordRecords.h"
#include "platform/render/Screen.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "support/OfflineCore.h"

namespace {

class RankInfoWindow : public WindowTest {
protected:
    Ref<UI_RankInfo_MainPage> Open() {
        FlowMgr::instance->ShowRankInfoScene();
        driver.WaitFor("both cards", [] {
            return UI_RankInfo_Main::Instance && UI_RankInfo_Main::Instance->Page() &&
                   UI_RankInfo_Main::Instance->Page()->MainArea()->Cards().size() == 2;
        });
        return UI_RankInfo_Main::Instance->Page();
    }
};

TEST(RankInfoCard, AGuildTagIsBracketedAndATwoLetterTagIsPadded) {
    const struct {
        const char* tag;
        const char* shown;
    } cases[] = {
        {"", "Vega"},
        {"FH", "[0B9AFFFF][ FH ][-]Vega"},
        {"FHP", "[0B9AFFFF][FHP][-]Vega"},
        {"F", "[0B9AFFFF][F][-]Vega"},
    };
    for (const auto& each : cases) EXPECT_EQ(RankInfo_MainItem::PlayerName(each.tag, "Vega"), each.shown) << each.tag;
}

// The window opens on the might card, then the destroyed-troops card; a card opens its ranking with the own row
// pinned; pulls past the bottom hand over the loaded rows, then ask for the next page, until the last.
TEST_F(RankInfoWindow, CardsOpenTheirRankingWhichPagesOnPullsUntilItsLastRow) {
    const Ref<UI_RankInfo_MainPage> page = Open();
    const auto& cards = page->MainArea()->Cards();
    EXPECT_EQ(cards[0]->Data().classifyType, static_cast<int>(RankSortType::MIGHT));
    EXPECT_EQ(cards[1]->Data().classifyType, static_cast<int>(RankSortType::DESTROY_TROOP_COUNT));
    ASSERT_TRUE(cards[0]->Data().topRankingData);
    EXPECT_EQ(cards[0]->Data().topRankingData->rank, 1);

    RankInfoCtrl::Instance->SwitchRankInfoRankArea(RankSortType::MIGHT, PERSONAL);
    const Ref<UI_RankInfo_RankArea> area = page->RankArea();
    ASSERT_TRUE(area->IsActiveInHierarchy());
    EXPECT_FALSE(page->MainArea()->IsActiveInHierarchy());
    const Ref<InfiniteScrollView> list = area->List();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetDataListDataCount(), RankMgr::DATA_PER_PAGE) << "the first page only";
    ASSERT_TRUE(area->MyRow());
    EXPECT_TRUE(area->MyRow()->IsActiveInHierarchy());

    const CacheRankInfo* entry = RankMgr::Instance().GetCacheRankInfo(area->mapID, area->sortType, PERSONAL);
    ASSERT_NE(entry, nullptr);
    const int whole = entry->topCount;
    ASSERT_GT(whole, 2 * RankMgr::DATA_PER_PAGE);
    area->OnScrollButtom();
    driver.WaitFor("the second page", [&] { return list->GetDataListDataCount() == 2 * RankMgr::DATA_PER_PAGE; });
    EXPECT_EQ(area->currentLoadDataIndex, 2 * RankMgr::DATA_PER_PAGE);
    EXPECT_FALSE(area->bLoadingRankdata);

    for (int pulls = 0; pulls < whole && list->GetDataListDataCount() < whole; ++pulls) {
        const int before = list->GetDataListDataCount();
        area->OnScrollButtom();
        driver.WaitFor("a further page", [&] { return list->GetDataListDataCount() > before; });
    }
    EXPECT_EQ(list->GetDataListDataCount(), whole);
    area->OnScrollButtom();
    driver.Wait(0.5);
    EXPECT_EQ(list->GetDataListDataCount(), whole) << "past the last row nothing more is asked for";
    EXPECT_FALSE(area->bLoadingRankdata);

    page->BackToMainScene();
    EXPECT_TRUE(page->MainArea()->IsActiveInHierarchy());
    EXPECT_FALSE(area->IsActiveInHierarchy());
}

// Rankings left while their first list is on its way take the veil away with them: the late answer found no load
// left to end the wait, and the veil kept the player out of the lord's page until it ran out.
TEST_F(RankInfoWindow, RankingsLeftWhileTheirListComesTakeTheVeilAway) {
    TimeoutManager& veil = TimeoutManager::Instance();
    driver.Core("DelayNext", {"3"});
    FlowMgr::instance->ShowRankInfoScene();
    driver.WaitFor("the rankings to ask", [&] { return RankInfoCtrl::Instance && veil.isCountdown; }, 2);
    FlowMgr::instance->UnLoadScene(Scene::RankInfo);
    driver.WaitFor(
        "the rankings to close",
        [] { return !UI_RankInfo_Main::Instance || !UI_RankInfo_Main::Instance->IsActiveInHierarchy(); }, 2);
    driver.Wait(5);
    EXPECT_FALSE(veil.isCountdown) << "the wait of the rankings left still stands";
    EXPECT_TRUE(TimeoutManager::StandingParts().empty());
}

// A tab already chosen loads nothing; the other tab reloads both categories for its choice.
TEST_F(RankInfoWindow, AListStandsInTheMiddleOfTheScreenAtEachSize) {
    for (const Vec2 size : {Vec2{1136, 640}, Vec2{2400, 1080}}) {
        engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        const Ref<UI_RankInfo_MainPage> page = Open();
        RankInfoCtrl::Instance->SwitchRankInfoRankArea(RankSortType::MIGHT, PERSONAL);
        driver.Wait(0.5);
        const Rect list = page->RankArea()->GetComponent<ui::Element>()->ScreenRect();
        EXPECT_NEAR(list.Center().x, size.x / 2, 2) << size.x;
        driver.Play("leave");
    }
}

TEST_F(RankInfoWindow, TheGuildsTabReloadsTheCardsForGuilds) {
    const Ref<UI_RankInfo_MainPage> page = Open();
    page->OnClickLeftTab(0, 0);
    EXPECT_EQ(RankInfoCtrl::Instance->rankServerType, 0);
    page->OnClickTopTab(GUILD);
    driver.WaitFor("the guild cards", [&] {
        const auto& cards = page->MainArea()->Cards();
        return cards.size() == 2 && cards[0]->Data().targetType == GUILD;
    });
    EXPECT_EQ(page->MainArea()->Cards()[1]->Data().targetType, GUILD);
}

// Without a guild the own row of a guild ranking is a placeholder: the name "-" and no place.
TEST_F(RankInfoWindow, AGuildlessPlayersOwnGuildRowIsAPlaceholder) {
    Offline("Guildless");
    const Ref<UI_RankInfo_MainPage> page = Open();
    page->OnClickTopTab(GUILD);
    driver.WaitFor("the guild cards", [&] {
        const auto& cards = page->MainArea()->Cards();
        return cards.size() == 2 && cards[0]->Data().targetType == GUILD;
    });
    RankInfoCtrl::Instance->SwitchRankInfoRankArea(RankSortType::MIGHT, GUILD);
    const Ref<RankInfo_RankItem1> mine = page->RankArea()->MyRow();
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->Find<ui::Label>("GalaxyNameLabel")->PlainText(), "-");
    EXPECT_EQ(mine->Find<ui::Label>("Ranking/RankingDefine/Label")->PlainText(), "--");
    EXPECT_FALSE(mine->Find("GuildFlagRoot")->IsActive());
    EXPECT_TRUE(mine->Find("EmptyFrame")->IsActive());
    EXPECT_FALSE(mine->Find("SelectedBg")->IsActive());
}

TEST(RankInfoRows, TheHeadersNameTheTargetAndTheValueOfTheirSortAndAGuildTagIsBracketed) {
    EXPECT_EQ(RankInfo_TitleItem1::TargetText(GUILD), 208000012);
    EXPECT_EQ(RankInfo_TitleItem1::TargetText(PERSONAL), 200010002);
    EXPECT_EQ(RankInfo_TitleItem1::TargetText(7), 0);
    EXPECT_EQ(RankInfo_TitleItem1::ValueText(RankSortType::DESTROY_TROOP_COUNT), 100006005);
    EXPECT_EQ(RankInfo_TitleItem1::ValueText(RankSortType::HUNTER), 0);
    EXPECT_EQ(RankInfo_RankItemBase::GetGuildName("FHP"), "[FHP]");
    EXPECT_EQ(RankInfo_RankItemBase::GetGuildName(""), "");
    EXPECT_EQ(RankInfo_RankItemBase::MedalOf(2), "icon_ranking02");
    EXPECT_EQ(RankInfo_RankItemBase::MedalOf(4), "");
    EXPECT_EQ(RankInfo_MainItem::BackgroundOf(RankSortType::MIGHT, PERSONAL), "icon_ranking_001");
    EXPECT_EQ(RankInfo_MainItem::BackgroundOf(RankSortType::DESTROY_TROOP_COUNT, GUILD), "icon_ranking_004");
    EXPECT_EQ(RankInfo_MainItem::BackgroundOf(RankSortType::HUNTER, PERSONAL), "");
}

// On the own map a row's name is on its name line; over all maps it stands beside the map's name. The own row is lit.
TEST_F(RankInfoWindow, AnAllMapsRankingNamesEachRowsMapAndTheOwnRowIsLit) {
    const Ref<UI_RankInfo_MainPage> page = Open();
    RankInfoCtrl::Instance->SwitchRankInfoRankArea(RankSortType::MIGHT, PERSONAL);
    const Ref<RankInfo_RankItem1> mine = page->RankArea()->MyRow();
    ASSERT_TRUE(mine);
    EXPECT_TRUE(mine->Find("SelectedBg")->IsActive());
    EXPECT_TRUE(mine->Find("GalaxyNameLabel")->IsActive());
    EXPECT_FALSE(mine->Find("StarNameLabel")->IsActive());
    EXPECT_EQ(mine->Find<ui::Label>("TitleLabel")->Text(), Format::GetTextData(101000025));

    page->BackToMainScene();
    page->OnClickLeftTab(1, 0);
    driver.WaitFor("the all-maps cards", [&] {
        const auto& cards = page->MainArea()->Cards();
        return cards.size() == 2 && cards[0]->Data().serverType == RankServerType::FULL;
    });
    RankInfoCtrl::Instance->SwitchRankInfoRankArea(RankSortType::MIGHT, PERSONAL);
    EXPECT_FALSE(mine->Find("GalaxyNameLabel")->IsActive());
    EXPECT_TRUE(mine->Find("PlayerNameLabel")->IsActive());
    EXPECT_FALSE(mine->Find<ui::Label>("StarNameLabel")->Text().empty()) << "the map's name";
}

// The list's rows are made from the second of the area's two row templates; without both the area sets nothing up.
TEST_F(RankInfoWindow, TheListsRowsComeFromTheSecondTemplateAndNeedBoth) {
    const Ref<UI_RankInfo_MainPage> page = Open();
    const Ref<UI_RankInfo_RankArea> area = page->RankArea();
    RankInfoCtrl::Instance->SwitchRankInfoRankArea(RankSortType::MIGHT, PERSONAL);
    const Ref<InfiniteScrollView> list = area->List();
    EXPECT_EQ(list->itemCollectionPrefab, area->Find("Row2"));
    ASSERT_FALSE(list->GetInfiniteItemList().empty());
    for (const Ref<InfiniteItem>& cell : list->GetInfiniteItemList()) EXPECT_TRUE(cell.As<RankInfo_RankItem2>());

    page->BackToMainScene();
    area->Find("Row1")->DestroyNow();
    RankInfoCtrl::Instance->SwitchRankInfoRankArea(RankSortType::DESTROY_TROOP_COUNT, PERSONAL);
    EXPECT_EQ(area->sortType, static_cast<int>(RankSortType::MIGHT)) << "the destroyed troops were not shown";
    EXPECT_EQ(area->MyRow()->Find<ui::Label>("TitleLabel")->Text(), Format::GetTextData(101000025));
}

// The row finders tell the own row from a list row by key, among a node's children and on the node itself, or on the
// node alone; another key or no node finds nothing.
TEST_F(RankInfoWindow, TheRowFindersTellTheOwnRowFromAListRowByKey) {
    using Area = UI_RankInfo_RankArea;
    const Ref<UI_RankInfo_MainPage> page = Open();
    const Ref<Node> area = page->RankArea()->GetNode(), mine = area->Find("MyInfo"), row = area->Find("Row2");
    const Ref<Node> cell = row->Find("Cell"), ownCell = mine->Find("Mine");
    const struct {
        int key;
        Ref<Node> node;
        Ref<Node> among, itself;
    } cases[] = {
        {1, mine, ownCell, nullptr}, {2, mine, nullptr, nullptr},    {2, row, cell, nullptr},
        {2, cell, cell, cell},       {1, ownCell, ownCell, ownCell}, {1, cell, nullptr, nullptr},
        {3, row, nullptr, nullptr},  {1, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const Ref<RankInfo_RankItemBase> among = Area::DetectRankItemCsInChildren_(c.key, c.node);
        const Ref<RankInfo_RankItemBase> itself = Area::DetectRankItemCs_(c.key, c.node);
        EXPECT_EQ(among ? among->GetNode() : nullptr, c.among) << c.key;
        EXPECT_EQ(itself ? itself->GetNode() : nullptr, c.itself) << c.key;
    }
    Area::DisableAllRankItemCsInChildren_(mine);
    Area::DisableAllRankItemCsInChildren_(row);
    EXPECT_FALSE(ownCell->IsActive());
    EXPECT_FALSE(cell->IsActive());
}

// A lord's square portrait is the sprite its row names, from the built-in portrait atlas; a lord with no row leaves the
// sprite as it was.
TEST_F(RankInfoWindow, APlayerLogoIsTheLordsSquarePortrait) {
    const Ref<Node> holder = engine::Node::Create("Logo");
    const Ref<ui::Sprite> sprite = holder->AddComponent<ui::Sprite>();
    holder->SetActive(false);
    RankInfo_MainItem::SetPlayerLogo(sprite, 999999);
    EXPECT_FALSE(holder->IsActive());
    EXPECT_TRUE(sprite->SpriteName().empty());

    const Maybe<LordData> lord = SysPluginLord::GetLordData(1);
    ASSERT_TRUE(lord);
    RankInfo_MainItem::SetPlayerLogo(sprite, 1);
    EXPECT_TRUE(holder->IsActive());
    EXPECT_EQ(sprite->SpriteName(), lord->m_SquareIcon);
    ASSERT_TRUE(sprite->GetAtlas());
    EXPECT_EQ(sprite->GetAtlas()->Name(), lord->m_SquareIconAtlas);
    holder->DestroyNow();
}

}  // namespace
