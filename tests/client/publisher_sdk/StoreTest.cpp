/*
 * Buys a pack through the offline store and compares what the store answers with what the core
 * delivers. Signing in prepares the store and hooks up the answers list; an order then goes to the
 * core first and to the store second, and the payment question stays open until a test answers it.
 * Frames carry the store's answer back, and steps of the core follow before the balance is
 * compared.
 */
#include <gmock/gmock.h>

#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/publisher_sdk/VYXSDKResponse.h"
#include "client/publisher_sdk/services/VYXPayment.h"
#include "core_api/Mall.h"
#include "core_api/Resource.h"
#include "core_api/enums/ResourceType.h"
#include "harness/Frames.h"
#include "offline_sdk/OfflineSdk.h"
#include "platform/base/Files.h"
#include "platform/device/PaymentSheet.h"
#include "support/CoreTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The same goods under two ids: the core takes the order as 8005, the store sells the product as
// "9003". Order needs both, so change them together.
constexpr int kMonthlySupply = 8005;
constexpr const char* kItsProduct = "9003";
// The amount by which Credits() rises once the order is paid.
constexpr int kGemsOfTheSupply = 1000;

int Credits() {
    return core_api::GamePlayer_GetResourceValue(ResourceType::CREDIT);
}

class Store : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The handler is shared beyond this fixture, so it is kept here and put back in TearDown.
        // The empty one leaves a question open instead of settling it.
        m_Shows = engine::PaymentSheet::Show();
        // The store's question is answered by each test, as the player would.
        engine::PaymentSheet::Show() = [](const engine::PaymentSheet::Question&) {};
    }
    void TearDown() override {
        // A test that stops halfway may leave its question open. It is answered with no before the
        // former handler returns and the core is taken down.
        engine::PaymentSheet::Answer(false);
        engine::PaymentSheet::Show() = m_Shows;
        CoreTest::TearDown();
    }

    void SignInToTheStore(std::string_view store = "{}") {
        // Doubled braces stand for single ones in the format text, and the {} between them takes
        // the argument: {"limitation": 1} becomes {"store": {"limitation": 1}}.
        engine::WriteFile(engine::DataFolder() / "publisher.json", fmt::format(R"({{"store": {}}})", store));
        offline::InstallSdk();
        m_Sdk = VYXGameSDK::Create();
        m_Sdk->Login();
        RunFrames(14);
        // Assigned and not added, so a test that signs in several times still records each answer
        // once. Reports made during the frames above are not recorded.
        VYXSDKResponse::instance->OnGooglePaymentCallback = {
            &m_Owner, [this](const std::string& paid) { answers.push_back(paid); }};
    }

    /// Orders the pack from the core, and asks the store for its product, whose question waits for an answer.
    void Order(const char* product = kItsProduct) {
        // The core has to accept the order before the store is asked. If it does not, the
        // assertion leaves this helper but not the calling test.
        ASSERT_EQ(Answer([](auto answer) { core_api::GamePlayer_BuySDK(kMonthlySupply, answer); }), kResultSuccess);
        VYXGameSDK::BuyItem(product);
        RunFrames(4);
    }

    /// Orders, and answers the store's question.
    void Buy(bool pay = true) {
        Order();
        // The check lets the same helper serve a store that settles a purchase without asking.
        if (engine::PaymentSheet::IsAsking()) engine::PaymentSheet::Answer(pay);
        // The store's answer has to come back through the frames before the core is stepped, or
        // the balance would be read too early.
        RunFrames(4);
        Step(2);
    }

    Ref<VYXGameSDK> m_Sdk;
    Upcall<void(const engine::PaymentSheet::Question&)> m_Shows;
    engine::Object m_Owner;
    std::vector<std::string> answers;
};

TEST_F(Store, APaidProductAnswersTrueAndTheCoreDeliversTheGoods) {
    SignInToTheStore();
    ASSERT_TRUE(VYXPayment::shareInstance().IsReady());
    EXPECT_EQ(VYXGameSDK::GetPurchasePrice(kItsProduct), "$9.99");
    const int before = Credits();

    Buy();
    EXPECT_THAT(answers, ElementsAre("true"));
    EXPECT_EQ(Credits(), before + kGemsOfTheSupply);
    EXPECT_EQ(Hub().CurClienGameState(), ClienGameState::NONE);
    // The name is compared first, so parameters are read from purchase events alone. The sum is
    // the "$9.99" price without its sign, and a count of exactly one rules out a purchase reported
    // twice.
    const auto purchases = std::ranges::count_if(offline::SentEvents(), [](const offline::SdkEvent& event) {
        return event.name == "fb_mobile_purchase" && event.parameters.at(0) == "sum=9.99";
    });
    EXPECT_EQ(purchases, 1);

    // The store's word again, with no order waiting, changes nothing.
    VYXPayment::shareInstance().onVYXPurchaseFinished({}, {}, {});
    RunFrames(3);
    EXPECT_THAT(answers, ElementsAre("true"));
}

TEST_F(Store, NothingIsPaidUntilThePlayerSaysYesToTheStoresQuestionAndNoDeliversNothing) {
    SignInToTheStore();
    const int before = Credits();
    Order();
    ASSERT_TRUE(engine::PaymentSheet::IsAsking());
    EXPECT_EQ(engine::PaymentSheet::Asked().price, "$9.99");
    // The core has accepted the order by now, yet stepping it must not deliver anything while the
    // question is open.
    Step(2);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(Credits(), before);

    engine::PaymentSheet::Answer(false);
    RunFrames(4);
    Step(2);
    EXPECT_THAT(answers, ElementsAre("false"));
    EXPECT_EQ(Credits(), before);
    EXPECT_EQ(Hub().CurClienGameState(), ClienGameState::NONE);
}

TEST_F(Store, ACancelledPurchaseAnswersFalseAndDeliversNothing) {
    SignInToTheStore(R"({"cancelPurchases": true})");
    const int before = Credits();
    Buy();
    EXPECT_THAT(answers, ElementsAre("false"));
    EXPECT_EQ(Credits(), before);
    EXPECT_EQ(Hub().CurClienGameState(), ClienGameState::NONE);
}

TEST_F(Store, ALimitedPlayerIsToldWhyAndTheStoreIsNotAsked) {
    // Limitations 1 and 2 have a message of their own, while 3 and 4 share the general one.
    const std::pair<int, const char*> cases[] = {{1, "This account has reached its purchase limit."},
                                                 {2, "This device has reached its purchase limit."},
                                                 {3, "Purchases are limited at the moment."},
                                                 {4, "Purchases are limited at the moment."}};
    for (const auto& [limitation, toast] : cases) {
        SignInToTheStore(fmt::format(R"({{"limitation": {}}})", limitation));
        // Cases 3 and 4 expect the same text, so a toast left from one round would satisfy the
        // next.
        toasts.clear();
        const int before = Credits();
        // The refusal is checked on both ways in: the payment service says so by its return value,
        // and the game's BuyItem must leave answers, balance and state untouched.
        EXPECT_FALSE(VYXPayment::shareInstance().buyItem(kItsProduct, {}));
        VYXGameSDK::BuyItem(kItsProduct);
        RunFrames(3);
        EXPECT_THAT(toasts, Contains(toast)) << limitation;
        EXPECT_THAT(answers, IsEmpty());
        EXPECT_EQ(Credits(), before);
        EXPECT_EQ(Hub().CurClienGameState(), ClienGameState::NONE);
    }
}

TEST_F(Store, AFailedPreparationListsTheItemsWithoutPricesAndSellsNothing) {
    SignInToTheStore(R"({"refusePreparing": "NO_STORE"})");
    VYXPayment& payment = VYXPayment::shareInstance();
    EXPECT_FALSE(payment.IsReady());
    // This has to be a fatal check, because front() on an empty list below would be undefined.
    ASSERT_EQ(payment.GetVYXGameItems().size(), 6u);
    EXPECT_EQ(payment.GetVYXGameItems().front().getPurchase().getGooglePlayCurrencyPrice(), "");
    EXPECT_FALSE(payment.buyItem(kItsProduct, {}));

    // Once items are in, a later preparation report is not heard.
    payment.onVYXPurchasePreparingFinished({});
    EXPECT_FALSE(payment.IsReady());
}

TEST_F(Store, AnUnknownProductIsRefusedAndKeepsTheListener) {
    SignInToTheStore();
    int heard = 0;
    VYXPayment& payment = VYXPayment::shareInstance();
    EXPECT_TRUE(payment.buyItem(kItsProduct, {&m_Owner, [&] { ++heard; }}));
    // The amounts tell the listeners apart: 1 means the first was kept, 10 that the refused call
    // replaced it, and 11 that both were called.
    EXPECT_FALSE(payment.buyItem("12345", {&m_Owner, [&] { heard += 10; }}));
    engine::PaymentSheet::Answer(true);
    RunFrames(3);
    EXPECT_EQ(heard, 1);
    // Product 9003 is the third item in the list. Only the start of the text is compared, so what
    // follows may change.
    EXPECT_THAT(VYXPayment::shareInstance().GetVYXGameItems().at(2).ToString(),
                testing::StartsWith("title:Chest of credits, Id:9003, Point:0"));
}

TEST_F(Store, WithoutAStoreObjectNothingIsBought) {
    // The SDK is installed, but no VYXGameSDK is created and nobody signs in. A purchase is then
    // refused by its return value, and the item list is empty after destory.
    offline::InstallSdk();
    VYXPayment& payment = VYXPayment::shareInstance();
    EXPECT_FALSE(payment.buyItem(VYXGameItem(), {}));
    payment.destory();
    EXPECT_THAT(payment.GetVYXGameItems(), IsEmpty());
}

}  // namespace
