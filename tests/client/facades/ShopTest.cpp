/*
 * Drives the client's shop, VIP, mall, merchant, lottery and season calls and checks both their
 * answers and what the player then holds. A test sets its stage with Offline commands, sends
 * requests through a SysPlugin wrapper or a core_api function, and reads the state back. Answer
 * turns a request's reply into one value; Calls and TaggedCalls record replies where their number
 * or order matters, and those are read after Step. Skip moves the clock past daily and weekly
 * limits, so the order of purchases and skips within a test is part of what it checks.
 */
#include <functional>
#include <utility>
#include <vector>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/economy/SysPluginExchangeData.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/economy/SysPluginStore.h"
#include "client/core_bridge/facades/economy/SysPluginVip.h"
#include "client/core_bridge/facades/economy/SyspluginRazeruRera.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "core_api/Activity.h"
#include "core_api/Captain.h"
#include "core_api/DailyReward.h"
#include "core_api/Data.h"
#include "core_api/GuildServices.h"
#include "core_api/Mall.h"
#include "core_api/Quest.h"
#include "core_api/Resource.h"
#include "core_api/Session.h"
#include "core_api/Vip.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/enums/StoreType.h"
#include "core_api/records/HomeRecords.h"
#include "core_api/records/ItemRecords.h"
#include "core_api/records/MallRecords.h"
#include "core_api/records/TradeRecords.h"
#include "support/CoreTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Ne;

// A day in the seconds that Skip takes, 24 * 60 * 60.
constexpr int kDay = 86400;
constexpr int kCredits = ResourceType::CREDIT;
constexpr int kShort = GameResult::STORE_RESOURCE_AMOUNT_INVALID;
constexpr int kSoldOut = GameResult::STORE_SOLD_OUT;

// A snapshot of the VIP state. The member initialisers run before the constructor's body, so
// GetVipInfo writes into zeroed fields. The values do not follow later changes, which is why the
// tests build a new VipInfo() for each reading.
struct VipInfo {
    // The outputs are told apart by position alone. Several share the type uint32_t, so the
    // compiler would not notice two of them swapped.
    VipInfo() { SysPluginVip::GetVipInfo(level, needed, points, days, freePoints, hasFreePoints, countDown); }

    uint16_t level = 0;
    uint32_t needed = 0, points = 0, days = 0, freePoints = 0, countDown = 0;
    bool hasFreePoints = false;
};

// Trade, Exchange and Buy hand back the result code, so a test can check why a request was refused
// and not just that it was. The player opens with 500 credits, the figure from which the balances
// below are counted.
class Shops : public CoreTest {
protected:
    static int Held(int id) { return core_api::GamePlayer_GetResourceValue(id); }
    // A currency of 0 charges the row's credit price: the store test buys three without naming a
    // currency and empties its credits. Naming STAR charges m_TradeItemValue2 instead.
    static int Trade(int store, int row, int count, int currency = 0) {
        return Answer([=](auto answer) { return SysPluginShop::Store_Trade(store, row, count, currency, answer); });
    }
    static int Exchange(int goods, int count) {
        return Answer([=](auto answer) { return SysPluginExchangeData::Exchange(goods, count, answer); });
    }
    // Buys a pack without a money order. Packs sold for money are refused here with BASIC_INVALID,
    // as 8005 and 8007 show below; those go through PayFor.
    static int Buy(int pack) {
        return Answer([=](auto answer) { core_api::GamePlayer_Buy(pack, answer); });
    }
    // Places the order first and pays it second, because PayOrder names no pack and needs an order
    // to settle. The Step lets the delivery arrive before the test reads the result. A failed
    // ASSERT_EQ leaves this helper only, so the calling test carries on after it.
    static void PayFor(int pack) {
        ASSERT_EQ(Answer([=](auto answer) { core_api::GamePlayer_BuySDK(pack, answer); }), kResultSuccess);
        Offline("PayOrder");
        Step(2);
    }
    /// How many numbers the answer held.
    static int DrawLots(int pool, int draws) {
        // One draw answers with 2 numbers and forty with 80. A refused request leaves the answer
        // empty, so 0 stands for a refusal.
        return Answer([=](auto answer) { return SysPluginStore::UseMeritLottery(pool, 1, draws, answer); });
    }
    // A true return means only that the request went out. It is true for claims that earn nothing
    // as well, so callers must check the holdings or the reward count to learn whether anything
    // was given.
    static void CollectSeasonReward(int level, bool paid) {
        EXPECT_TRUE(SyspluginRazeruRera::RequestRewardRazeruRera(level, paid, SyspluginRazeruRera::kLevelReward));
        Step(2);
    }
};

TEST_F(Shops, VipPointItemsRaiseTheLevelAndItsBonuses) {
    constexpr int kHundredPoints = 1702;
    const int freeTime = SysPluginHome::GetBuildFreeTime();
    SysPluginVip::RegistVipLvUpNotify(Calls<>::Callback());
    Offline("Give", kHundredPoints, 3);
    // The first request asks for 4 items while 3 are held. It must use up none of them, or the
    // request for 3 that follows would fail too.
    for (const int count : {4, 3})
        EXPECT_TRUE(SysPluginVip::VIPAddExp(kHundredPoints, count, Calls<int, int, int>::Callback()));
    Step(2);

    // The failed request still answers, with no points and level 0, and still names its item. The
    // second reports 3 * 100 = 300 points and the level reached.
    EXPECT_THAT((Calls<int, int, int>::all),
                ElementsAre(FieldsAre(0, 0, kHundredPoints), FieldsAre(300, 1, kHundredPoints)));
    // Two requests, one level notice: a request that adds no points raises no notice.
    EXPECT_EQ(Calls<>::all.size(), 1u);
    EXPECT_EQ(Held(kHundredPoints), 0);
    EXPECT_EQ(VipInfo().level, 1);
    // Of the 300 points 100 remain, so this field holds the progress within the level and not the
    // sum of all points received.
    EXPECT_EQ(VipInfo().points, 100u);
    EXPECT_EQ(SysPluginHome::GetBuildFreeTime(), freeTime + 60);
    EXPECT_TRUE(SysPluginVip::GetVIPTableData(3)->IsNewBuff("4"));
}

// The first day pays 40 points and the second in a row pays 60. A repeated claim on the same day
// answers 0 and adds nothing.
TEST_F(Shops, VipDailyPointsAndGiftComeOnceADayAndAMissedDayEndsTheStreak) {
    const auto takePoints = [] { return Answer([](auto answer) { return SysPluginVip::GetVIPDailyExp(answer); }); };
    const auto takeGift = [] { return Answer([](auto answer) { return SysPluginVip::VIPReward(answer); }); };
    EXPECT_EQ(takePoints(), 40);
    EXPECT_EQ(takePoints(), 0);
    // Table row 0 applies because the player is still at VIP level 0 after the 40 points.
    EXPECT_EQ(takeGift(), SysPluginVip::GetVIPTableData(0)->m_DailyGift);
    EXPECT_EQ(takeGift(), 0);
    EXPECT_EQ(Held(ResourceType::STAR), 10);

    Skip(kDay);
    EXPECT_EQ(VipInfo().days, 2u);
    EXPECT_EQ(takePoints(), 60);

    // The connection is dropped before the three days pass, so the client cannot hear of them and
    // goes on showing a streak of 2. Signing in again brings the new count, which starts over at
    // 1.
    Offline("DropConnection");
    Offline("Skip", 3 * kDay);
    EXPECT_EQ(VipInfo().days, 2u);
    SignIn();
    Step(5);
    EXPECT_EQ(VipInfo().days, 1u);
}

TEST_F(Shops, AJobIsFreeOnceItsRestFitsTheAllowance) {
    ASSERT_EQ(Answer([](auto answer) { return SysPluginHome::Home_Upgrade(1, 1, false, answer); }), kResultSuccess);
    const SequenceData job = *SysPluginSequence::GetSequenceData(SequenceType::BUILD);
    // job.time is the moment at which the job ends, so the rest is found by taking the current
    // time away.
    const int left = static_cast<int>(job.time) - SysPlugin::CurrentTime();
    // The call gives the wait until the job becomes free, not until it ends. With 300 seconds left
    // and an allowance of 120, it would answer 180.
    EXPECT_EQ(SysPluginVip::GetVIPFreeLastWaitingTime(SequenceType::BUILD, job.id),
              left - SysPluginHome::GetBuildFreeTime());
    // The id belongs to the building queue. Looked up under another sequence type, it finds no job
    // there and answers 1, a wait above zero, so a missing job does not pass for a free one.
    EXPECT_EQ(SysPluginVip::GetVIPFreeLastWaitingTime(SequenceType::TECH, job.id), 1);
    EXPECT_EQ(SysPluginVip::GetVIPFreeLastWaitingTime(SequenceType::SHIP_FIX, job.id), 1);
}

TEST_F(Shops, AStoreChargesTheChosenCurrencyAndRefusesWhatItShould) {
    EXPECT_NE(Hub().Shop->GetStoreStatus_VIP(), 0);
    // The row comes from the store's own list, and its prices and item from the table, so the test
    // holds whichever offer is listed first.
    const int row = QueryList(SysPluginShop::GetStoreItemList, StoreType::BUILD_SPEED).at(0);
    const TableStoreData offer = *SysPluginShop::GetStoreData(row);
    // Exactly enough for three items in credits and one in stars, so that both balances must end
    // at zero.
    Offline("SetAmount", kCredits, 3 * offer.m_TradeItemValue, ResourceType::STAR, offer.m_TradeItemValue2);

    // The refusals come before the purchases, while the money is still there. Four items cost one
    // price more than the credits cover, which is a shortage; the negative count, the currency
    // without a price and the wrong store are invalid whatever the balance.
    EXPECT_EQ(Trade(offer.m_SellGroup, row, 4), kShort);
    EXPECT_EQ(Trade(offer.m_SellGroup, row, -1), GameResult::BASIC_INVALID);
    EXPECT_EQ(Trade(offer.m_SellGroup, row, 1, ResourceType::IRON), GameResult::BASIC_INVALID);
    EXPECT_EQ(Trade(StoreType::HE3_ADD, row, 1), GameResult::BASIC_INVALID);
    EXPECT_EQ(Trade(offer.m_SellGroup, row, 3), kResultSuccess);
    EXPECT_EQ(Trade(offer.m_SellGroup, row, 1, ResourceType::STAR), kResultSuccess);
    // Three bought for credits and one for stars make 4. Had a refused trade delivered or charged
    // anything, this count or the balance below would be off.
    EXPECT_EQ(Held(offer.m_SellItemID), 4);
    EXPECT_EQ(Held(kCredits) + Held(ResourceType::STAR), 0);
}

// The profile buys a rename card from row 2 or 3 for credits (store 1), or 502 or 503 for stars (store 8), and the
// rename then spends the card of its kind.
TEST_F(Shops, RenameCardsAreSoldForCreditsOrStarsAndSpentByTheRename) {
    constexpr int kNameCard = 61, kNickNameCard = 62, kStarStore = 8;
    const auto rename = [](uint8_t type, const char* name) {
        return Answer([=](auto answer) { return SysPluginLord::SetName(type, name, answer, false); });
    };
    // Checks the row numbers against the table first, so that a changed table shows up here and
    // not as a puzzling failure of the trades below.
    for (auto [row, card] : {std::pair{2, kNameCard}, {3, kNickNameCard}, {502, kNameCard}, {503, kNickNameCard}}) {
        EXPECT_EQ(SysPluginShop::GetStoreData(row)->m_SellItemID, card) << row;
    }
    // SetAmount takes pairs of id and amount. The money covers one card of each kind, and the name
    // card is set to 0 so that the first rename has nothing to spend.
    Offline("SetAmount", kCredits, SysPluginShop::GetStoreData(2)->m_TradeItemValue, ResourceType::STAR,
            SysPluginShop::GetStoreData(503)->m_TradeItemValue, kNameCard, 0);
    EXPECT_EQ(rename(0, "Vega"), kShort);
    EXPECT_EQ(Trade(StoreType::SHOP_RESOURCE, 2, 1, kCredits), kResultSuccess);
    EXPECT_EQ(Trade(kStarStore, 503, 1, ResourceType::STAR), kResultSuccess);
    // Row 2 belongs to the credit store. Both balances are empty by now, yet the answer is invalid
    // and not short, so the mismatch is found before the money is looked at.
    EXPECT_EQ(Trade(kStarStore, 2, 1, ResourceType::STAR), GameResult::BASIC_INVALID);
    EXPECT_EQ(Held(kCredits) + Held(ResourceType::STAR), 0);
    EXPECT_EQ(rename(0, "Vega"), kResultSuccess);
    EXPECT_EQ(rename(1, "Star"), kResultSuccess);
    EXPECT_EQ(Held(kNameCard) + Held(kNickNameCard), 0);
}

// Walks both tables by index and prints the id of the row that fails. Trade goods must also name a
// group that has a store type, or there would be no store to list them under.
TEST_F(Shops, EveryOfferNamesAnItem) {
    for (int index = 0; index < SysPluginShop::GetStoreDataSize(); ++index) {
        const TableStoreData offer = *SysPluginShop::GetStoreDataByIndex(index);
        EXPECT_TRUE(core_api::GameData_GetItemData(offer.m_SellItemID)) << offer.m_ID;
    }
    for (int index = 0; index < SysPluginShop::GetTradeDataCount(); ++index) {
        const TradeData goods = *SysPluginShop::GetTradeDataByIndex(index);
        EXPECT_TRUE(core_api::GameData_GetItemData(goods.m_ItemID)) << goods.m_ID;
        EXPECT_TRUE(SysPluginShop::GetStoreTypeData(goods.m_TradeGroup)) << goods.m_ID;
    }
}

TEST_F(Shops, TokenGoodsAreRationedUntilTheirReset) {
    constexpr int kWeeklyGoods = 102101;
    constexpr int kVipGoods = 102102;
    constexpr int kGuildGoods = 101001;
    // The two refusals differ: the VIP goods name the level as the reason, while the guild goods
    // get the general invalid answer.
    EXPECT_EQ(Exchange(kVipGoods, 1), GameResult::STORE_VIP_LEVEL_TOO_LOW);
    EXPECT_EQ(Exchange(kGuildGoods, 1), GameResult::BASIC_INVALID);
    // Twenty is the whole weekly ration. At 8 credits each it costs 160, which leaves 340 of the
    // 500.
    EXPECT_EQ(Exchange(kWeeklyGoods, 20), kResultSuccess);
    EXPECT_EQ(Held(kCredits), 500 - 20 * 8);
    Answer([](auto answer) { return SysPluginExchangeData::GetTokenStore(answer); });
    EXPECT_FALSE(SysPluginExchangeData::IsTokenSotreNeedRefresh());

    // After six days the token store wants a refresh, but the weekly goods are still sold out.
    // Wanting a refresh therefore does not mean that a ration has come back; that takes the
    // seventh day.
    Skip(6 * kDay);
    EXPECT_TRUE(SysPluginExchangeData::IsTokenSotreNeedRefresh());
    EXPECT_EQ(Exchange(kWeeklyGoods, 1), kSoldOut);
    Skip(kDay);
    EXPECT_EQ(SysPluginExchangeData::GetExchangeCount(kWeeklyGoods), 0);
}

TEST_F(Shops, TheLotteryGivesAFreeDrawAndThenTakesKeys) {
    // The store lists the merit pools; the key pools are drawn from the recruitment window by their ids.
    EXPECT_THAT(SysPluginStore::GetMeritLotteryStoreGoodsList(3), ElementsAre(3, 4, 0));
    // No keys have been given yet, so the first draw is the free one and the second is refused.
    EXPECT_EQ(DrawLots(2, 1), 2);
    EXPECT_EQ(DrawLots(2, 1), 0);
    Offline("Give", ResourceType::GOLD_HERO_KEY, 40);
    // Forty draws take forty keys, one each, with no free draw among them.
    EXPECT_EQ(DrawLots(2, 40), 80);
    EXPECT_EQ(Held(ResourceType::GOLD_HERO_KEY), 0);
    EXPECT_EQ(Held(ResourceType::HERO_DROP_TYPE), 0);
}

TEST_F(Shops, TheMerchantSellsEachOfferOnceAndLeaves) {
    // The merchant's state is read by numbered fields. The test uses 1 for whether he is here, 25
    // for the offer's row, 45 for its currency, 85 for the amount sold at once, 65 for the
    // percentage taken off, 2 for the refreshes made and 3 for the moment he leaves.
    const auto record = &SysPluginStore::GamePlayerGetMerchantRecord;
    EXPECT_FALSE(SysPluginStore::GamePlayerIsOpenMerchant());
    Offline("BuildAll", 3);
    Skip(2);
    ASSERT_EQ(record(1), 1);

    const TableStoreData offer = *SysPluginShop::GetStoreData(record(25));
    const int currency = record(45);
    const int each = currency == kCredits ? offer.m_TradeItemValue : offer.m_TradeItemValue2;
    // Multiplies before it divides, so that whole numbers do not lose the discount. A unit price
    // of 50, an amount of 3 and 20 percent off give 50 * 3 * 80 / 100 = 120; dividing 80 by 100
    // first would give 0.
    const int price = each * record(85) * (100 - record(65)) / 100;
    const int held = Held(offer.m_SellItemID);
    // Money for two purchases, so that the second is refused because the offer is sold out and not
    // for want of funds.
    Offline("SetAmount", currency, 2 * price);
    SysPluginStore::RegistMerchantReigistResp(Calls<int, int>::Callback());
    // The tag keeps these replies apart from the registered ones, which have the same argument
    // types.
    const auto answer = TaggedCalls<1, int, int>::Callback();
    EXPECT_TRUE(SysPluginStore::GamePlayerMerchantBuy(offer.m_ID, answer));
    EXPECT_TRUE(SysPluginStore::GamePlayerMerchantBuy(offer.m_ID, answer));
    Step(2);
    // The registered callback hears of the successful purchase alone, while the request's own
    // answer also gets the refusal.
    EXPECT_THAT((Calls<int, int>::all), ElementsAre(FieldsAre(0, offer.m_ID)));
    EXPECT_THAT((TaggedCalls<1, int, int>::all),
                ElementsAre(FieldsAre(kResultSuccess, offer.m_ID), FieldsAre(GameResult::STORE_SOLD_OUT, offer.m_ID)));
    EXPECT_EQ(Held(currency), price);
    EXPECT_EQ(Held(offer.m_SellItemID), held + record(85));
    EXPECT_EQ(SysPluginMall::GetBuyedNumber(1, offer.m_ID), 1);

    Offline("SetAmount", kCredits, 25);
    const auto refreshed = Calls<int>::Callback();
    // Three refreshes are asked for with 25 credits in hand. Two succeed and the third is refused,
    // and field 2 must count just the two.
    for (int tries = 0; tries < 3; ++tries) EXPECT_TRUE(SysPluginStore::GamePlayerMerchantRefresh(refreshed));
    Step(2);
    EXPECT_EQ(record(2), 2);
    EXPECT_THAT(Calls<int>::all,
                ElementsAre(FieldsAre(kResultSuccess), FieldsAre(kResultSuccess), FieldsAre(Ne(kResultSuccess))));
    // One second past the moment of leaving: with 1000 seconds still to go, this skips 1001.
    Skip(record(3) - SysPlugin::CurrentTime() + 1);
    EXPECT_EQ(record(1), 0);
}

// Each purchase and claim that the client sends, refused: the client hears of it, from the request's own answer or
// from the error notice, so that the window that sent it can say why and take the tap again. The merchant's purchase
// and refresh were answered by nothing.
TEST_F(Shops, EveryPurchaseAndClaimTellsItsRefusal) {
    // Any code but success counts, since what matters here is that an answer comes, not which
    // reason it gives.
    const auto refused = [](int result) { return result != kResultSuccess; };
    // For requests whose own answer cannot tell a refusal: the error notice is registered before
    // the request is sent, and Step gives it time to arrive.
    const auto noticed = [](auto send) {
        core_api::GameNet_RegistErrorNotify(TaggedCalls<2, int, int>::Callback());
        send();
        Step(2);
        return !TaggedCalls<2, int, int>::all.empty();
    };
    // A refused request does none of its work, so that what it names matters not.
    const std::pair<const char*, std::function<bool()>> requests[] = {
        {"credit pack", [&] { return refused(Buy(8002)); }},
        {"pack order", [&] { return refused(Answer([](auto a) { core_api::GamePlayer_BuySDK(8002, a); })); }},
        {"month card gems", [&] { return refused(Answer([](auto a) { core_api::GamePlayer_MonthReward(1, a); })); }},
        // Its answer is the gift's drop group alone.
        {"VIP daily gift", [&] { return noticed([] { core_api::GamePlayer_VIPReward(nullptr); }); }},
        {"store trade", [&] { return refused(Trade(1, 1, 1)); }},
        {"exchange", [&] { return refused(Exchange(1, 1)); }},
        {"merit draw", [&] { return DrawLots(3, 1) == 0; }},
        {"merchant buy",
         [&] { return refused(Answer([](auto a) { EXPECT_TRUE(SysPluginStore::GamePlayerMerchantBuy(1, a)); })); }},
        {"merchant refresh",
         [&] { return refused(Answer([](auto a) { EXPECT_TRUE(SysPluginStore::GamePlayerMerchantRefresh(a)); })); }},
        {"daily reward", [&] { return refused(Answer([](auto a) { core_api::GamePlayer_RewardDaily(0, a); })); }},
        {"event reward", [&] { return refused(Answer([](auto a) { core_api::GamePlayer_RewardActivity(1, 0, a); })); }},
        {"captain medals",
         [&] { return refused(Answer([](auto a) { core_api::GamePlayer_CaptainItemTrade(1, 7301, 1, a); })); }},
        {"guild gift box", [&] { return refused(Answer([](auto a) { core_api::GamePlayer_UseCore(1, false, a); })); }},
        {"guild big gift", [&] { return refused(Answer([](auto a) { core_api::GamePlayer_GetGuildTreasure(a); })); }},
        {"reactor charge", [&] { return noticed([] { core_api::GamePlayer_FillEnergy(1, nullptr); }); }},
        {"guild store", [&] { return noticed([] { core_api::GamePlayer_GuildStoreBuy(1, 1); }); }},
        {"daily target", [&] { return noticed([] { core_api::GamePlayer_DailyTargetReward(1); }); }},
    };
    for (const auto& [name, told] : requests) {
        // Armed anew right before each request, as it refuses only the next one. The table holds
        // functions and not results so that nothing is sent before this line.
        Offline("RefuseNext");
        EXPECT_TRUE(told()) << name;
    }
}

TEST_F(Shops, BothMallAnswersReachTheLaterCaller) {
    constexpr int kDailyPack = 8002;
    std::vector<int> results;
    // Both requests leave before any reply is delivered. The second caller takes the first one's
    // place, so the first callback must not run at all.
    EXPECT_TRUE(Hub().Mall->Mall_Buy(kDailyPack, [](int, int, int) { ADD_FAILURE(); }));
    EXPECT_TRUE(Hub().Mall->Mall_Buy(
        kDailyPack, Action<int, int, int>::Ownerless([&](int result, int, int) { results.push_back(result); })));
    Step(2);
    // The later caller gets its predecessor's success first and its own refusal second. One pack
    // was paid for, which takes the 500 credits to 400.
    EXPECT_THAT(results, ElementsAre(kResultSuccess, kSoldOut));
    EXPECT_EQ(Held(kCredits), 400);
    Skip(kDay);
    EXPECT_FALSE(SysPluginMall::GetIsSoldOut(kDailyPack));
}

TEST_F(Shops, AKeyPointChainOffersOnePackAtATimeUntilTheLastIsBought) {
    const auto listed = [] {
        int count = 0;
        std::vector<int> ids, expiries;
        SysPluginMall::GetGoodsData(MallCashPackData::KEY_POINT_OFFER, count, ids, expiries);
        // Checked inside the helper, so that each listing also proves that no offer in it has
        // already run out.
        for (const int expiry : expiries) EXPECT_GT(expiry, SysPlugin::GetServerTime());
        return ids;
    };
    EXPECT_THAT(listed(), ElementsAre(8600));
    EXPECT_FALSE(SysPluginMall::GetIsLastMallCashPackId(8600));
    // Buying one pack brings up the next, so the payments must follow the chain's order: 8600,
    // 8601, 8602.
    PayFor(8600);
    EXPECT_TRUE(SysPluginMall::GetIsSoldOut(8600));
    EXPECT_THAT(listed(), ElementsAre(8601));
    PayFor(8601);
    PayFor(8602);
    EXPECT_TRUE(SysPluginMall::GetIsLastMallCashPackId(8602));
    EXPECT_THAT(listed(), IsEmpty());
    // A bought offer cannot be ordered again.
    EXPECT_EQ(Answer([](auto answer) { core_api::GamePlayer_BuySDK(8601, answer); }), kSoldOut);
}

// A newcomer's chain: its first offer runs for the player's first week, the next for a week from the purchase before
// it, and one that has run out stays gone, with the rest of its chain, where the weekly schedule offered it anew.
TEST_F(Shops, AKeyPointChainIsOfferedOnceFromThePlayersFirstWeek) {
    constexpr int kWeek = 7 * kDay;
    const auto listed = [] {
        int count = 0;
        std::vector<int> ids, expiries;
        SysPluginMall::GetGoodsData(MallCashPackData::KEY_POINT_OFFER, count, ids, expiries);
        std::vector<std::pair<int, int>> left;
        // Gives the time left and not the expiry itself, so that the expected numbers do not
        // depend on when the test runs.
        for (size_t i = 0; i < ids.size(); ++i) left.emplace_back(ids[i], expiries.at(i) - SysPlugin::GetServerTime());
        return left;
    };
    EXPECT_THAT(listed(), ElementsAre(FieldsAre(8600, kWeek)));
    Skip(3 * kDay);
    EXPECT_THAT(listed(), ElementsAre(FieldsAre(8600, 4 * kDay)));
    // Bought on the third day with four days to spare. The next offer still gets a full week,
    // counted from this purchase and not from the end of the first offer.
    PayFor(8600);
    EXPECT_THAT(listed(), ElementsAre(FieldsAre(8601, kWeek)));
    Skip(kWeek - 10);
    EXPECT_THAT(listed(), ElementsAre(FieldsAre(8601, 10)));
    // Lands exactly on the expiry. With 0 seconds left the offer is already gone, so its last
    // valid moment is a second earlier.
    Skip(10);
    EXPECT_THAT(listed(), IsEmpty());
    // An offer that ran out answers BASIC_FAIL, unlike one already bought, which answers sold out.
    EXPECT_EQ(Answer([](auto answer) { core_api::GamePlayer_BuySDK(8601, answer); }), GameResult::BASIC_FAIL);
    for (int week = 0; week < 3; ++week) {
        Skip(kWeek);
        EXPECT_THAT(listed(), IsEmpty()) << "week " << week;
    }
}

TEST_F(Shops, AKeyPointOfferNobodyBoughtDoesNotComeBack) {
    // One second before the week ends the offer still stands.
    Skip(7 * kDay - 1);
    EXPECT_EQ(SysPluginMall::GetGoodsCount(MallCashPackData::KEY_POINT_OFFER), 1);
    for (int week = 0; week < 3; ++week) {
        // The first round skips the one missing second and the others a whole week, so the checks
        // fall at 7, 14 and 21 days.
        Skip(week == 0 ? 1 : 7 * kDay);
        EXPECT_EQ(SysPluginMall::GetGoodsCount(MallCashPackData::KEY_POINT_OFFER), 0) << "week " << week;
    }
    EXPECT_EQ(Answer([](auto answer) { core_api::GamePlayer_BuySDK(8600, answer); }), GameResult::BASIC_FAIL);
}

TEST_F(Shops, AMonthCardTakesMoneyAndPaysEachDayUntilItEnds) {
    constexpr int kCard = 8005;
    const auto claim = [] { return Answer([](auto answer) { return SysPluginMall::MonthReward(kCard, answer); }); };
    // The card is sold for money only, and it pays nothing before it is bought.
    EXPECT_EQ(Buy(kCard), GameResult::BASIC_INVALID);
    EXPECT_EQ(claim(), GameResult::BASIC_FAIL);
    EXPECT_FALSE(SysPluginMall::IsFirstBuyRewardAvailable());
    EXPECT_FALSE(SysPluginMall::IsGotFirstBuyReward());

    // Registered before the payment, or the notice that PayFor brings in would have no receiver.
    SysPluginMall::Buy_SDK_CB(Calls<int, int, int>::Callback());
    PayFor(kCard);
    EXPECT_THAT((Calls<int, int, int>::all), ElementsAre(FieldsAre(kResultSuccess, kCard, 72005)));
    EXPECT_TRUE(SysPluginMall::IsFirstBuyRewardAvailable());
    EXPECT_FALSE(SysPluginMall::IsGotFirstBuyReward());
    int gems = 0, days = 0, count = 0;
    std::vector<int> items, amounts;
    ASSERT_TRUE(SysPluginMall::GetMonthRewardItemList(kCard, 4, gems, days, count, items, amounts));
    // The day of purchase is not among the 29, so the card pays on 30 days in all.
    EXPECT_EQ(days, 29);
    EXPECT_EQ(claim(), kResultSuccess);
    EXPECT_EQ(claim(), GameResult::BASIC_FAIL);
    // The opening 500 and 1,150 from the purchase and a single claim make 1,650. The refused
    // second claim must add nothing.
    EXPECT_EQ(Held(kCredits), 500 + 1000 + 150);

    // The 29 days lead to the card's last day, which still pays. One day later the card is off the
    // list.
    Skip(29 * kDay);
    EXPECT_EQ(claim(), kResultSuccess);
    Skip(kDay);
    EXPECT_EQ(SysPluginMall::GetMonthRewardCount(), 0);
}

TEST_F(Shops, ATriggeredBoxIsSoldOnlyWhileItIsOffered) {
    constexpr int kChest = 8007;
    int count = 0;
    std::vector<int> boxes;
    // Ordered before anything has triggered the box, the chest is refused although its pack
    // exists.
    EXPECT_EQ(Answer([](auto answer) { core_api::GamePlayer_BuySDK(kChest, answer); }), GameResult::BASIC_FAIL);
    Offline("BuildAll", 5);
    SysPluginMall::GetTriggeredBoxList(100, count, boxes);
    EXPECT_THAT(boxes, ElementsAre(1));
    EXPECT_EQ(Buy(kChest), GameResult::BASIC_INVALID);
    PayFor(kChest);
    // The same vector is filled again, so the call must drop the box it held before for the list
    // to come out empty.
    SysPluginMall::GetTriggeredBoxList(100, count, boxes);
    EXPECT_THAT(boxes, IsEmpty());
}

TEST_F(Shops, SeasonRewardsNeedTheirLevelAndTrackAndEndWithTheSeason) {
    constexpr int kSeasonPoints = 240;
    constexpr int kPass = 8006;
    constexpr int kFreeReward = 3102;
    const int held = Held(kFreeReward);
    // Without season points the level is not reached, and the claim must leave the holdings alone.
    CollectSeasonReward(1, false);
    EXPECT_EQ(Held(kFreeReward), held);

    Offline("Give", kSeasonPoints, 50);
    // The second free claim repeats the first, and the paid one lacks the pass. Of the three
    // requests only the first gives a reward.
    for (const bool paid : {false, false, true}) CollectSeasonReward(1, paid);
    EXPECT_EQ(Held(kFreeReward), held + 1);
    EXPECT_EQ(SyspluginRazeruRera::GetRazeruReraRewardCount(), 0);
    PayFor(kPass);
    // The pass opens the paid reward of the level already reached, which now waits to be claimed.
    EXPECT_EQ(SyspluginRazeruRera::GetRazeruReraRewardCount(), 1);

    // The end of the season clears its points and rewards and puts the pass on sale again, so
    // nothing carries over into the next.
    Skip(28 * kDay);
    uint32_t expiry = 0;
    EXPECT_FALSE(SyspluginRazeruRera::GetRazeruReraValidInfo(expiry));
    EXPECT_FALSE(SyspluginRazeruRera::IsRazeruReraReward(1, false, SyspluginRazeruRera::kLevelReward));
    EXPECT_FALSE(SysPluginMall::GetIsSoldOut(kPass));
    EXPECT_EQ(Held(kSeasonPoints), 0);
}

}  // namespace
