/*
 * Checks the older mall's rules for card contents, art and credits as plain function calls, then
 * gives a live card its failed payment and delivery.
 */
#include <gmock/gmock.h>

#include "client/shop/PurchaseWaits.h"
#include "client/shop/older_mall/GiftPackageWindow.h"
#include "client/shop/older_mall/UI_ShopItem.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/GameResult.h"
#include "core_api/records/MallRecords.h"

namespace {

using testing::ElementsAre;
using Shown = std::pair<int, int>;

TEST(OlderMallCard, AtMostThreeContentsAndEquipmentOnlyBesideFewerThanTwoItems) {
    // The arguments are item ids, their counts, equipment ids and their counts. Here the first
    // three items fill the card, and neither the fourth nor the equipment gets a place.
    EXPECT_THAT(UI_ShopItem::ShownContents({1, 2, 3, 4}, {5, 6, 7, 8}, {9}, {1}),
                ElementsAre(Shown{1, 5}, Shown{2, 6}, Shown{3, 7}));
    // One item leaves two places, which the first two pieces of equipment take.
    EXPECT_THAT(UI_ShopItem::ShownContents({1}, {5}, {7, 8, 9}, {1, 2, 3}),
                ElementsAre(Shown{1, 5}, Shown{7, 1}, Shown{8, 2}));
    // Two items keep the equipment out even though a third place is free.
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
    // The bonus is a percentage whose fraction is dropped: 5% of 1050 is 52.5, so the row shows
    // 1102.
    EXPECT_EQ(GiftPackageWindow::CreditsOf({.m_GetGem = 1050, .m_BonusGemRate = 5}), 1102);
}

/// The game signed in.
class OlderMall : public WindowTest {};

// A pack's cancelled payment or refused delivery ends the purchase's wait and leaves another part's standing, as an
// upgrade's.
TEST_F(OlderMall, APacksAnswersEndNoWaitButItsOwn) {
    const Ref<UI_ShopItem> card = Node::Create("Card")->AddComponent<UI_ShopItem>();
    const PurchaseAnswer answers[] = {
        {"cancelled payment", [card] { card->OnGooglePaymentFinish("false"); }},
        {"refused delivery", [card] { card->OnCallBackDelivery(GameResult::BASIC_FAIL, 0, 0); }},
    };
    ExpectEachAnswerEndsOnlyThePurchasesWait(answers, [this] { driver.Wait(0.5); });
    // The card was made by hand outside any window, so the test removes it itself.
    card->GetNode()->DestroyNow();
}

}  // namespace
