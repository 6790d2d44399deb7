#pragma once

/// The device's reminders of what finishes while the game is in the background: the building, research, ship and
/// repair queues that are running, one reminder a queue, each of a kind that the player's push settings leave on.
class LocalNotifications {
public:
    /// In place of any reminders scheduled before.
    static void ScheduleLocalNotifications();
    static void CancelLocalNotifications();
};
