#pragma once

#include <string>

#include "platform/device/DeviceBridge.h"
#include "platform/scene/Component.h"

/// Hears about the screenshots that the player takes, once the device has allowed it to read the pictures.
class ScreenShotManager : public engine::Component {
public:
    /// Made on first use, beside the SDK's persistent object.
    static Ref<ScreenShotManager> shareInstance();

    /// Asks for the permission first; a refusal leaves it deaf.
    void startListen();
    void stopListen();
    bool IsListening() const { return mHasListener; }
    /// Gets the picture's path, on the main thread. It may be set before listening starts.
    void setListener(Action<const std::string&> onShot);

private:
    void OnPermissions(int requestCode, const std::vector<std::string>& permissions, const std::vector<int>& results);
    engine::DeviceObject Object();

    engine::DeviceObject mClass;
    engine::DeviceObject mObject;
    bool mHasListener = false;
};
