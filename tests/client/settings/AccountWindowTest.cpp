#include "client/core_bridge/SysPlugin.h"
#include "client/publisher_sdk/wrappers/VYXSession.h"
#include "client/settings/AccountBindWindow.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui_foundation/WindowTest.h"
#include "offline_sdk/Publisher.h"
#include "platform/device/DeviceBridge.h"

namespace {

using Account = WindowTest;

VYXException Failure(const std::string& code, const std::string& underlying = "") {
    return VYXException(offline::Record(
        "VYXException",
        {{"isOccurred", true},
         {"getCode", code},
         {"getUnderlyingException",
          underlying.empty() ? engine::DeviceValue(nullptr) : engine::DeviceValue(offline::Error(underlying))}}));
}

/// Says what the player was shown, and clears the dialog for the next case.
void ExpectShown(Driver& driver, const std::string& text, bool dialog) {
    driver.Wait(0.3);
    driver.Expect(text);
    if (dialog) driver.Tap("DoubleCheckWindow > YESButton");
}

TEST_F(Account, EachBindAnswerIsToldItsOwnWay) {
    PopWindowManager::instance->SetAccountBindWindow();
    driver.Wait(0.5);
    const struct {
        VYXException error;
        std::string userId, shown;
        bool dialog;
    } cases[] = {
        {VYXException(), "", "The binding got no answer. Try again later.", true},
        {Failure("111405"), "100007", "This platform's account is already bound to account 100007.", true},
        {Failure("111405"), "", "This platform's account belongs to another account already.", true},
        {Failure("114103"), "", "The login service did not answer. Try again later.", true},
        {Failure("113701"), "", "The work has been cancelled.", false},
        {Failure("999"), "", "The binding failed (999).", false},
        {VYXException(offline::NoError()), "100001", "The account is bound.", false},
    };
    for (const auto& c : cases) {
        DevicePlatform::OnBindFinished(c.error, c.userId);
        ExpectShown(driver, c.shown, c.dialog);
    }
    // A bind that went well refills the window that is open.
    driver.ExpectText("AccountBindWindow > TitleLabel", "Account");
}

// A bind that went well fills the window again as it stands, under a question that the player opened over it.
TEST_F(Account, AQuestionOverTheAccountWindowStaysOverItWhenABindComesThrough) {
    PopWindowManager::instance->SetAccountBindWindow();
    const Ref<AccountBindWindow> window = PopWindowManager::instance->accountBindWindow;
    driver.Wait(0.5);
    Host().ShowCheckWindow(PopWindowType::DoubleCheck, "Title", {"Go?"});
    driver.Wait(0.5);
    DevicePlatform::OnBindFinished(VYXException(offline::NoError()), "100001");
    driver.Wait(0.5);
    ASSERT_TRUE(window->GetNode()->IsActiveInHierarchy());
    ASSERT_TRUE(Host().IsCheckWindowShown());
    EXPECT_TRUE(LiesOver(Host().doubleCheckWindow->GetNode(), window->GetNode()));
}

TEST_F(Account, EachLoginAnswerIsToldItsOwnWay) {
    const struct {
        VYXException error;
        std::string shown;
        bool dialog;
    } cases[] = {
        {VYXException(), "The login service did not answer. Try again later.", true},
        {Failure("111303"), "This platform's account belongs to another account already.", true},
        {Failure("5", "911"), "The platform could not be reached. Try again later.", true},
        {Failure("113701"), "The work has been cancelled.", false},
        {Failure("42"), "The login failed (42).", false},
    };
    for (const auto& c : cases) {
        AccountBindWindow::OnLoginFinished(c.error, VYXSession());
        ExpectShown(driver, c.shown, c.dialog);
    }
}

TEST_F(Account, TheAccountChoiceAsksAndAnswersAsThePlayerDecides) {
    const Ref<AccountBindWindow> window = PopWindowManager::instance->accountBindWindow;
    ASSERT_TRUE(window);
    const VYXSession session = VYXSession::currentSession();
    ASSERT_TRUE(session.isValid());
    std::vector<int> answers;
    const VYXLogin::CheckStateReturn answer =
        VYXLogin::CheckStateReturn::Ownerless([&](bool yes) { answers.push_back(yes); });
    using enum VYXSDKConstant::AccountState;
    window->CheckStateBox(session.getVYXId(), ChangeAccount, session.getLoginType(), answer);
    ExpectShown(driver, "You are already playing this account.", true);
    window->CheckStateBox("100009", ChangeAccount, VYXLoginType::GOOGLE_PLAY, answer);
    ExpectShown(driver, "Switch to account 100009?", true);
    window->CheckStateBox("", CreateAccount, VYXLoginType::FACEBOOK, answer);
    driver.Wait(0.3);
    driver.Expect("No account belongs to this platform yet. Create one and play it?");
    driver.Tap("DoubleCheckWindow > NOButton");
    EXPECT_EQ(answers, (std::vector<int>{0, 1, 0}));

    // A grey device row is the account played already: its tap starts nothing, and says so.
    window->DoVYXLogin(static_cast<int>(VYXLoginType::GUEST), true);
    EXPECT_EQ(SysPlugin::instance->CurClienGameState(), ClienGameState::NONE);
    ExpectShown(driver, "You are already playing this account.", true);
    window->DoVYXLogin(static_cast<int>(VYXLoginType::GAMECENTER), true);
    ExpectShown(driver, "Game Center is not available on this device.", true);
}

TEST_F(Account, ASecondTapWhileASignInWaitsIsIgnoredAndTheAnswersQuestionEndsTheWait) {
    PopWindowManager::instance->SetAccountBindWindow();
    const Ref<AccountBindWindow> window = PopWindowManager::instance->accountBindWindow;
    driver.Wait(0.5);
    window->OnChangeAcClick();
    // Two taps before the platform answers: the second asks the platform nothing.
    window->DoVYXLogin(static_cast<int>(VYXLoginType::FACEBOOK), false);
    EXPECT_TRUE(AccountBindWindow::SignInUnderWay());
    window->DoVYXLogin(static_cast<int>(VYXLoginType::FACEBOOK), false);
    driver.Play(R"(logged "A sign-in waits for its answer; the tap is ignored"
                   expect "No account belongs to this platform yet. Create one and play it?")");
    EXPECT_FALSE(AccountBindWindow::SignInUnderWay());
    driver.Tap("DoubleCheckWindow > NOButton");
    driver.Play(R"(absent "No account belongs to this platform yet. Create one and play it?" 1)");
    // Once the player has said no, the next tap asks again.
    window->DoVYXLogin(static_cast<int>(VYXLoginType::FACEBOOK), false);
    driver.Play(R"(expect "No account belongs to this platform yet. Create one and play it?")");
    driver.Tap("DoubleCheckWindow > NOButton");
}

TEST_F(Account, ASignInThatGetsNoAnswerGivesUpAfterHalfAMinute) {
    PopWindowManager::instance->SetAccountBindWindow();
    const Ref<AccountBindWindow> window = PopWindowManager::instance->accountBindWindow;
    driver.Wait(0.5);
    window->OnChangeAcClick();
    engine::DeviceBridge::Class("com.vyx.sdk.account.VYXLogin").Define("findAccount", offline::Ignore());
    window->DoVYXLogin(static_cast<int>(VYXLoginType::FACEBOOK), false);
    driver.Wait(29);
    EXPECT_TRUE(AccountBindWindow::SignInUnderWay());
    driver.Play(R"(until "The login service did not answer. Try again later."
                   tap "DoubleCheckWindow > YESButton")");
    EXPECT_FALSE(AccountBindWindow::SignInUnderWay());
    EXPECT_EQ(SysPlugin::instance->CurClienGameState(), ClienGameState::NONE);
}

}  // namespace
