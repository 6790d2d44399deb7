#pragma once

#include "client/publisher_sdk/wrappers/VYXObject.h"

/// The SDK's odds and ends.
class VYXSDKUtils : public VYXObject {
public:
    static VYXSDKUtils& shareInstance();

    bool isGooglePlayServicesAvailable() const { return mObject.Call("isGooglePlayServicesAvailable").AsBool(); }
    /// False when the device could not hand the address to a browser.
    bool OpenBrowser(const std::string& url) const { return mObject.Call("openBrowser", {url}).AsBool(); }
    /// Offers a file, such as a screenshot, to the device's share dialog.
    void Share(const std::string& path) const { mObject.Call("share", {path}); }
    /// Through the listener when one is set, else on the device's side.
    void ShowToast(const std::string& text) const;
    void SetToastListener(Action<const std::string&> listener) { m_ToastListener = std::move(listener); }

private:
    using VYXObject::VYXObject;

    Action<const std::string&> m_ToastListener;
};
