/*
 * Keeps the scheduled reminders in one list for the whole process, with at most one entry per id.
 */
#include "platform/device/Reminders.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace engine {
namespace {

std::vector<Reminders::Reminder>& List() {
    static std::vector<Reminders::Reminder> list;
    return list;
}

}  // namespace

void Reminders::Schedule(Reminder reminder) {
    if (reminder.delaySeconds <= 0) return;
    Log::Info("Reminder {} in {} s: {}", reminder.id, reminder.delaySeconds, reminder.text);
    std::vector<Reminder>& list = List();
    // A known id is overwritten where it stands, so the list keeps its order. The log line comes
    // before the moves, which may empty the text.
    const auto same = std::ranges::find(list, reminder.id, &Reminder::id);
    if (same != list.end()) {
        *same = std::move(reminder);
    } else {
        list.push_back(std::move(reminder));
    }
}

void Reminders::CancelAll() {
    List().clear();
}

const std::vector<Reminders::Reminder>& Reminders::Scheduled() {
    return List();
}

}  // namespace engine
