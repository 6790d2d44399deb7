#pragma once

#include "client/publisher_sdk/wrappers/VYXObject.h"

/// Registers the signed-in account for the publisher's push messages, and tells the publisher which message opened
/// the game.
class VYXPushNotification : public VYXObject {
public:
    static VYXPushNotification& shareInstance();

    /// Replaces the registration there was; call it after each sign-in.
    void initialize() const;
    /// `intent` is what the application was opened or brought back with.
    void onMessageUpdateState(const VYXObject& intent) const;

private:
    VYXPushNotification() = default;

    engine::DeviceObject mMakerClass;
    engine::DeviceObject mNotifiClass;
};
