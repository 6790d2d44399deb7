#include "client/publisher_sdk/services/VYXPushNotification.h"

#include "client/core_bridge/Debuger.h"
#include "client/publisher_sdk/wrappers/VYXSession.h"
#include "platform/base/Format.h"

VYXPushNotification& VYXPushNotification::shareInstance() {
    static VYXPushNotification instance = [] {
        VYXPushNotification made;
        made.mNotifiClass = engine::DeviceBridge::Class("com.vyx.sdk.push.VYXFCMPushNotification");
        engine::DeviceBridge::New("com.vyx.sdk.push.VYXFCMPushNotification");
        made.mObject = made.mNotifiClass.Field("sharedInstance").AsObject();
        made.mMakerClass = engine::DeviceBridge::Class("com.vyx.sdk.push.VYXMessageMarker");
        return made;
    }();
    return instance;
}

void VYXPushNotification::initialize() const {
    const std::string account = VYXSession::currentSession().getVYXId();
    Debuger::Log(engine::Compose("VYXPushNotification_initialize: VYX_ID = {0}", account));
    mObject.Call("uninitialize");
    mObject.Call("initialize", {account});
}

void VYXPushNotification::onMessageUpdateState(const VYXObject& intent) const {
    mMakerClass.Call("onMessageUpdateState", {intent.GetObject()});
}
