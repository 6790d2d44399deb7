/*
 * Drives the publisher services against the offline SDK, which records sent events and answers
 * from publisher.json in the data folder. The fixture boots a session and installs the SDK, and
 * SignIn logs in and runs enough frames for the account to arrive. Many answers are delivered on
 * later frames, so tests make a call, run frames and only then look at what was collected.
 * Publisher settings are shared by the whole process: the fixture puts them back itself, while the
 * report tests, which boot their own session, reset them by hand.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "client/publisher_sdk/PublisherSettings.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/publisher_sdk/services/ScreenShotManager.h"
#include "client/publisher_sdk/services/TavrinSDK.h"
#include "client/publisher_sdk/services/VYXAdvertisementSDK.h"
#include "client/publisher_sdk/services/VYXInGameReporting.h"
#include "client/publisher_sdk/services/VYXPushNotification.h"
#include "client/publisher_sdk/services/VYXTranslator.h"
#include "client/publisher_sdk/services/VYXURLBundle.h"
#include "harness/Frames.h"
#include "harness/LoopbackServer.h"
#include "offline_sdk/OfflineSdk.h"
#include "platform/base/Files.h"
#include "platform/base/Hash.h"
#include "platform/base/RecordJson.h"
#include "platform/device/Preferences.h"
#include "platform/net/WebRequest.h"
#include "platform/ui/Label.h"
#include "support/CoreSession.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Channel = VYXAdvertisementSDK::Channel;

/// A publisher whose translator marks each text with the language asked for.
constexpr std::string_view kMarkingTranslator = R"({"refuseTranslation": ""})";

/// The events of one service, as "name a=1 b=2".
std::vector<std::string> Sent(std::string_view service) {
    // Filters the one shared list and keeps the order of sending, which the ordered matchers below
    // depend on.
    std::vector<std::string> events;
    for (const offline::SdkEvent& event : offline::SentEvents()) {
        if (event.service == service)
            events.push_back(fmt::format("{} {}", event.name, fmt::join(event.parameters, " ")));
    }
    return events;
}

// Cuts each event at its first space. Sent writes that space even for an event without parameters,
// so the search finds one every time.
std::vector<std::string> Names(std::string_view service) {
    std::vector<std::string> names;
    for (const std::string& event : Sent(service)) names.push_back(event.substr(0, event.find(' ')));
    return names;
}

// Gives each test a booted session with the offline SDK installed, but leaves signing in to the
// test, so that stored preferences can be prepared beforehand.
class Services : public testing::Test {
protected:
    Services() {
        m_Session.Boot();
        offline::InstallSdk();
    }
    /// The settings belong to the process, and the later tests in it read what they held before this one.
    ~Services() override { PublisherSettings::Set(m_Settings); }

    // Writes the publisher's answers before logging in, so the login already runs against them.
    // The 14 frames let the login and the reports that follow it finish. Tests may rewrite the
    // file afterwards to change later answers.
    Ref<VYXGameSDK> SignIn(std::string_view publisherFile = "{}") {
        engine::WriteFile(engine::DataFolder() / "publisher.json", publisherFile);
        const Ref<VYXGameSDK> sdk = VYXGameSDK::Create();
        sdk->Login();
        RunFrames(14);
        return sdk;
    }

    // Initialised before the constructor body runs, so it holds the settings as they were before
    // this test booted anything.
    const PublisherSettings m_Settings = PublisherSettings::Get();
    CoreSession m_Session;
    // Owner handed over with the callbacks. It lives as long as the fixture, so it outlasts the
    // frames in which they are called.
    engine::Object m_Owner;
};

TEST_F(Services, TheFirstSignInReportsInstallSignUpAndLaunchAndTheNextOnlyANewDay) {
    SignIn();
    EXPECT_THAT(Names("attribution"), ElementsAre("SIGN_UP", "VYX_LAUNCH", "ANDROID_6_AND_ABOVE"));
    EXPECT_THAT(Sent("social"), Contains("fb_mobile_complete_registration fb_registration_method=facebook"));
    EXPECT_THAT(Sent("analytics"), Contains("SIGN_UP metho=google"));
    // The install went out before the account was known, which drops it; its mark holds all the same.
    EXPECT_TRUE(engine::Preferences::Has(SysPlugin::GetLocalTextData(TextId{999980001})));
    EXPECT_TRUE(engine::Preferences::Has("DAY2_TODAY"));

    const Ref<VYXAdvertisementSDK> analytics = VYXAdvertisementSDK::shareInstance();
    // A second fetch on the same day must add nothing for any service, so the whole list is
    // counted and not just one service's part.
    const size_t events = offline::SentEvents().size();
    analytics->OnFetchVYXID("100001", false);
    EXPECT_EQ(offline::SentEvents().size(), events);

    // 86400 seconds are one day. The next fetch therefore reports a new launch and, being exactly
    // one day after the first, the second-day return as well.
    CoreSession::Skip(86400);
    analytics->OnFetchVYXID("100001", false);
    EXPECT_THAT(Names("attribution"),
                ElementsAre("SIGN_UP", "VYX_LAUNCH", "ANDROID_6_AND_ABOVE", "VYX_LAUNCH", "DAY2_RETENTION"));
    CoreSession::Skip(86400);
    analytics->OnFetchVYXID("100001", false);
    // Only the first later day is judged.
    EXPECT_EQ(std::ranges::count(Names("attribution"), "DAY2_RETENTION"), 1);
    // One launch for each of the three days on which the account was fetched.
    EXPECT_EQ(std::ranges::count(Names("attribution"), "VYX_LAUNCH"), 3);
}

TEST_F(Services, AStoredLaunchInTheFutureHoldsTheEventBackAndALateSecondDayEndsTheCheck) {
    // Both dates have to be stored before SignIn, because the login itself runs the day checks.
    // One lies ahead of the current day and the other far more than a day behind it.
    engine::Preferences::SetString("VYX_LAUNCH", "2099-01-01");
    engine::Preferences::SetString("DAY2_TODAY", "2020-01-01");
    SignIn();
    EXPECT_THAT(Names("attribution"), Not(Contains("VYX_LAUNCH")));
    EXPECT_THAT(Names("attribution"), Not(Contains("DAY2_RETENTION")));
    // The mark is set although no event went out, so a player who missed the second day is not
    // checked again.
    EXPECT_EQ(engine::Preferences::GetInt("DAY2_RETENTION"), 1);
}

TEST_F(Services, GameEventsMapToEachServicesOwnNames) {
    SignIn();
    const Ref<VYXAdvertisementSDK> analytics = VYXAdvertisementSDK::shareInstance();
    const size_t before = offline::SentEvents().size();
    // Lists what all services received from index before onwards, with the service in front so
    // that one matcher can check them together. The index stays valid only while the list is below
    // its cap, since a full list drops its oldest entries.
    const auto since = [&] {
        std::vector<std::string> events;
        for (size_t i = before; i < offline::SentEvents().size(); ++i) {
            const offline::SdkEvent& event = offline::SentEvents()[i];
            events.push_back(fmt::format("{}:{} {}", event.service, event.name, fmt::join(event.parameters, " ")));
        }
        return events;
    };
    // Before the character is known its pair is left out.
    analytics->SendEvent("AchieveLevel", "5", Channel::All, "level_5");
    // The fourth argument, level_5, becomes the name used for attribution, while the other two
    // services use their own names for the same event. Without a character, analytics still
    // carries an empty value, whereas social and attribution have no such pair.
    EXPECT_THAT(since(), ElementsAre("analytics:level_up level=5 vyx_id=100001 character=",
                                     "social:fb_mobile_level_achieved fb_level=5 vyx_id=100001",
                                     "attribution:level_5 af_level=5 userid=100001"));

    analytics->setCharacterID("Vega");
    // Marks where the second batch begins, so the three level events can be cut off further down.
    const size_t mapped = offline::SentEvents().size();
    // The flags on this call and the defaults on the next split the achievement: together they
    // give one social and one analytics event, and none for attribution.
    analytics->SendEvent("UnlockAchievement", "First fleet", Channel::All, "", false, true);
    analytics->SendEvent("UnlockAchievement", "First fleet");
    // A channel value of 3 sends nothing, which is why only the custom event with value 2 appears
    // in the expected list.
    analytics->SendEvent("custom", "1", static_cast<Channel>(3));
    analytics->SendEvent("custom", "2", Channel::Attribution);
    analytics->SendEvent("SpendVirtualCurrency", "40");
    std::vector<std::string> rest = since();
    // since still starts at before, so the first mapped - before entries, the ones already
    // checked, are removed.
    rest.erase(rest.begin(), rest.begin() + static_cast<long>(mapped - before));
    EXPECT_THAT(rest, ElementsAre("social:fb_mobile_achievement_unlocked fb_description=First fleet vyx_id=100001 "
                                  "char_id=Vega",
                                  "analytics:unlock_achievement destination=First fleet vyx_id=100001 character=Vega",
                                  "attribution:custom value=2 userid=100001 char_id=Vega",
                                  "social:fb_mobile_spent_credits sum=40 vyx_id=100001 char_id=Vega",
                                  "analytics:spend_virtual_currency item_name=props virtual_currency_name=gems "
                                  "currency=USD value=40 vyx_id=100001 character=Vega"));
}

TEST_F(Services, KeepsOnlyTheLatestEventsSent) {
    SignIn();
    const Ref<VYXAdvertisementSDK> analytics = VYXAdvertisementSDK::shareInstance();
    // Runs one time more than the list can hold, with values 0 up to the cap. The sign-in events
    // and value 0 are pushed out, which leaves value 1 in front.
    for (size_t i = 0; i <= offline::kMostSentEvents; ++i) {
        analytics->SendEvent("custom", std::to_string(i), Channel::Attribution);
    }
    ASSERT_EQ(offline::SentEvents().size(), offline::kMostSentEvents);
    EXPECT_EQ(offline::SentEvents().front().parameters.front(), "value=1");
    EXPECT_EQ(offline::SentEvents().back().parameters.front(), fmt::format("value={}", offline::kMostSentEvents));
}

TEST_F(Services, OnceOnlyEventsGoOutOnce) {
    SignIn();
    const Ref<VYXAdvertisementSDK> analytics = VYXAdvertisementSDK::shareInstance();
    // The second round repeats every call, so any event that is not remembered as sent would be
    // counted twice.
    for (int i = 0; i < 2; ++i) {
        analytics->SendEvent("battle 1", "true");
        analytics->SendEvent("Completed Tutorial", "true");
        analytics->DoGuildChannelChatEvent();
        analytics->DoNewUserPlayEvent(20);
        // 25 minutes lies past the same 20-minute mark, so it must not produce a second event.
        analytics->DoNewUserPlayEvent(25);
    }
    const auto count = [](const std::string& name) { return std::ranges::count(Names("social"), name); };
    EXPECT_EQ(count("tutorial_begin"), 1);
    EXPECT_EQ(count("fb_mobile_tutorial_completion"), 1);
    EXPECT_EQ(count("FIRST_GUILD_CHAT"), 1);
    EXPECT_EQ(count("NEW_USER_PLAY_20MIN"), 1);
    EXPECT_THAT(Names("attribution"), Contains("COMPLETE_TUTORIAL"));
}

TEST_F(Services, TheOfflineServiceHasNoTranslatorAndSaysSo) {
    SignIn();
    std::vector<std::string> failed;
    std::vector<std::string> translated;
    // SignIn used an empty publisher file, so no translator is configured and the request has to
    // end in the failure callback.
    VYXTranslator("auto", "de")
        .translateText(VYXTranslationSource("Hello"),
                       {&m_Owner, [&](VYXTranslationSet set) { translated.push_back(set.getByIndex(0).getText()); }},
                       {&m_Owner, [&](VYXException error, std::vector<VYXTranslationSource> left) {
                            // The code and the untranslated texts go into one list, so a single
                            // matcher checks both and their order.
                            failed.push_back(error.getCode());
                            for (const auto& source : left) failed.push_back(source.getText());
                        }});
    RunFrames(3);
    EXPECT_THAT(translated, IsEmpty());
    EXPECT_THAT(failed, ElementsAre("NO_TRANSLATOR", "Hello"));
}

TEST_F(Services, TranslationsComeInTheOrderOfTheTextsAndAFailureNamesWhatWasLeft) {
    SignIn(kMarkingTranslator);
    const VYXTranslator translator("auto", "de");
    std::vector<std::string> texts;
    translator.translateTexts({VYXTranslationSource("Hello"), VYXTranslationSource("Attack!")},
                              {&m_Owner, [&](VYXTranslationSet set) {
                                   for (int i = 0; i < 2; ++i) texts.push_back(set.getByIndex(i).ToString());
                               }});
    // Named texts are looked up by their name instead of by index, and the type of the set tells
    // which of the two applies.
    translator.translateNamedTexts({VYXTranslationNamedSource("title", "Fleet")},
                                   {&m_Owner, [&](VYXTranslationSet set) {
                                        if (set.getType() == VYXSDKConstant::VYXTranslationType::NAME)
                                            texts.push_back(set.getByName("title").getText());
                                    }});
    // Both requests are answered within these frames, and the expected list also requires the
    // first request to be answered before the second.
    RunFrames(3);
    EXPECT_THAT(texts, ElementsAre("VYXTranslation:source auto target:de sourceText:Hello targetText:Hello [de]",
                                   "VYXTranslation:source auto target:de sourceText:Attack! targetText:Attack! [de]",
                                   "Fleet [de]"));

    // Changing the file after sign-in is enough, because the refusal is looked up for later
    // requests too.
    engine::WriteFile(engine::DataFolder() / "publisher.json", R"({"refuseTranslation": "BUSY"})");
    std::vector<std::string> failed;
    // No success callback is given. The failure hands back every text that was not translated,
    // here both, in the order they were passed.
    translator.translateTexts({VYXTranslationSource("a"), VYXTranslationSource("b")}, {},
                              {&m_Owner, [&](VYXException error, std::vector<VYXTranslationSource> left) {
                                   failed.push_back(error.getCode());
                                   for (const auto& source : left) failed.push_back(source.getText());
                               }});
    // An empty request also ends in the failure callback, with nothing left over, which adds the
    // 0.
    translator.translateTexts({}, {}, {&m_Owner, [&](VYXException, std::vector<VYXTranslationSource> left) {
                                           failed.push_back(std::to_string(left.size()));
                                       }});
    // With no callback for failure, the refusal must pass silently and add nothing to the list.
    translator.translateText(VYXTranslationSource("quiet"), {});
    RunFrames(4);
    EXPECT_THAT(failed, ElementsAre("BUSY", "a", "b", "0"));
}

TEST_F(Services, TheFacadeTranslatesLabelsThatRemainAndRecoversFromAFailure) {
    const Ref<VYXGameSDK> sdk = SignIn(R"({"refuseTranslation": "BUSY"})");
    const Ref<Node> root = Node::Create("Chat");
    const Ref<ui::Label> kept = Node::Create("Kept", root)->AddComponent<ui::Label>();
    const Ref<ui::Label> gone = Node::Create("Gone", root)->AddComponent<ui::Label>();
    kept->SetText("Hello");
    gone->SetText("Bye");
    sdk->Translator({kept});
    RunFrames(3);
    // A refused translation leaves the label's text as it was.
    EXPECT_EQ(kept->Text(), "Hello");

    engine::WriteFile(engine::DataFolder() / "publisher.json", kMarkingTranslator);
    int followUps = 0;
    // Runs after the translation; the count shows that it happens once for the whole batch and not
    // once per label.
    sdk->m_TranslateAfterAct = {&m_Owner, [&] { ++followUps; }};
    sdk->Translator({kept, gone});
    // Destroyed after the request but before its answer, so the answer finds one of its two labels
    // gone. It must skip that one and still fill in the other.
    gone->GetNode()->DestroyNow();
    RunFrames(3);
    EXPECT_EQ(kept->Text(), "Hello [en]");
    EXPECT_EQ(followUps, 1);
}

TEST_F(Services, PushFollowsTheAccountAndTheRatingLinkCarriesTheKeyEncoded) {
    SignIn();
    // Reads the token through the device bridge afresh on each call, so it shows what the device
    // side holds at that moment.
    const auto token = [] {
        return engine::DeviceBridge::Class("com.vyx.sdk.push.VYXFCMPushNotification")
            .Field("sharedInstance")
            .AsObject()
            .Field("token")
            .AsString();
    };
    EXPECT_EQ(token(), "push-100001");
    // Initialising again after the login must keep the account's token.
    VYXPushNotification::shareInstance().initialize();
    EXPECT_EQ(token(), "push-100001");

    EXPECT_EQ(VYXURLBundle::shareInstance().reportScoreUrl(), "");
    // Replaces the whole settings object, not only the host. The score link was empty before and
    // is now built from this host.
    PublisherSettings::Set({.reportHost = "https://report.example.org"});
    EXPECT_EQ(
        VYXURLBundle::shareInstance().reportScoreUrl(),
        "https://report.example.org/score?game_id=farhold&signed_key=" + VYXSession::currentSession().getAccesskey());
    EXPECT_EQ(VYXURLBundle::shareInstance().forumURL(), "https://forum.farhold.example/");
}

TEST_F(Services, ScreenshotsAreHeardOnlyWhileListening) {
    const Ref<ScreenShotManager> shots = ScreenShotManager::shareInstance();
    // The device-side object, used both to check its state and to play the part of the device.
    const auto device =
        engine::DeviceBridge::Class("com.kestrel.androidplugin.ScreenShotListenManager").Call("getInstance").AsObject();
    // Stopping before any start has to be harmless.
    shots->stopListen();
    EXPECT_FALSE(shots->IsListening());
    std::vector<std::string> paths;
    shots->setListener({&m_Owner, [&](const std::string& path) { paths.push_back(path); }});
    shots->startListen();
    RunFrames(2);
    EXPECT_TRUE(shots->IsListening() && device.Field("listening").AsBool());
    // Reports a screenshot as the device would. The path is not passed on during this call but on
    // a later frame, hence the empty list just below.
    device.Field("listener").AsObject().Call("onShot", {"/pictures/shot.png"});
    EXPECT_THAT(paths, IsEmpty());
    RunFrames(2);
    EXPECT_THAT(paths, ElementsAre("/pictures/shot.png"));
    shots->stopListen();
    EXPECT_FALSE(device.Field("listening").AsBool());
}

TEST_F(Services, TheCommunityReportsItsEntranceAndThenItsRedDot) {
    for (const bool shown : {true, false}) {
        // Doubled braces are fmt's escape for literal ones, and a bool prints as true or false,
        // which is valid JSON.
        engine::WriteFile(engine::DataFolder() / "publisher.json",
                          fmt::format(R"({{"communityEntrance": {}, "communityMessages": {}}})", shown, shown));
        std::vector<std::string> heard;
        TavrinSDK::shareInstance()->CheckState(
            "100001", "100001", "4102938475", "k7Qm2Xr9Lp4Tz8Wn", TavrinSDK::SkinType::Dark,
            {&m_Owner, [&](bool show) { heard.push_back(fmt::format("entrance {}", show)); }},
            {&m_Owner, [&](bool red) { heard.push_back(fmt::format("red {}", red)); }});
        // Both callbacks are due in these frames, the entrance first, and they are called with
        // false as well rather than left out.
        RunFrames(5);
        EXPECT_THAT(heard, ElementsAre(fmt::format("entrance {}", shown), fmt::format("red {}", shown)));
    }
}

TEST(Reports, ASignedFormReachesTheServiceAndItsAnswerComesBack) {
    CoreSession session;
    session.Boot();
    offline::InstallSdk();
    LoopbackServer server;
    httplib::Params form;
    // Keeps the parameters as the server decoded them, so the test can recompute the signature
    // from what arrived.
    server.Post("/complain/do", [&](const httplib::Request& request, httplib::Response& response) {
        form = request.params;
        response.set_content(R"({"data": [], "error": {"code": 0, "message": "ok"}})", "application/json");
    });
    server.Post("/score/do", [](const httplib::Request&, httplib::Response& response) {
        // A successful response whose body is not JSON, which must reach the callback as a failure
        // without a reply.
        response.set_content("<html>busy</html>", "text/html");
    });
    PublisherSettings::Set({.reportHost = server.Url()});
    engine::Object owner;
    std::vector<std::string> answers;
    const VYXInGameReporting::RequestCallback callback{
        &owner, [&](bool success, Maybe<WebRequestReturn> reply) {
            // The dash stands for a missing reply, so that case can be told from an empty message.
            answers.push_back(fmt::format("{} {}", success, reply ? reply->error.message : "-"));
        }};
    const Ref<VYXInGameReporting> reports = VYXInGameReporting::shareInstance();
    reports->ReportComplain("42", "", "Improper speech:a&b=c ü~", callback);
    reports->ReportScore("Great", 5, callback);
    // These requests go through a real local server, so no fixed number of frames is enough. The
    // loop ends at both answers or after ten seconds, so a lost answer fails the test instead of
    // hanging it.
    const auto due = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (answers.size() < 2 && std::chrono::steady_clock::now() < due) RunFrames();
    // The two requests are independent, so their answers may come in either order.
    EXPECT_THAT(answers, testing::UnorderedElementsAre("true ok", "false -"));

    // The map sorts the fields by name, the order in which the signed text lists them.
    std::map<std::string, std::string> fields(form.begin(), form.end());
    ASSERT_EQ(fields.size(), 9u);
    EXPECT_EQ(fields["content"], "Improper speech:a&b=c ü~");
    EXPECT_EQ(fields["target_nickname"], "");
    const std::string sign = fields["sign"];
    // The signature cannot cover itself, so it is taken out before the text is rebuilt.
    fields.erase("sign");
    // Values are percent-encoded as UTF-8: the space becomes %20 and ü becomes %C3%BC, while ~
    // stays. The empty nickname keeps its place. Only the start is compared, because the timestamp
    // changes from run to run.
    EXPECT_THAT(VYXInGameReporting::SignatureText(fields),
                testing::StartsWith("content=Improper%20speech%3Aa%26b%3Dc%20%C3%BC~&game_id=farhold&nickname=0&"
                                    "target_nickname=&target_vyxid=42&timestamp="));
    EXPECT_EQ(sign, engine::ToHex(engine::Md5(VYXInGameReporting::SignatureText(fields))));

    PublisherSettings::Set({});
    reports->ReportScore("Great", 5, callback);
    RunFrames(2);
    EXPECT_EQ(answers.back(), "false -");
}

TEST(Reports, TheOfflineServiceFilesWhatIsSignedAndCompleteAndRefusesTheRest) {
    CoreSession session;
    session.Boot();
    offline::InstallSdk();
    // This address is answered by the offline service, so no server is needed here.
    PublisherSettings::Set({.reportHost = "local://report"});
    engine::Object owner;
    std::vector<int> codes;
    const VYXInGameReporting::RequestCallback callback{&owner, [&](bool success, Maybe<WebRequestReturn> reply) {
                                                           // -1 marks a failed request or a missing reply,
                                                           // which keeps it apart from the codes the service
                                                           // answers with.
                                                           codes.push_back(success && reply ? reply->error.code : -1);
                                                       }};
    const Ref<VYXInGameReporting> reports = VYXInGameReporting::shareInstance();
    reports->ReportComplain("42", "Rook", "Improper speech:spam", callback);
    // An empty target makes the form incomplete. The request itself still succeeds, but the reply
    // carries code 1.
    reports->ReportComplain("", "Rook", "Improper speech:spam", callback);
    reports->ReportScore("Great", 5, callback);
    RunFrames(3);
    EXPECT_THAT(codes, ElementsAre(0, 1, 0));
    // Accepted forms are written to this file, so it shows that the complaint and the score were
    // stored and not merely answered.
    const std::string filed = engine::ReadFile(engine::DataFolder() / "reports.json");
    EXPECT_NE(filed.find("\"kind\": \"complaint\""), std::string::npos) << filed;
    EXPECT_NE(filed.find("\"star\": \"5\""), std::string::npos) << filed;

    // A form whose signature does not match its fields is refused.
    engine::WebForm forged;
    forged.AddField("content", "spam");
    forged.AddField("target_vyxid", "42");
    forged.AddField("sign", "0123");
    engine::WebRequest request = engine::WebRequest::Post("local://report/complain/do", forged);
    // Waits for the answer on the spot, so no frames have to run.
    request.Block();
    EXPECT_EQ(engine::ParseJsonAs<WebRequestReturn>(request.Text()).error.code, 2);
    // There is no fixture here to restore the settings, so the defaults are put back for the tests
    // that follow.
    PublisherSettings::Set({});
}

}  // namespace
