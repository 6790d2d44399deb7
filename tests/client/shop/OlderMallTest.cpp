#include <gmock/gmock.h>

#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/shop/older_mall/GiftPackageWindow.h"
#include "client/shop/older_mall/UI_ShopItem.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/GameResult.h"
#include "core_api/records/MallRecords.h"

namespace {

using testing::ElementsAre;
using Shown = std::pair<int, int>;

TEST(OlderMallCard, AtMostThreeContentsAndEquipmentOnlyBesideFewerThanTwoItems) {
    EXPECT_THAT(UI_ShopItem::ShownContents({1, 2, 3, 4}, {5, 6, 7, 8}, {9}, {1}),
                ElementsAre(Shown{1, 5}, Shown{2, 6}, Shown{3, 7}));
    EXPECT_THAT(UI_ShopItem::ShownContents({1}, {5}, {7, 8, 9}, {1, 2, 3}),
                ElementsAre(Shown{1, 5}, Shown{7, 1}, Shown{8, 2}));
    EXPECT_THAT(UI_ShopItem::ShownContents({1, 2}, {5, 6}, {7}, {1}), ElementsAre(Shown{1, 5}, Shown{2, 6}));
    EXPECT_THAT(UI_ShopItem::ShownContents({}, {}, {7, 8, 9, 10}, {1, 2, 3, 4}),
                ElementsAre(Shown{7, 1}, Shown{8, 2}, Shown{9, 3}));
}

TEST(OlderMallCard, EachKindOfPackHasItsArtAndAnyOtherTheDailyOnes) {
    EXPECT_EQ(UI_ShopItem::GetBgTextureName(2), "Mall/mall_sale_bg");
    EXPECT_EQ(UI_ShopItem::GetBoxBgTextureName(4), "Mall/mall_cystal_pattern");
    EXPECT_EQ(UI_ShopItem::GetBgTextureName(9), "Mall/mall_daily_bg");
}

TEST(GiftPackage, TheCreditsRowCountsTheBonus) {
    EXPECT_EQ(GiftPackageWindow::CreditsOf({.m_GetGem = 200, .m_BonusGemRate = 25}), 250);
    EXPECT_EQ(GiftPackageWindow::CreditsOf({.m_GetGem = 1050, .m_BonusGemRate = 5}), 1102);
}

/// The game signed in.
class OlderMall : public WindowTest {};

// A pack's cancelled payment or refused delivery ends the purchase's wait and leaves another part's standing, as an
// upgrade's.
TEST_F(OlderMall, APacksAnswersEndNoWaitButItsOwn) {
    TimeoutManager& veil = TimeoutManager::Instance();
    const Ref<UI_ShopItem> card = Node::Create("Card")->AddComponent<UI_ShopItem>();
    for (const bool cancelled : {true, false}) {
        SCOPED_TRACE(cancelled ? "cancelled payment" : "refused delivery");
        TimeoutManager::Waits upgrade;
        upgrade.Start(30, true);
        ShopInfoMgr::PurchaseWait().Start(true);
        if (cancelled) {
            card->OnGooglePaymentFinish("false");
        } else {
            card->OnCallBackDelivery(GameResult::BASIC_FAIL, 0, 0);
        }
        EXPECT_TRUE(veil.isCountdown) << "the pack's answer ended another part's wait";
        upgrade.End();
        EXPECT_FALSE(veil.isCountdown) << "the pack's own wait still stands";
        driver.Wait(0.5);
    }
    card->GetNode()->DestroyNow();
}

}  // namespace
