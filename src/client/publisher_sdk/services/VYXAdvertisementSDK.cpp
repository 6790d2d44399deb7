/*
 * Reports the game's events to three outside services: attribution, the social network and app
 * analytics. SendEvent translates a game event into the name and parameters that each service
 * expects, and the senders at the end pass them on. Everything hangs on the user's id: until
 * OnFetchVYXID has stored it, the senders drop what they get. Analytics also waits for its
 * dependency check. Events that may count only once leave a mark in Preferences, and launch and
 * retention events keep a date there. Calls to the services run under Guarded, so a fault in one
 * does not stop the others.
 */
#include "client/publisher_sdk/services/VYXAdvertisementSDK.h"

#include <regex>

#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/publisher_sdk/PublisherSettings.h"
#include "client/publisher_sdk/wrappers/VYXSDK.h"
#include "client/publisher_sdk/wrappers/VYXSDKUtils.h"
#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(VYXAdvertisementSDK);

using engine::DeviceArgs;
using engine::DeviceBridge;
using engine::DeviceObject;
using engine::DeviceValue;
using engine::Preferences;
using Param = VYXAdvertisementSDK::ParamName;

namespace {

constexpr TextId kInstallEvent{999980001};
constexpr TextId kTutorialCompletedEvent{999980008};
constexpr TextId kNewUserPlayEvents[] = {TextId{999980058}, TextId{999980059}, TextId{999980060}};
constexpr TextId kGuildChatEvent{999980063};
constexpr const char* kDateFormat = "yyyy-MM-dd";
// Systems up to this number send no version event; all newer ones share the event named after
// kMarkedSystem.
constexpr int kNewestUnmarkedSystem = 5;
constexpr int kMarkedSystem = 6;

// The app-analytics service's own parameter names.
constexpr const char* kGroupId = "group_id";
constexpr const char* kCharacter = "character";
constexpr const char* kSuccess = "success";
constexpr const char* kItemName = "item_name";
constexpr const char* kCurrencyName = "virtual_currency_name";
constexpr const char* kCurrency = "currency";
constexpr const char* kDestination = "destination";
constexpr const char* kLevel = "level";
constexpr const char* kPrice = "price";
constexpr const char* kValue = "value";
constexpr const char* kBeginCheckout = "begin_checkout";

DeviceObject Attribution() {
    return DeviceBridge::Class("com.vyx.thirdparty.Attribution");
}
DeviceObject Social() {
    return DeviceBridge::Class("com.vyx.thirdparty.SocialNetwork");
}
DeviceObject Analytics() {
    return DeviceBridge::Class("com.vyx.thirdparty.AppAnalytics");
}

/// The pairs whose value is not empty.
DeviceValue Filled(const VYXAdvertisementSDK::Pairs& pairs) {
    // The pairs are a flat list of name, value, name, value. {"a", "1", "b", ""} leaves "a", "1",
    // and a last name without a value is ignored.
    DeviceArgs kept;
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs[i + 1].empty()) continue;
        kept.emplace_back(pairs[i]);
        kept.emplace_back(pairs[i + 1]);
    }
    return DeviceValue::List(std::move(kept));
}

/// Runs one call of an outside service; a fault there is logged and the other services go on.
template <class Call>
void Guarded(std::string_view service, Call call) {
    // A fault skips the rest of its own call block, so steps that must not hold each other up need
    // separate blocks.
    try {
        call();
    } catch (const std::exception& error) {
        Debuger::LogWarning(fmt::format("[VYXAdvertisementSDK] {}: {}", service, error.what()));
    }
}

// The player's local day, so the daily checks below change over at local midnight.
engine::DateTime Today() {
    return engine::DateTime::FromUnixMilliseconds(Time::UnixMilliseconds()).ToLocal();
}

std::optional<engine::DateTime> ParseDate(const std::string& text) {
    // Only text as long as yyyy-MM-dd is tried. The stored default "0" and a missing entry
    // therefore count as no date.
    if (text.size() != 10) return std::nullopt;
    return engine::DateTime::TryParse(text);
}

// Text that is not a whole number counts as 0.
int64_t WholeNumber(const std::string& value) {
    return engine::TryParse<int64_t>(value).value_or(0);
}

std::string LocalText(TextId id) {
    return SysPlugin::GetLocalTextData(id);
}

}  // namespace

// Made on first use under the SDK's node, and the same component is given from then on.
Ref<VYXAdvertisementSDK> VYXAdvertisementSDK::shareInstance() {
    static Ref<VYXAdvertisementSDK> instance;
    if (instance) return instance;
    const Ref<Node> node = Node::Create("Advertisement", VYXSDK::shareInstance()->GetNode());
    instance = node->AddComponent<VYXAdvertisementSDK>();
    return instance;
}

// Starts attribution, then analytics if the device has the store services, then the social
// network. A fault in one of them is logged and the next is still started.
void VYXAdvertisementSDK::initialized(Action<> onInitComplete) {
    Debuger::Log("[VYXAdvertisementSDK] Start initialized");
    VYXSDK::shareInstance();
    const PublisherSettings& settings = PublisherSettings::Get();
    Guarded("attribution", [&] {
        Attribution().Call("setDeveloperKey", {settings.attributionDevKey});
        // The game's id is set before start. It has a guard of its own, so a fault there still
        // lets the application id and the start follow.
        setupGameID();
        Attribution().Call("setAppId", {settings.applicationId});
        Attribution().Call("start", {settings.attributionDevKey, GetNode()->Name()});
    });
    // Stays false when the check itself fails, and analytics is then not started.
    bool storeServices = false;
    Guarded("store services", [&] { storeServices = VYXSDKUtils::shareInstance().isGooglePlayServicesAvailable(); });
    Debuger::Log(fmt::format("[VYXAdvertisementSDK] isGooglePlayServicesAvailable() = {0}", storeServices));
    // Queued before analytics and the social network are started, so the callback does not mean
    // that either is ready.
    VYXSDK::RunInMainThread(onInitComplete);
    if (storeServices) StartAnalytics();
    StartSocial();
}

void VYXAdvertisementSDK::StartAnalytics() {
    // The listener keeps its own reference and tests it first, because the answer can come long
    // after this method has returned.
    const Ref<VYXAdvertisementSDK> self = this;
    Guarded("analytics", [&] {
        const DeviceObject listener =
            DeviceObject("DependencyListener").Define("onComplete", [self](DeviceObject&, const DeviceArgs& args) {
                // On a thread of the service's choosing: only the flag and the log.
                if (!self) return DeviceValue();
                const std::string status = args.at(0).AsString();
                if (status == "available") {
                    Analytics().Call("getDefaultApp");
                    // Set after the default app has been fetched, since SendAnalyticsEvent lets
                    // events through from this moment. Earlier events are dropped and not sent
                    // later.
                    self->mAnalyticsInit = true;
                } else {
                    Debuger::LogWarning("[VYXAdvertisementSDK] Analytics: " + status);
                    self->mAnalyticsInit = false;
                }
                return DeviceValue();
            });
        Analytics().Call("checkDependencies", {listener});
    });
}

// The answer is only logged; social events do not wait for it.
void VYXAdvertisementSDK::StartSocial() {
    Guarded("social network", [] {
        const DeviceObject listener = DeviceObject("InitListener").Define("onInitComplete", [](DeviceObject&, auto&) {
            Debuger::Log("[VYXAdvertisementSDK] The social network is ready");
            return DeviceValue();
        });
        Social().Call("initialize", {listener});
    });
}

// The doubled braces are literal ones for fmt, so game id 7 gives {"g_id":"7"}.
void VYXAdvertisementSDK::setupGameID() {
    Guarded("attribution",
            [] { Attribution().Call("setCustomerUserId", {fmt::format(R"({{"g_id":"{}"}})", VYXSDK::getGameId())}); });
}

void VYXAdvertisementSDK::setCharacterID(const std::string& characterId) {
    mCharacterID = characterId;
}

// The id is stored first, because the checks below send events, and the senders drop them while it
// is empty. With bPassCheckAD only the id is taken over.
void VYXAdvertisementSDK::OnFetchVYXID(const std::string& vyxId, bool bPassCheckAD) {
    Debuger::Log(fmt::format("OnFetchVYXID:{0}, bPassCheckAD={1}", vyxId, bPassCheckAD));
    mVYXID = vyxId;
    if (bPassCheckAD) return;
    OnSignUp();
    OnVYXLaunch();
    OnDayCheck();
    OnVersionCheck();
}

// True for the first call with a key, and false for every later one while the preferences last.
// The mark is saved at once, so it holds even if the game ends right after.
bool VYXAdvertisementSDK::MarkOnce(const std::string& key) {
    if (Preferences::Has(key)) return false;
    Preferences::SetString(key, "1");
    Preferences::Save();
    return true;
}

// Each known key has its own branch, because the services want different names and parameters for
// the same event. The channel counts only in the last branch, and attributionName only where a
// branch passes it on. The unnamed flag has no effect.
void VYXAdvertisementSDK::SendEvent(const std::string& key, const std::string& value, Channel channel,
                                    const std::string& attributionName, bool, bool onlySocial, bool onlyAttribution) {
    using E = EventName;
    const std::string& id = mVYXID;
    const std::string& cid = mCharacterID;
    // The user's id goes to the social network as VYX_ID and to attribution as USER_ID. Both lists
    // are filtered later, so an empty value or character id is left out.
    const Pairs social{Param::VALUE, value, Param::VYX_ID, id, Param::CHAR_ID, cid};
    const Pairs attribution{Param::VALUE, value, Param::USER_ID, id, Param::CHAR_ID, cid};
    // Puts the event's own parameter first and the two ids behind it. This list skips the filter
    // for empty values, so an empty character id is sent as it is.
    const auto analytics = [&](const char* standard, const DeviceValue& v) {
        return std::vector<Parameter>{{standard, v}, {Param::VYX_ID, id}, {kCharacter, cid}};
    };
    if (key == E::JoinGroup) {
        SendSocialEvent("join_group", social);
        SendAttributionEvent(attributionName, attribution);
        SendAnalyticsEvent("join_group", analytics(kGroupId, value));
    } else if (key == E::Battle1) {
        // Only the first battle start of an installation is reported; later ones end here for all
        // three services.
        if (!MarkOnce("tutorial_begin")) return;
        SendSocialEvent("tutorial_begin", {Param::VALUE, "1", Param::VYX_ID, id, Param::CHAR_ID, cid});
        SendAttributionEvent("tutorial_begin", {Param::VALUE, "1", Param::USER_ID, id, Param::CHAR_ID, cid});
        SendAnalyticsEvent("tutorial_begin", analytics(kSuccess, value));
    } else if (key == E::SpendVirtualCurrency || key == E::EarnVirtualCurrency) {
        const bool spent = key == E::SpendVirtualCurrency;
        const std::string name = spent ? "spend_virtual_currency" : "earn_virtual_currency";
        // Earnings always go to attribution, but spending only with onlyAttribution. In this
        // branch the flag does not hold back the other two services.
        if (!spent || onlyAttribution) SendAttributionEvent(name, attribution);
        if (spent) {
            // Spending is sent with its amount as the event's sum, whereas an earning carries it
            // as an ordinary parameter.
            SendSocialEventBySum("fb_mobile_spent_credits", value, {Param::VYX_ID, id, Param::CHAR_ID, cid});
        } else {
            SendSocialEvent(name, social);
        }
        std::vector<Parameter> parameters;
        // Added first and only for spending; the parameters after it are shared by both
        // directions.
        if (spent) parameters.emplace_back(kItemName, "props");
        parameters.insert(parameters.end(), {{kCurrencyName, "gems"},
                                             {kCurrency, "USD"},
                                             {kValue, WholeNumber(value)},
                                             {Param::VYX_ID, id},
                                             {kCharacter, cid}});
        SendAnalyticsEvent(name, parameters);
    } else if (key == E::UnlockAchievement) {
        // The flag chooses between the social network and analytics, so one call reaches just one
        // of them. Attribution gets nothing here.
        if (onlySocial) {
            SendSocialEvent("fb_mobile_achievement_unlocked",
                            {"fb_description", value, Param::VYX_ID, id, Param::CHAR_ID, cid});
        } else {
            SendAnalyticsEvent("unlock_achievement", analytics(kDestination, value));
        }
    } else if (key == E::LevelAchieved || key == E::LevelAchieved02) {
        SendAnalyticsEvent("level_up", analytics(kLevel, value));
        SendSocialEvent("fb_mobile_level_achieved", {"fb_level", value, Param::VYX_ID, id, Param::CHAR_ID, cid});
        // LevelAchieved02 takes the same path but leaves attribution out.
        if (key == E::LevelAchieved)
            SendAttributionEvent(attributionName, {"af_level", value, Param::USER_ID, id, Param::CHAR_ID, cid});
    } else if (key == E::CompletedTutorial) {
        // The text serves both as the mark and as attribution's event name. If it changed, the old
        // mark would no longer match and the event would be sent again.
        const std::string mark = LocalText(kTutorialCompletedEvent);
        if (!MarkOnce(mark)) return;
        SendSocialEvent("fb_mobile_tutorial_completion", {"fb_success", value, Param::VYX_ID, id, Param::CHAR_ID, cid});
        SendAttributionEvent(mark, {"af_success", value, Param::USER_ID, id, Param::CHAR_ID, cid});
        SendAnalyticsEvent("tutorial_complete", analytics(kSuccess, value));
    } else if (key == E::InitiatedCheckout) {
        SendSocialEvent("fb_mobile_initiated_checkout", {Param::VYX_ID, id, Param::CHAR_ID, cid});
        SendAttributionEvent("af_initiated_checkout", {Param::USER_ID, id, Param::CHAR_ID, cid});
        SendAnalyticsEvent(kBeginCheckout, std::vector<Parameter>{{Param::VYX_ID, id}, {kCharacter, cid}});
    } else if (key == E::Purchased && onlyAttribution) {
        // This case has to stand before the plain purchase, which would otherwise take the key. It
        // sends to attribution alone.
        SendAttributionEvent(attributionName,
                             {"af_price", value, Param::Currency, "USD", Param::USER_ID, id, Param::CHAR_ID, cid});
    } else if (key == E::Purchased) {
        // The price text becomes the event's sum. Attribution is not served here; it needs a call
        // with onlyAttribution.
        SendSocialEventBySum("fb_mobile_purchase", value,
                             {Param::Currency, "USD", Param::VYX_ID, id, Param::CHAR_ID, cid});
        SendAnalyticsEvent(
            "earn_virtual_currency",
            std::vector<Parameter>{{kPrice, value}, {Param::Currency, "USD"}, {Param::VYX_ID, id}, {kCharacter, cid}});
    } else {
        // Keys without a branch of their own go out under their own name, to the one channel asked
        // for or to all three.
        const bool all = channel == Channel::All;
        if (all || channel == Channel::Social) SendSocialEvent(key, social);
        if (all || channel == Channel::Attribution) SendAttributionEvent(key, attribution);
        if (all || channel == Channel::Analytics) SendAnalyticsEvent(key, analytics(kValue, value));
    }
}

// Sends the bare event with nothing but the user's id, under the name that each service uses for
// it.
void VYXAdvertisementSDK::SendToAll(const std::string& name) {
    SendAttributionEvent(name, {Param::USER_ID, mVYXID});
    SendSocialEvent(name, {Param::VYX_ID, mVYXID});
    SendAnalyticsEvent(name, Pairs{Param::VYX_ID, mVYXID});
}

void VYXAdvertisementSDK::OnSignUp() {
    Debuger::Log("SIGN_UP");
    // Only looks for the mark; it is set at the end, after the events have been handed over.
    if (Preferences::Has("SIGN_UP")) return;
    SendAttributionEvent("SIGN_UP", {Param::USER_ID, mVYXID});
    SendSocialEvent("SIGN_UP", {Param::VYX_ID, mVYXID});
    SendSocialEvent("fb_mobile_complete_registration", {"fb_registration_method", "facebook"});
    SendAnalyticsEvent("SIGN_UP", Pairs{Param::METHO, "google"});
    MarkOnce("SIGN_UP");
}

// Reports at most one launch for each local day, with the last reported day kept under VYX_LAUNCH.
void VYXAdvertisementSDK::OnVYXLaunch() {
    Debuger::Log("VYX_LAUNCH");
    Debuger::Log("OnVYXLaunch");
    const std::string last = Preferences::GetString("VYX_LAUNCH", "0");
    Debuger::Log("strLast = " + last);
    const engine::DateTime today = Today();
    if (const auto stored = ParseDate(last)) {
        const bool later = stored->Year() > today.Year();
        // With day 40 stored, day 41 of the same year sends and day 40 does not. A stored day in
        // the future, as after the clock was set back, also sends nothing. A stored day of an
        // earlier year always lets the event through.
        if (later || (stored->Year() == today.Year() && stored->DayOfYear() >= today.DayOfYear())) return;
    }
    SendToAll("VYX_LAUNCH");
    Preferences::SetString("VYX_LAUNCH", today.ToString(kDateFormat));
    Preferences::Save();
}

// Reports a player who comes back on the very next day. The first run only stores the day. If that
// was day 10, a run on day 11 sends the event, while a first return on day 12 sends nothing.
void VYXAdvertisementSDK::OnDayCheck() {
    if (Preferences::GetInt("DAY2_RETENTION") == 1) return;
    const engine::DateTime today = Today().Date();
    Debuger::Log("OnDayCheck");
    Debuger::Log(fmt::format("NowTimeStr = {0}", today.ToString(kDateFormat)));
    const std::optional<engine::DateTime> first = ParseDate(Preferences::GetString("DAY2_TODAY"));
    if (!first) {
        Preferences::SetString("DAY2_TODAY", today.ToString(kDateFormat));
        Preferences::Save();
        return;
    }
    Debuger::Log(fmt::format("Now Year = {0}, DayOfYear = {1}", today.Year(), today.DayOfYear()));
    Debuger::Log(fmt::format("Last Year = {0}, DayOfYear = {1}", first->Year(), first->DayOfYear()));
    // The first day is not over yet, so the question stays open for the next run.
    if (first->Date() == today) return;
    if (first->Date().AddDays(1) == today) SendToAll("DAY2_RETENTION");
    // Set whether or not the event was sent: once another day has come, the matter is settled and
    // is not looked at again.
    Preferences::SetInt("DAY2_RETENTION", 1);
    Preferences::Save();
}

void VYXAdvertisementSDK::OnVersionCheck() {
    if (Preferences::GetInt("OSVersionCheck") == 1) return;
    Debuger::Log("OSVersionCheck");
    const std::string system = engine::Device::OperatingSystem();
    std::smatch match;
    // Takes the first run of digits in the system's text, so "9.1" gives 9.
    const bool found = std::regex_search(system, match, std::regex("([0-9]+)"));
    Debuger::Log(system);
    Debuger::Log(fmt::format("match.Groups[0] = {0}", found ? match.str(0) : ""));
    Debuger::Log(fmt::format("match.Groups[1] = {0}", found ? match.str(1) : ""));
    // Leaves without a mark, so a device that is updated later is still reported. System 9 passes
    // and sends ANDROID_6_AND_ABOVE; the name carries kMarkedSystem and not the number found.
    if (!found || engine::TryParse<int>(match.str(1)).value_or(0) <= kNewestUnmarkedSystem) return;
    SendToAll(engine::Compose("ANDROID_{0}_AND_ABOVE", kMarkedSystem));
    Preferences::SetInt("OSVersionCheck", 1);
    Preferences::Save();
}

// The mark is set whether or not a service took the event, so the user's id must be known before
// this is called. The name is also the preference key, which has to be unique among the marks.
void VYXAdvertisementSDK::SendOnce(const std::string& name, bool withActivation) {
    if (Preferences::Has(name)) return;
    SendAttributionEvent(name, {Param::USER_ID, mVYXID});
    SendSocialEvent(name, {Param::VYX_ID, mVYXID});
    // Only the install event brings this second social event along.
    if (withActivation) SendSocialEvent("fb_mobile_activate_app", {});
    SendAnalyticsEvent(name, Pairs{Param::METHO, "google"});
    MarkOnce(name);
}

void VYXAdvertisementSDK::DoInstallEvent() {
    Debuger::Log("DoInstallEvent");
    SendOnce(LocalText(kInstallEvent), true);
}

void VYXAdvertisementSDK::DoGuildChannelChatEvent() {
    SendOnce(LocalText(kGuildChatEvent), false);
}

void VYXAdvertisementSDK::DoNewUserPlayEvent(int type) {
    // Other values are refused here, because the index below is valid for these three only: 10
    // gives 0, 20 gives 1 and 30 gives 2.
    if (type != 10 && type != 20 && type != 30) return;
    SendOnce(LocalText(kNewUserPlayEvents[type / 10 - 1]), false);
}

void VYXAdvertisementSDK::SendAttributionEvent(const std::string& name, const Pairs& pairs) {
    Debuger::Log(fmt::format("[VYXAdvertisementSDK] SendAttributionEvent {} ({})", name, pairs.size()));
    // Without a user's id the event is lost and not kept for later; the log line above still shows
    // the attempt.
    if (mVYXID.empty()) return;
    Guarded("attribution", [&] { Attribution().Call("logEvent", {name, Filled(pairs)}); });
}

void VYXAdvertisementSDK::SendSocialEvent(const std::string& name, const Pairs& pairs) {
    // The empty value stands for an event without a sum, which differs from a sum of 0.
    SendSocial(name, DeviceValue(), pairs);
}

void VYXAdvertisementSDK::SendSocialEventBySum(const std::string& name, const std::string& sum, const Pairs& pairs) {
    // A price such as "$4.99" counts by its number.
    const size_t digits = sum.find_first_of("0123456789");
    // Reading stops at the first character that does not belong to the number. Text without a
    // digit is sent with the sum 0.
    const float value = digits == std::string::npos ? 0.0f : std::strtof(sum.c_str() + digits, nullptr);
    SendSocial(name, static_cast<double>(value), pairs);
}

void VYXAdvertisementSDK::SendSocial(const std::string& name, const DeviceValue& sum, const Pairs& pairs) {
    Debuger::Log(fmt::format("[VYXAdvertisementSDK] SendSocialEvent {} ({})", name, pairs.size()));
    if (mVYXID.empty()) return;
    Guarded("social network", [&] { Social().Call("logAppEvent", {name, sum, Filled(pairs)}); });
}

// Drops the pairs with empty values, as Filled does for the other services, and passes the rest to
// the overload below.
void VYXAdvertisementSDK::SendAnalyticsEvent(const std::string& name, const Pairs& pairs) {
    std::vector<Parameter> parameters;
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (!pairs[i + 1].empty()) parameters.emplace_back(pairs[i], pairs[i + 1]);
    }
    SendAnalyticsEvent(name, parameters);
}

// Takes typed values, so numbers stay numbers. Two conditions must hold before anything is sent: a
// known user's id and a finished dependency check.
void VYXAdvertisementSDK::SendAnalyticsEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (mVYXID.empty()) return;
    if (!mAnalyticsInit) {
        Debuger::Log(fmt::format("[VYXAdvertisementSDK] Analytics is not initialised; {} is dropped", name));
        return;
    }
    Debuger::Log(fmt::format("[VYXAdvertisementSDK] SendAnalyticsEvent {} ({})", name, parameters.size()));
    // The service gets one flat list in which each name is followed by its value.
    DeviceArgs flat;
    for (const auto& [parameter, value] : parameters) {
        flat.emplace_back(parameter);
        flat.push_back(value);
    }
    Guarded("analytics", [&] { Analytics().Call("logEvent", {name, DeviceValue::List(std::move(flat))}); });
}
