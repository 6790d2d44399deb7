/*
 * Passes the names of both reminder calls to NotBuilt and schedules or cancels nothing itself.
 */
#include "client/publisher_sdk/LocalNotifications.h"
#include "platform/base/NotBuilt.h"

void LocalNotifications::ScheduleLocalNotifications() {
    NotBuilt("LocalNotifications::ScheduleLocalNotifications");
}

void LocalNotifications::CancelLocalNotifications() {
    NotBuilt("LocalNotifications::CancelLocalNotifications");
}
