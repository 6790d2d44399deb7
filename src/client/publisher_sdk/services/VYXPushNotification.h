#pragma once

#include "platform/base/Delegate.h"

/// The device's reminders of what finishes while the game is in the background.
class VYXPushNotification {
public:
    static void ScheduleLocalNotifications();
    static void CancelLocalNotifications();
};
