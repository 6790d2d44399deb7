// The player's record of the guides shown, apart from the manager, so that it can be read without the game around it.
#include <algorithm>

#include "client/tutorial/TutorDataMgr.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/RecordJson.h"
#include "platform/device/Preferences.h"

namespace {

constexpr const char* kShown = "true";
constexpr const char* kDue = "false";

}  // namespace

Maybe<TutorJsonDataList> JsonDataMgr::InitTutorDataToJsonFormat(const Maybe<std::vector<TutorData>>& pages) {
    if (!pages) return std::nullopt;
    TutorJsonDataList record;
    // Every guide starts as due: a page with id 1001 becomes the entry "1001", "false".
    for (const TutorData& page : *pages) record.TutorList.push_back({std::to_string(page.m_ID), kDue});
    return record;
}

std::string JsonDataMgr::GetJsonStringByTutorDataList(const Maybe<std::vector<TutorData>>& pages) {
    return pages ? ChangeTutorJsonDataListToJsonString(InitTutorDataToJsonFormat(pages)) : "";
}

Maybe<TutorJsonDataList> JsonDataMgr::ChangeJsonStringToTutorJsonDataList(const std::string& json) {
    if (json.empty()) return std::nullopt;
    try {
        TutorJsonDataList record;
        engine::FromJson(engine::ParseJson(json), record);
        return record;
    } catch (const std::exception& failure) {
        // A damaged record counts as none: the guides are then all reported as shown.
        engine::Log::Warning("[TutorDataMgr] the stored guide record is no record: {}", failure.what());
        return std::nullopt;
    }
}

std::string JsonDataMgr::ChangeTutorJsonDataListToJsonString(const Maybe<TutorJsonDataList>& record) {
    return record ? engine::WriteJson(engine::ToJson(*record)) : "";
}

// Both branches end in text that is parsed the same way, so a new record and a stored one go
// through the same alignment. A stored text that cannot be parsed stays in the preferences as it
// is.
Maybe<TutorJsonDataList> JsonDataMgr::CheckJsonData(int64_t userID, const Maybe<std::vector<TutorData>>& pages) {
    if (!pages) return std::nullopt;
    const std::string key = KeyOf(userID);
    std::string text;
    if (engine::Preferences::Has(key)) {
        text = engine::Preferences::GetString(key);
    } else {
        text = GetJsonStringByTutorDataList(pages);
        engine::Preferences::SetString(key, text);
        engine::Preferences::Save();
    }
    Maybe<TutorJsonDataList> record = ChangeJsonStringToTutorJsonDataList(text);
    if (!record) return std::nullopt;
    CheckJsonContentSame(key, record, *pages);
    return record;
}

// Rebuilds the record in the order of the pages, keeping the state of known guides. With "1001"
// shown and "1101" due in store, and pages 1001 and 1201 today, the result is 1001 shown and 1201
// due; 1101 is dropped.
void JsonDataMgr::CheckJsonContentSame(const std::string& key, Maybe<TutorJsonDataList>& record,
                                       const std::vector<TutorData>& pages) {
    if (!record) return;
    TutorJsonDataList aligned;
    for (const TutorData& page : pages) {
        const std::string id = std::to_string(page.m_ID);
        const auto kept = std::ranges::find(record->TutorList, id, &TutorJsonData::TutorID);
        aligned.TutorList.push_back(kept != record->TutorList.end() ? *kept : TutorJsonData{id, kDue});
    }
    // An empty list of pages would wipe the player's progress, so the stored record is left alone.
    if (aligned.TutorList.empty()) return;
    engine::Preferences::Remove(key);
    engine::Preferences::SetString(key, ChangeTutorJsonDataListToJsonString(aligned));
    engine::Preferences::Save();
    record = std::move(aligned);
}

// Answers true for whatever cannot be proved due: no record, an id that is not listed, or a state
// that is neither of the two words. A caller thus shows no guide when in doubt.
bool JsonDataMgr::CheckExecuteTutorYet(const Maybe<TutorJsonDataList>& record, int id) {
    if (!record) return true;
    const std::string wanted = std::to_string(id);
    for (const TutorJsonData& entry : record->TutorList) {
        if (entry.TutorID != wanted) continue;
        if (entry.CheckOk == kShown) return true;
        if (entry.CheckOk == kDue) return false;
    }
    return true;
}

// Takes the record by value and returns the changed copy, which the caller must store to keep its
// cache in step with the preferences. The text is written even if no entry changed; without a
// record nothing is written.
Maybe<TutorJsonDataList> JsonDataMgr::UpdatePlayerTutorJson(int64_t userID, Maybe<TutorJsonDataList> record, int id) {
    if (!record) return std::nullopt;
    const std::string wanted = std::to_string(id);
    for (TutorJsonData& entry : record->TutorList) {
        // An entry already shown, or one with another state, keeps its text.
        if (entry.TutorID == wanted && entry.CheckOk == kDue) entry.CheckOk = kShown;
    }
    engine::Preferences::SetString(KeyOf(userID), ChangeTutorJsonDataListToJsonString(record));
    engine::Preferences::Save();
    return record;
}

bool JsonDataMgr::InitTutorInPlayerPrefs(int64_t userID) {
    const std::string key = KeyOf(userID);
    if (!engine::Preferences::Has(key)) return false;
    engine::Preferences::Remove(key);
    return true;
}
