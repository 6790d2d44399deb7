#pragma once

/// The device's reminders of what finishes while the game is in the background.
class LocalNotifications {
public:
    static void ScheduleLocalNotifications();
    static void CancelLocalNotifications();
};
