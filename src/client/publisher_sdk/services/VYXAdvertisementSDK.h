#pragma once

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/DeviceBridge.h"
#include "platform/scene/Component.h"

/// The one place that reports marketing events: each game event becomes one event for each of the attribution,
/// social-network and app-analytics services, with their own names, always tagged with the account and character.
/// Nothing is sent before the account is known; events that go out once per install or per day keep their marks in
/// the preferences.
class VYXAdvertisementSDK : public engine::Component {
public:
    /// Bits, compared for equality: only these four values name channels.
    enum class Channel { None = 0, Social = 1, Attribution = 2, Analytics = 4, All = 16777215 };

    struct EventName {
        static constexpr const char* LevelAchieved = "AchieveLevel";
        static constexpr const char* LevelAchieved02 = "AchieveLevel02";
        static constexpr const char* CompletedTutorial = "Completed Tutorial";
        static constexpr const char* InitiatedCheckout = "Initiated Checkout";
        static constexpr const char* Purchased = "Purchased";
        static constexpr const char* JoinGroup = "JoinGroup";
        static constexpr const char* Battle1 = "battle 1";
        static constexpr const char* SpendVirtualCurrency = "SpendVirtualCurrency";
        static constexpr const char* EarnVirtualCurrency = "EarnVirtualCurrency";
        static constexpr const char* UnlockAchievement = "UnlockAchievement";
    };

    struct ParamName {
        static constexpr const char* VYX_ID = "vyx_id";
        static constexpr const char* USER_ID = "userid";
        static constexpr const char* CHAR_ID = "char_id";
        static constexpr const char* VALUE = "value";
        static constexpr const char* METHO = "metho";
        static constexpr const char* Currency = "Currency";
    };

    /// A flat list: name, value, name, value. A pair whose value is empty is left out.
    using Pairs = std::vector<std::string>;
    /// An app-analytics parameter: a name and a text or a whole number.
    using Parameter = std::pair<std::string, engine::DeviceValue>;

    /// Made on first use, beside the SDK's persistent object.
    static Ref<VYXAdvertisementSDK> shareInstance();

    /// Sets up the three services; `onInitComplete` runs on the next frame, whatever they do.
    void initialized(Action<> onInitComplete);
    void setupGameID();
    void setCharacterID(const std::string& characterId);
    /// Unless `bPassCheckAD`, also sends the sign-up, daily launch, day-two and system version events.
    void OnFetchVYXID(const std::string& vyxId, bool bPassCheckAD);

    /// One game event. `attributionName` names the attribution event where the key's mapping takes it from the
    /// caller; the channel counts only for keys without a mapping of their own.
    void SendEvent(const std::string& key, const std::string& value, Channel channel = Channel::All,
                   const std::string& attributionName = {}, bool onlyAnalytics = false, bool onlySocial = false,
                   bool onlyAttribution = false);

    void DoInstallEvent();
    void DoGuildChannelChatEvent();
    /// After 10, 20 and 30 minutes of play; any other type does nothing.
    void DoNewUserPlayEvent(int type);

    void SendAttributionEvent(const std::string& name, const Pairs& pairs);
    void SendSocialEvent(const std::string& name, const Pairs& pairs);
    /// `sum` is read as a number from its first digits; a text without any counts as 0.
    void SendSocialEventBySum(const std::string& name, const std::string& sum, const Pairs& pairs);
    void SendAnalyticsEvent(const std::string& name, const Pairs& pairs);
    void SendAnalyticsEvent(const std::string& name, const std::vector<Parameter>& parameters);

    bool IsAnalyticsReady() const { return mAnalyticsInit; }

private:
    void OnSignUp();
    void OnVYXLaunch();
    void OnDayCheck();
    void OnVersionCheck();
    /// Sends `name` to all three services once per install, under the preference key of the same name.
    void SendOnce(const std::string& name, bool withActivation);
    void SendToAll(const std::string& name);
    void SendSocial(const std::string& name, const engine::DeviceValue& sum, const Pairs& pairs);
    /// Sets the preference to "1" and saves, unless it is there already; says whether it was not.
    static bool MarkOnce(const std::string& key);
    void StartAnalytics();
    void StartSocial();

    std::atomic<bool> mAnalyticsInit = false;
    std::string mVYXID;
    std::string mCharacterID;
};
