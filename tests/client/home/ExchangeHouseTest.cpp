#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "client/core_bridge/facades/economy/SysPluginExchangeData.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/home/services/exchange/ChangeHousePanel.h"
#include "client/home/services/exchange/EventItemScr.h"
#include "client/home/services/exchange/GoodsItemScr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Label.h"

namespace {

constexpr int kStarExchange = 1031;
constexpr int kStar = 108;
constexpr int kStarMarket = 30, kHelium = 1, kIron = 2;
constexpr int kHeliumOnly = 300001, kBoth = 300002, kIronOnly = 300003;

/// The exchange house, opened from the home base.
class ExchangeHouse : public testing::Test {
protected:
    void Open() {
        FlowMgr::instance->LoadScene(Scene::ExchangeHouse);
        driver.Play("until ChangeHouse/Container\n wait 0.5");
        house = ChangeHousePanel::_instance;
        ASSERT_TRUE(house);
    }

    std::string Text(const Ref<Node>& row, std::string_view path) const {
        return std::string(row->Child<ui::Label>(path)->Text());
    }

    Driver driver;
    Ref<ChangeHousePanel> house;
};

// The store's list, asked as the house opens, ends no wait of another part's when it comes, as an upgrade's sent just
// before.
TEST_F(ExchangeHouse, TheListEndsNoOtherPartsWait) {
    driver.Play("until \"MainUI Root\"");
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits other;
    other.Start(30, true);
    Open();
    EXPECT_TRUE(veil.isCountdown) << "the list's answer ended another part's wait";
    other.End();
    EXPECT_FALSE(veil.isCountdown) << "the list's own wait still stands";
}

TEST_F(ExchangeHouse, EventsFollowTheirTabsAndSoldOutGoodsComeLast) {
    driver.Play("until \"MainUI Root\"");
    driver.Core("SetAmount", {std::to_string(kStar), "100000"});
    Open();
    ASSERT_FALSE(house->Events().empty());
    for (size_t i = 1; i < house->Events().size(); ++i)
        EXPECT_LE(house->Events()[i - 1].m_TabIndex, house->Events()[i].m_TabIndex);
    for (const ChangeHousePanel::EventData& event : house->Events())
        EXPECT_TRUE(std::ranges::is_sorted(event.m_ItemIdList));
    EXPECT_EQ(house->Chosen(), house->Events().front().m_EventId);
    // Each event has a name of its own.
    std::set<std::string> names;
    for (const ChangeHousePanel::EventData& event : house->Events())
        EXPECT_TRUE(names.insert(Format::GetTextData(event.m_NameId)).second) << Format::GetTextData(event.m_NameId);

    // Buy out the first limited goods of the star exchange: it moves to the end, covered.
    house->choose(kStarExchange);
    const ChangeHousePanel::EventData& stars =
        *std::ranges::find(house->Events(), kStarExchange, &ChangeHousePanel::EventData::m_EventId);
    int limited = 0;
    for (const int id : stars.m_ItemIdList) {
        const TradeData trade = *SysPluginExchangeData::GetTradeData(id);
        if (trade.m_ResetType != GoodsItemScr::kUnlimited) {
            limited = id;
            break;
        }
    }
    ASSERT_NE(limited, 0);
    const TradeData trade = *SysPluginExchangeData::GetTradeData(limited);
    EXPECT_TRUE(SysPluginExchangeData::Exchange(limited, trade.m_TradeValue, nullptr));
    driver.Wait(1);
    house->showItemList(kStarExchange);
    const std::vector<Ref<Node>> rows = house->GoodsRows();
    ASSERT_EQ(rows.size(), stars.m_ItemIdList.size());
    EXPECT_TRUE(rows.back()->Child("MaskBg")->IsActive());
    EXPECT_TRUE(rows.back()->GetComponent<GoodsItemScr>()->IsBlocked());
    EXPECT_FALSE(rows.front()->Child("MaskBg")->IsActive());
    driver.Play("shot exchange-house\n size 2400 1080\n wait 0.5\n shot exchange-house-wide");
}

TEST_F(ExchangeHouse, AGoodsRowIsBlockedWhenThePlayerCannotPayAndUnlimitedGoodsHaveNoCount) {
    driver.Play("until \"MainUI Root\"");
    driver.Core("SetAmount", {std::to_string(kStar), "0"});
    Open();
    house->choose(kStarExchange);
    for (const Ref<Node>& row : house->GoodsRows()) {
        const Ref<GoodsItemScr> goods = row->GetComponent<GoodsItemScr>();
        EXPECT_EQ(goods->CanBuy(), 0);
        EXPECT_TRUE(goods->IsBlocked());
        EXPECT_FALSE(row->Child("DisExbtn")->IsActive());
    }
    const Ref<Node> first = house->GoodsRows().front();
    EXPECT_EQ(Text(first, "Container2Label"), "No limit");
    EXPECT_EQ(Text(first, "Container1Label"), "") << "said once";

    // A refresh keeps the chosen event; a tap on another event chooses it.
    house->SwitchChangeHousePanel(0);
    EXPECT_EQ(house->Chosen(), kStarExchange);
    driver.Play("tap \"VIP Credit Goods\"\n wait 0.5");
    EXPECT_NE(house->Chosen(), kStarExchange);
}

// The star market takes helium and iron; goods that cost iron alone show and ask iron, and goods of both prices are
// bought only as far as both allow.
TEST_F(ExchangeHouse, GoodsOfAStoreOfTwoCurrenciesShowAndAskWhatTheyCost) {
    driver.Play("until \"MainUI Root\"");
    driver.Core("SetAmount", {std::to_string(kHelium), "3000", std::to_string(kIron), "10000"});
    Open();
    house->choose(kStarMarket);
    const ChangeHousePanel::EventData& market =
        *std::ranges::find(house->Events(), kStarMarket, &ChangeHousePanel::EventData::m_EventId);
    const std::vector<Ref<Node>> rows = house->GoodsRows();
    ASSERT_EQ(rows.size(), market.m_ItemIdList.size());
    const auto goods = [&](int trade) {
        const auto at = std::ranges::find(market.m_ItemIdList, trade) - market.m_ItemIdList.begin();
        return rows.at(static_cast<size_t>(at))->GetComponent<GoodsItemScr>();
    };
    const Maybe<TableStoreTypeData> store = SysPluginShop::GetStoreTypeData(kStarMarket);
    const struct {
        int trade;
        std::pair<int, int> shown;
        int canBuy;
    } cases[] = {
        {kHeliumOnly, {kHelium, 500}, 6},
        {kBoth, {kHelium, 2000}, 1},
        {kIronOnly, {kIron, 1500}, 6},
    };
    for (const auto& [trade, shown, canBuy] : cases) {
        EXPECT_EQ(GoodsItemScr::ShownPrice(*SysPluginExchangeData::GetTradeData(trade), store), shown) << trade;
        EXPECT_EQ(goods(trade)->CanBuy(), canBuy) << trade;
        EXPECT_FALSE(goods(trade)->IsBlocked()) << trade;
    }
}

// A store's currency reads on its row whether the row is chosen or not: its icon shows in colour, where the chosen
// orange row drew it as a black shape. The icons are light and bluish; the rows and their circles are orange or dark.
TEST_F(ExchangeHouse, EachStoresCurrencyShowsInColourOnItsRowChosenOrNot) {
    driver.Play("until \"MainUI Root\"");
    Open();
    driver.Wait(2);  // the loading screen fades out
    const std::vector<Ref<Node>> rows = house->GetNode()->Child("Container/EventScrollView/EventTable")->Children();
    ASSERT_GE(rows.size(), 2U);
    const auto colouredShare = [](const engine::Image& screen, const Ref<Node>& row) {
        const Rect icon = *ScreenRectOf(row->Child("IconSpr"));
        int coloured = 0, all = 0;
        for (int y = static_cast<int>(icon.y); y < static_cast<int>(icon.YMax()); ++y) {
            for (int x = static_cast<int>(icon.x); x < static_cast<int>(icon.XMax()); ++x) {
                // The screen counts from its bottom, the picture from its top.
                const engine::Pixel pixel = screen.At(x, screen.Height() - 1 - y);
                coloured += pixel.b > 100 && std::max({pixel.r, pixel.g, pixel.b}) > 120;
                ++all;
            }
        }
        return all == 0 ? 0.0 : static_cast<double>(coloured) / all;
    };
    for (const size_t chosen : {size_t{0}, size_t{1}}) {
        house->choose(rows[chosen]->GetComponent<EventItemScr>()->EventId);
        driver.Wait(0.2);
        const engine::Image screen = engine::Graphics::Capture();
        for (size_t i = 0; i < 2; ++i)
            EXPECT_GT(colouredShare(screen, rows[i]), 0.05) << "row " << i << " with row " << chosen << " chosen";
    }
}

}  // namespace

// A store's name stands in the middle of its row when the store has no time to show, where it kept to the row's top
// over an empty line.
TEST_F(ExchangeHouse, AStoreWithNoTimeHasItsNameInTheMiddleOfItsRow) {
    driver.Play("until \"MainUI Root\"");
    Open();
    int untimed = 0;
    for (const Ref<Node>& row : house->GetNode()->Child("Container/EventScrollView/EventTable")->Children()) {
        if (!row->IsActive() || !Text(row, "TimeText").empty()) continue;
        ++untimed;
        const Rect name = *ScreenRectOf(row->Child("NameText"));
        const Rect whole = *ScreenRectOf(row->Child("Bg"));
        EXPECT_NEAR(name.Center().y, whole.Center().y, 3) << Text(row, "NameText");
    }
    EXPECT_GT(untimed, 0);
}

// On a wide screen the goods rows take the width of the goods list, where they stood in a narrow column in its middle.
TEST_F(ExchangeHouse, GoodsRowsSpanTheGoodsListOnEverySize) {
    for (const char* size : {"1136 640", "2400 1080"}) {
        SCOPED_TRACE(size);
        driver.Play(std::string("size ") + size + "\n until \"MainUI Root\"");
        Open();
        house->choose(kStarExchange);
        driver.Wait(0.5);
        const Rect list = *ScreenRectOf(house->GetNode()->Child("Container/ItemScrollView"));
        ASSERT_FALSE(house->GoodsRows().empty());
        for (const Ref<Node>& row : house->GoodsRows()) {
            const Rect rect = *ScreenRectOf(row);
            EXPECT_GE(rect.Min().x, list.Min().x);
            EXPECT_LE(rect.Max().x, list.Max().x);
            EXPECT_GT(rect.Size().x, list.Size().x * 0.95f);
        }
        FlowMgr::instance->BackToMainScene();
        driver.Wait(1);
    }
}

// What the goods do reads across the row on a wide screen, in fewer lines where it wrapped, where it kept to the narrow
// column of the smallest window; it stays clear of the limits and the button at the row's right.
TEST_F(ExchangeHouse, WhatTheGoodsDoTakesTheRowsWidth) {
    std::map<std::string, int> narrowLines;
    int fewer = 0;
    for (const char* size : {"1136 640", "2400 1080"}) {
        SCOPED_TRACE(size);
        driver.Play(std::string("size ") + size + "\n until \"MainUI Root\"");
        Open();
        for (const ChangeHousePanel::EventData& store : house->Events()) {
            house->choose(store.m_EventId);
            driver.Wait(0.5);
            EXPECT_FALSE(house->GoodsRows().empty()) << store.m_EventId;
            for (const Ref<Node>& row : house->GoodsRows()) {
                const std::string name = std::to_string(store.m_EventId) + " " + Text(row, "NameLabel");
                const Ref<ui::Label> what = row->Child<ui::Label>("Container3Label");
                ASSERT_FALSE(what->Text().empty()) << name;
                const Rect text = *ScreenRectOf(what->GetNode());
                const Rect whole = *ScreenRectOf(row);
                EXPECT_GE(text.Min().x, whole.Min().x) << name;
                EXPECT_LE(text.Max().x, whole.Max().x) << name;
                EXPECT_GE(text.Min().y, whole.Min().y) << name;
                EXPECT_LE(text.Max().y, whole.Max().y) << name;
                for (const char* right : {"Container1Label", "Container2Label", "DisExbtn", "Exbtn"}) {
                    const Ref<Node> other = row->Child(right);
                    if (!other->IsActive()) continue;
                    if (const Maybe<Rect> place = ScreenRectOf(other); place && place->width > 0)
                        EXPECT_FALSE(text.Overlaps(*place)) << name << " and " << right;
                }
                if (!narrowLines.contains(name)) {
                    narrowLines[name] = what->LineCount();
                } else {
                    EXPECT_LE(what->LineCount(), narrowLines[name]) << name;
                    if (what->LineCount() < narrowLines[name]) ++fewer;
                }
            }
        }
        FlowMgr::instance->BackToMainScene();
        driver.Wait(1);
    }
    EXPECT_GT(fewer, 0);
}

// A goods name takes the row up to the limit beside it, so that a long one is not shrunk on a wide screen, and it meets
// neither the limit nor what is left of the goods.
TEST_F(ExchangeHouse, AGoodsNameTakesTheRowUpToItsLimit) {
    int roomier = 0, names = 0;
    for (const char* size : {"1136 640", "2400 1080"}) {
        SCOPED_TRACE(size);
        driver.Play(std::string("size ") + size + "\n until \"MainUI Root\"");
        Open();
        const bool wide = std::string_view(size) != "1136 640";
        for (const ChangeHousePanel::EventData& store : house->Events()) {
            house->choose(store.m_EventId);
            driver.Wait(0.5);
            for (const Ref<Node>& row : house->GoodsRows()) {
                const Ref<ui::Label> name = row->Child<ui::Label>("NameLabel");
                const std::string what = std::to_string(store.m_EventId) + " " + std::string(name->Text());
                ++names;
                const Rect text = *ScreenRectOf(name->GetNode());
                for (const char* right : {"Container1Label", "Container2Label", "DisExbtn", "Exbtn"}) {
                    const Ref<Node> other = row->Child(right);
                    if (!other->IsActive()) continue;
                    if (const Maybe<Rect> place = ScreenRectOf(other); place && place->width > 0)
                        EXPECT_FALSE(text.Overlaps(*place)) << what << " and " << right;
                }
                if (wide) {
                    EXPECT_EQ(name->ShownFontSize(), name->FontSize()) << what << " is shrunk";
                    if (name->Width() > 300) ++roomier;
                }
            }
        }
        FlowMgr::instance->BackToMainScene();
        driver.Wait(1);
    }
    EXPECT_GT(names, 0);
    EXPECT_GT(roomier, 0) << "a wide screen gives the names more than the narrowest screen's room";
}

// A store's name that is too long for one line of its row takes two, in every language, where it shrank past reading
// in German and French ("Laden des Veyl-Konkordats" at 13 units); it stays inside its row.
TEST_F(ExchangeHouse, AStoresNameReadsInEveryLanguage) {
    constexpr float kSmallestToRead = 14;
    int twoLines = 0;
    for (const char* language :
         {"EN", "CH", "CN", "DE", "ESP", "FR", "IDN", "ITA", "JP", "KR", "PRT", "RUS", "THA", "TUR", "VN"}) {
        SysPlugin::Sys_SetLanguage(language);
        driver.Play("until \"MainUI Root\"");
        Open();
        for (const Ref<Node>& row : house->GetNode()->Child("Container/EventScrollView/EventTable")->Children()) {
            if (!row->IsActive()) continue;
            const Ref<ui::Label> name = row->Child<ui::Label>("NameText");
            const std::string what = std::string(language) + " " + std::string(name->Text());
            EXPECT_GE(name->ShownFontSize(), kSmallestToRead) << what;
            EXPECT_LE(name->LineCount(), 2) << what;
            twoLines += name->LineCount() == 2;
            const Rect text = *ScreenRectOf(name->GetNode()), whole = *ScreenRectOf(row->Child("Bg"));
            EXPECT_TRUE(whole.Contains(text.Min()) && whole.Contains(text.Max())) << what;
        }
        FlowMgr::instance->BackToMainScene();
        driver.Wait(1);
    }
    SysPlugin::Sys_SetLanguage("EN");
    EXPECT_GT(twoLines, 0);
}
