/*
 * Signs in through the offline SDK and reads the outcome from the session, the server
 * configuration and the listeners. The publisher.json text is written first, then the SDK is
 * installed and the login started; answers are queued, so frames have to run before a result can
 * be checked. The fixture's tests share that start and then drive the login, account and
 * permission classes on the session it leaves. The last test needs neither session nor frames, as
 * it checks the rules of a configuration built by hand.
 */
#include <gmock/gmock.h>

#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/publisher_sdk/wrappers/KestrelPlayer.h"
#include "client/publisher_sdk/wrappers/VYXAccountManagementGuideline.h"
#include "client/publisher_sdk/wrappers/VYXLogin.h"
#include "harness/Frames.h"
#include "offline_sdk/OfflineSdk.h"
#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "support/CoreSession.h"

namespace {

class SignIn : public testing::Test {
protected:
    // The file has to be written before InstallSdk and Login, so that this sign-in runs with the
    // answers the test asked for. A test may call it again with other text to start over.
    Ref<VYXGameSDK> Login(std::string_view publisherFile = "{}") {
        engine::WriteFile(engine::DataFolder() / "publisher.json", publisherFile);
        offline::InstallSdk();
        const Ref<VYXGameSDK> sdk = VYXGameSDK::Create();
        sdk->Login();
        // The services that start with the first sign-in queue their answers too, one a frame.
        RunFrames(12);
        return sdk;
    }

    CoreSession m_Session;
    // Listeners are tied to this object. As it is declared after m_Session, it is destroyed before
    // the session is.
    engine::Object m_Owner;
};

TEST_F(SignIn, GivesASessionTheConfigurationAndTheAgreements) {
    // Only the first agreement carries a signedVersion, which puts one name in the signed list and
    // one in the unsigned list.
    const auto sdk = Login(R"({"server_config": {"pageLink": {"event": "https://example.org/{0}?k={1}"}},
                               "agreements": [{"id":1, "name":"Privacy", "signedVersion":1}, {"id":2, "name":"Terms"}]})");
    ASSERT_TRUE(sdk->IsLoginFinished());
    EXPECT_EQ(sdk->LoginType(), VYXLoginType::GUEST);
    // The last argument picks the signed or the unsigned agreements, and the index counts within
    // that list: both names stand at 0 of their own list. Index 1 of the unsigned ones is past the
    // end and gives an empty text, not an error.
    EXPECT_EQ(sdk->GetPriavcyValue(VYXGameSDK::PriavcyValueKind::LocalizedName, 0, true), "Privacy");
    EXPECT_EQ(sdk->GetPriavcyValue(VYXGameSDK::PriavcyValueKind::LocalizedName, 0, false), "Terms");
    EXPECT_EQ(sdk->GetPriavcyValue(VYXGameSDK::PriavcyValueKind::LocalizedName, 1, false), "");

    std::string opened;
    engine::Device::UrlOpened() += {&m_Owner, [&](std::string url) { opened = url; }};
    sdk->OpenPageLink(sdk->ServerConfig().pageLink.event);
    // The link's {0} becomes "farhold" and {1} the access key of the current session, so the
    // expected text has to be built after the sign-in.
    EXPECT_EQ(opened, "https://example.org/farhold?k=" + VYXSession::currentSession().getAccesskey());
}

TEST_F(SignIn, ARefusalEndsWithItsCodeAndAFaultyConfigurationWithTheDefault) {
    const auto sdk = Login(R"({"refuseSignIn": "BANNED"})");
    // A refusal is a final state: the login is neither running nor finished, and the error code
    // tells why.
    EXPECT_FALSE(sdk->IsLoggingIn() || sdk->IsLoginFinished());
    EXPECT_EQ(sdk->LoginError(), "BANNED");

    // The number 5 stands where the configuration holds a text. The sign-in still finishes, and
    // starRate keeps "0" instead of taking over the 5. The new result is dropped and read through
    // the first reference, so both logins have to lead to the same state.
    Login(R"({"server_config": {"loginBox": {"starRate": 5}}})");
    EXPECT_TRUE(sdk->IsLoginFinished());
    EXPECT_EQ(sdk->ServerConfig().loginBox.starRate, "0");
}

TEST_F(SignIn, ASwitchAsksFirstAndLeadsToTheAccountBoundToThePlatformOrANewOne) {
    Login();
    std::vector<std::string> answers;
    // Joins the error code and the account id. A success has no code, so its entry is the bare id,
    // while a failure would show its code in front.
    const VYXLogin::VYXLoginListener::Listener listener{&m_Owner, [&](VYXException error, VYXSession session) {
                                                            answers.push_back(error.getCode() + session.getVYXId());
                                                        }};
    std::vector<std::string> asked;
    VYXLogin& login = VYXLogin::shareInstance();
    // The refusal comes first: it adds to asked but not to answers, which is why five questions
    // below match four answers. The box set in the second pass stays in place and agrees to the
    // later switches. The agree value is captured by copy because the box outlives its pass of the
    // loop.
    for (const bool agree : {false, true}) {
        login.setCheckStateBox(
            {&m_Owner,
             [&, agree](std::string id, VYXSDKConstant::AccountState state, auto, VYXLogin::CheckStateReturn reply) {
                 asked.push_back(id + (state == VYXSDKConstant::AccountState::ChangeAccount ? "+" : "?"));
                 reply(agree);
             }});
        login.GuestLogin(listener);
        RunFrames(3);
    }
    // Facebook belongs to no account yet: a new one is made for it, and Google bound there leads back to it.
    login.SwitchToFacebook(listener);
    RunFrames(3);
    std::vector<std::string> bound;
    login.BindToGooglePlay(
        {&m_Owner, [&](VYXException error, std::string id) { bound.push_back(error.getCode() + id); }});
    RunFrames(3);
    login.SwitchToGooglePlay(listener);
    RunFrames(3);
    login.GuestLogin(listener);
    RunFrames(3);
    login.BindToGooglePlay(
        {&m_Owner, [&](VYXException error, std::string id) { bound.push_back(error.getCode() + id); }});
    RunFrames(3);
    // A plus marks a switch to an existing account. The lone "?" is Facebook's: no id yet, and a
    // state other than ChangeAccount.
    EXPECT_THAT(asked, testing::ElementsAre("100001+", "100001+", "?", "100002+", "100001+"));
    EXPECT_THAT(answers, testing::ElementsAre("100001", "100002", "100002", "100001"));
    // Google is bound to the Facebook account, so the guest's own binding names the account that has it.
    EXPECT_THAT(bound, testing::ElementsAre("100002", "111405100002"));
    EXPECT_EQ(VYXSession::currentSession().getLoginType(), VYXLoginType::GUEST);

    const VYXUserProfile profile = VYXAccountManagementGuideline::shareInstance().getUserProfile();
    EXPECT_EQ(profile.getVYXID(), "100001");
    // Google Play has a profile that says it is not bound, since the guest's binding failed.
    // WeChat below has no profile at all, so test the pointer before using it.
    EXPECT_FALSE(profile.getBindingProfile(VYXLoginType::GOOGLE_PLAY)->isHasBound());
    EXPECT_EQ(profile.getDeviceBindState(), VYXSDKConstant::GuestBindState::BIND_CURRENT_DEVICE);
    EXPECT_FALSE(profile.getBindingProfile(VYXLoginType::WECHAT));

    // The next start signs in again as whoever signed in last.
    login.SwitchToFacebook(listener);
    RunFrames(3);
    offline::InstallSdk();
    login.AutoLogin(listener);
    RunFrames(3);
    EXPECT_EQ(answers.back(), "100002");
    EXPECT_EQ(VYXSession::currentSession().getLoginType(), VYXLoginType::FACEBOOK);
}

TEST_F(SignIn, AnswersReachTheGameOneAFrame) {
    // The frames run in here also deliver the sign-in's own answers, which would otherwise take up
    // frames counted below.
    Login();
    int granted = 0;
    for (int i = 0; i < 2; ++i) {
        KestrelPlayer::requestPermissions({"camera"}, {&m_Owner, [&](int code, const auto& names, const auto& results) {
                                                           granted += KestrelPlayer::IsPermissionsGranted(code, names,
                                                                                                          results);
                                                       }});
    }
    // Each pass checks before it runs a frame: nothing is granted at first, one request after the
    // first frame, both after the second. Answers delivered together would give 2 in the second
    // pass.
    for (const int expected : {0, 1, 2}) {
        EXPECT_EQ(granted, expected);
        RunFrames();
    }
}

TEST(ServerConfig, GatesByMaintenanceAndVersion) {
    const VYXServerConfig config{
        .whitelist = {"7"}, .loginBox = {.forceVersion = "1.10"}, .maintenance = {.start = 100, .end = 200}};
    EXPECT_TRUE(config.IsUnderMaintenance(150, "8"));
    // Account 7 is on the whitelist and gets in during the window of 100 to 200. At 200 the
    // maintenance is over, so the end does not belong to the window.
    EXPECT_FALSE(config.IsUnderMaintenance(150, "7") || config.IsUnderMaintenance(200, "8"));
    // Version parts compare as numbers: 1.9.5 is older than 1.10 because 9 is less than 10,
    // although it sorts later as text. An extra ".0" does not make 1.10.0 differ for this purpose,
    // and a default configuration forces no update.
    EXPECT_TRUE(config.RequiresUpdate("1.9.5"));
    EXPECT_FALSE(config.RequiresUpdate("1.10.0") || VYXServerConfig().RequiresUpdate("0.1"));
}

}  // namespace
