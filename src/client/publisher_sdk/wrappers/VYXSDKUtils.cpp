/*
 * Keeps one shared wrapper of the SDK's utility class and lets a listener of the game replace the
 * device's toast.
 */
#include "client/publisher_sdk/wrappers/VYXSDKUtils.h"

VYXSDKUtils& VYXSDKUtils::shareInstance() {
    static VYXSDKUtils instance(engine::DeviceBridge::Class("com.vyx.sdk.VYXSDKUtils"));
    return instance;
}

void VYXSDKUtils::ShowToast(const std::string& text) const {
    if (m_ToastListener) return m_ToastListener(text);
    mObject.Call("showToast", {text});
}
