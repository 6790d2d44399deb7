// The records that the game keeps as JSON in the preferences, per player: the guides shown and the activities opened.
// Any stored text loads as a record aligned with today's guides and activities, or as none; never a failure.
#include <unistd.h>

#include <filesystem>

#include "client/events/older/ActivityJsonMgr.h"
#include "client/tutorial/TutorDataMgr.h"
#include "fuzz/Reader.h"
#include "platform/base/Files.h"
#include "platform/device/Preferences.h"

namespace {

constexpr int64_t kUser = 100001;

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

/// The first pages of the guides of the built content, and a few more that a stored record may not know yet.
std::vector<TutorData> Pages() {
    std::vector<TutorData> pages;
    for (const int id : {1001, 1101, 1201, 3201, 4501, 99}) pages.push_back({.m_ID = id});
    return pages;
}

void ReadGuides(const std::string& text) {
    const std::vector<TutorData> pages = Pages();
    engine::Preferences::SetString(JsonDataMgr::KeyOf(kUser), text);
    Maybe<TutorJsonDataList> record = JsonDataMgr::CheckJsonData(kUser, pages);
    if (!record) return;
    // Aligned: one entry per guide of today, in their order, each kept as it was stored or due.
    Check(record->TutorList.size() == pages.size());
    for (size_t index = 0; index < pages.size(); ++index)
        Check(record->TutorList.at(index).TutorID == std::to_string(pages.at(index).m_ID));
    // What is stored reads back as the record.
    const std::string stored = engine::Preferences::GetString(JsonDataMgr::KeyOf(kUser));
    const Maybe<TutorJsonDataList> reread = JsonDataMgr::ChangeJsonStringToTutorJsonDataList(stored);
    Check(reread && JsonDataMgr::ChangeTutorJsonDataListToJsonString(reread) == stored);
    // A guide that is shown stays shown.
    record = JsonDataMgr::UpdatePlayerTutorJson(kUser, record, pages.front().m_ID);
    Check(JsonDataMgr::CheckExecuteTutorYet(record, pages.front().m_ID));
}

void ReadActivities(const std::string& text) {
    const std::vector<int> activities{1, 2, 3, 1000};
    engine::Preferences::SetString(ActivityJsonMgr::KeyOf(kUser), text);
    Maybe<ActivityJsonDataList> list = ActivityJsonMgr::Instance().CheckJsonData(kUser, activities);
    if (!list) return;
    Check(list->activityList.size() == activities.size());
    for (size_t index = 0; index < activities.size(); ++index)
        Check(list->activityList.at(index).activityID == std::to_string(activities.at(index)));
    // An activity opened is no longer unopened.
    list = ActivityJsonMgr::Instance().UpdateActivityJson(kUser, activities.front(), list);
    Check(list->activityList.front().checkOK != ActivityJsonMgr::strFalse_);
}

}  // namespace

FUZZ_READER(text) {
    static const bool kFolderSet = [] {
        const engine::Path folder =
            std::filesystem::temp_directory_path() / ("fuzz-stored-records-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        engine::SetDataFolder(folder);
        return true;
    }();
    (void)kFolderSet;
    engine::Preferences::RemoveAll();
    ReadGuides(std::string(text));
    ReadActivities(std::string(text));
}
