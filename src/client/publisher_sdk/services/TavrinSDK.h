#pragma once

#include <string>

#include "client/publisher_sdk/wrappers/VYXObject.h"
#include "platform/scene/Component.h"

/// How the community's screens are set up for one account.
class TavrinSDKParams : public VYXObject {
public:
    TavrinSDKParams();

    void setGameAccountId(const std::string& id) const { mObject.Call("setGameAccountId", {id}); }
    void setLandscape(bool landscape) const { mObject.Call("setLandscape", {landscape}); }
    void setNickName(const std::string& name) const { mObject.Call("setNickName", {name}); }
    void setSdkId(const std::string& id) const { mObject.Call("setSdkId", {id}); }
    void setSessionkey(const std::string& key) const { mObject.Call("setSessionkey", {key}); }
    void setSkinType(int skinType) const { mObject.Call("setSkinType", {skinType}); }
};

/// The publisher's player community, embedded: whether its entrance is to show, whether unread messages wait there,
/// and its own browser. Its reports reach the listeners on the main thread.
class TavrinSDK : public engine::Component {
public:
    /// The looks of the community's screens; the game uses the dark one.
    enum class SkinType { Light, Blue, Dark, Classic, Night };
    /// The community's error numbers, as it declares them.
    struct ErrorCode {
        static constexpr int ERR_VYXID_DEFECT = 6000;
        static constexpr int ERR_SDKID_DEFECT = 6001;
        static constexpr int ERR_NICKNAME_DEFECT = 6002;
        static constexpr int ERR_SESSIONKEY_DEFECT = 6002;
        static constexpr int ERR_SYS_VER = 6003;
        static constexpr int ERR_PARAMS_DEFECT = 6004;
    };

    /// Made on first use, beside the SDK's persistent object.
    static Ref<TavrinSDK> shareInstance();

    void setSdkParams(const TavrinSDKParams& params);
    void initialize(Action<> onInitComplete, Action<bool> onShowEntrance);
    void setTNMsgReddotListener(Action<bool> onMsgReddot);
    /// Whether the community's pages opened.
    bool startBrowser();
    void checkNewNoticeMessage();
    void setInComBat(bool inCombat);
    void onDestroy();
    void onResume();
    void onPause();

    /// Sets the community up for the account; the listeners hear whether the entrance shows and whether a red dot
    /// is due. Each call sets it up again.
    void CheckState(const std::string& accountId, const std::string& nickname, const std::string& sdkId,
                    const std::string& sessionKey, SkinType skinType, Action<bool> onShowEntrance,
                    Action<bool> onRedDot);

private:
    /// The application is quitting.
    void OnDestroyed() override;
    engine::DeviceObject Object();

    engine::DeviceObject mClass;
    engine::DeviceObject mObject;
};
