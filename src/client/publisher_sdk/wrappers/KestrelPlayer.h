#pragma once

#include "client/publisher_sdk/wrappers/VYXObject.h"

/// The application as the device sees it: its activity and its permissions.
class KestrelPlayer : private VYXObject {
public:
    /// Gets the request code, the permissions and a result for each; 0 means granted.
    using PermissionListener = Action<int, const std::vector<std::string>&, const std::vector<int>&>;

    static engine::DeviceObject currentActivity();
    /// There is one listener: a later request takes its place.
    static void requestPermissions(const std::vector<std::string>& permissions, PermissionListener listener);
    static bool IsPermissionsGranted(int requestCode, const std::vector<std::string>& permissions,
                                     const std::vector<int>& grantResults);
};
