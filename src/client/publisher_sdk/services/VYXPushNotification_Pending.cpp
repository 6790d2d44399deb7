#include "client/publisher_sdk/services/VYXPushNotification.h"
#include "platform/base/NotBuilt.h"

void VYXPushNotification::ScheduleLocalNotifications() {
    NotBuilt("VYXPushNotification::ScheduleLocalNotifications");
}

void VYXPushNotification::CancelLocalNotifications() {
    NotBuilt("VYXPushNotification::CancelLocalNotifications");
}
