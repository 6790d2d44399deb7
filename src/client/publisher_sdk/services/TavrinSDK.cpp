/*
 * Drives the Java object of the player community and turns its listeners into callbacks on the
 * main thread. CheckState is the full path: it fills the account's parameters, hands them over,
 * starts the initialization and then registers for the red dot. The remaining calls pass straight
 * through to the Java object, which is fetched on first use and kept.
 */
#include "client/publisher_sdk/services/TavrinSDK.h"

#include "client/core_bridge/Debuger.h"
#include "client/publisher_sdk/wrappers/KestrelPlayer.h"
#include "client/publisher_sdk/wrappers/VYXSDK.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(TavrinSDK);

using engine::DeviceArgs;
using engine::DeviceObject;
using engine::DeviceValue;

namespace {

constexpr const char* kTavrin = "com.vyx.android.TavrinSDK";

/// A proxy method that hands its one argument, if any, to the callback on the main thread.
template <class... Args>
DeviceObject::Method Forward(Action<Args...> callback) {
    // The callback is captured by value, because the Java side may call long after the registering
    // method has returned. An empty callback makes the method do nothing.
    return [callback](DeviceObject&, const DeviceArgs& args) {
        if (!callback) return DeviceValue();
        // Without parameters the callback itself is queued. Otherwise the first argument is read
        // as a bool, so this fits callbacks with one bool and no other type.
        if constexpr (sizeof...(Args) == 0) {
            VYXSDK::RunInMainThread(callback);
        } else {
            // Read before the switch of threads, so the queued call holds a plain value.
            const bool flag = args.at(0).AsBool();
            VYXSDK::RunInMainThread(Action<>::Ownerless([=] { callback(flag); }));
        }
        return DeviceValue();
    };
}

}  // namespace

TavrinSDKParams::TavrinSDKParams()
    : VYXObject(engine::DeviceBridge::New("com.vyx.android.core.model.TavrinSDKParams")) {}

Ref<TavrinSDK> TavrinSDK::shareInstance() {
    static Ref<TavrinSDK> instance;
    if (instance) return instance;
    instance = Node::Create("Tavrin", VYXSDK::shareInstance()->GetNode())->AddComponent<TavrinSDK>();
    return instance;
}

// Every call to the community goes through here, so the first one of them creates the link to the
// Java singleton.
DeviceObject TavrinSDK::Object() {
    if (!mObject) {
        mClass = engine::DeviceBridge::Class(kTavrin);
        mObject = mClass.Call("getInstance").AsObject();
    }
    return mObject;
}

void TavrinSDK::setSdkParams(const TavrinSDKParams& params) {
    Object().Call("setSdkParams", {params.GetObject()});
}

// Both reports arrive through one listener object. They come later, on the main thread, and not as
// this method's result.
void TavrinSDK::initialize(Action<> onInitComplete, Action<bool> onShowEntrance) {
    const DeviceObject listener = DeviceObject(std::string(kTavrin) + "$TNSDKInitListener")
                                      .Define("onInitComplete", Forward(onInitComplete))
                                      .Define("onShowEntrance", Forward(onShowEntrance));
    Object().Call("initialize", {KestrelPlayer::currentActivity(), listener});
}

void TavrinSDK::setTNMsgReddotListener(Action<bool> onMsgReddot) {
    Object().Call(
        "setTNMsgReddotListener",
        {DeviceObject(std::string(kTavrin) + "$TNMsgReddotListener").Define("onMsgReddot", Forward(onMsgReddot))});
}

bool TavrinSDK::startBrowser() {
    return Object().Call("startBrowser", {KestrelPlayer::currentActivity()}).AsBool();
}

void TavrinSDK::checkNewNoticeMessage() {
    Object().Call("checkNewNoticeMessage", {KestrelPlayer::currentActivity()});
}

void TavrinSDK::setInComBat(bool inCombat) {
    Object().Call("setInComBat", {inCombat});
}

void TavrinSDK::onDestroy() {
    Object().Call("onDestroy");
}

void TavrinSDK::OnDestroyed() {
    // onDestroy goes through Object(), which would fetch the Java object just to end it; one that
    // was never used is left alone.
    if (mObject) onDestroy();
}

void TavrinSDK::onResume() {
    Object().Call("onResume");
}

void TavrinSDK::onPause() {
    Object().Call("onPause");
}

void TavrinSDK::CheckState(const std::string& accountId, const std::string& nickname, const std::string& sdkId,
                           const std::string& sessionKey, SkinType skinType, Action<bool> onShowEntrance,
                           Action<bool> onRedDot) {
    Debuger::Log("TavrinSDK CheckState");
    const TavrinSDKParams params;
    params.setGameAccountId(accountId);
    params.setLandscape(true);
    params.setNickName(nickname);
    params.setSdkId(sdkId);
    params.setSessionkey(sessionKey);
    params.setSkinType(static_cast<int>(skinType));
    // The parameters go over before initialize, so that the initialization starts with this
    // account's values.
    setSdkParams(params);
    initialize({this,
                [this] {
                    // The notices are asked for only when the initialization has reported its end.
                    checkNewNoticeMessage();
                    Debuger::Log("TavrinSDK Init Successed");
                }},
               {this, [onShowEntrance](bool show) {
                    onShowEntrance(show);
                    Debuger::Log(engine::Compose("TavrinSDK Show Entrace={0}", show));
                }});
    // Registered as soon as initialize returns, without waiting for its completion.
    setTNMsgReddotListener({this, [onRedDot](bool hasRed) {
                                Debuger::Log(engine::Compose("TavrinSDK Has Red={0}", hasRed));
                                onRedDot(hasRed);
                            }});
}
