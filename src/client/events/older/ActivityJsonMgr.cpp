/*
 * Keeps the marks of opened activities in the preferences, one JSON text per player. CheckJsonData
 * loads or creates the list and brings it in line with the current activities; the caller holds
 * the result, asks CheckExecuteActivityYet about single ids, and passes the list back to
 * UpdateActivityJson to mark one. Ids are compared as decimal text.
 */
#include "client/events/older/ActivityJsonMgr.h"

#include <algorithm>

#include "platform/base/Json.h"
#include "platform/base/RecordJson.h"
#include "platform/device/Preferences.h"

ActivityJsonMgr& ActivityJsonMgr::Instance() {
    static ActivityJsonMgr instance;
    return instance;
}

ActivityJsonDataList ActivityJsonMgr::InitActivityDataToJsonFormat(const std::vector<int>& activityIDs) {
    ActivityJsonDataList list;
    for (const int id : activityIDs) list.activityList.push_back({std::to_string(id), strFalse_});
    return list;
}

Maybe<ActivityJsonDataList> ActivityJsonMgr::ChangeJsonStringToActivityJsonDataList(const std::string& text) {
    if (text.empty()) return {};
    try {
        return engine::ParseJsonAs<ActivityJsonDataList>(text);
    } catch (const engine::ParseError&) {
        return {};
    }
}

// No list becomes an empty text, which reads back as no list.
std::string ActivityJsonMgr::ChangeActivityJsonDataListToJsonString(const Maybe<ActivityJsonDataList>& list) {
    return list ? engine::WriteJson(engine::ToJson(*list)) : std::string();
}

void ActivityJsonMgr::Store(const std::string& key, const Maybe<ActivityJsonDataList>& list) {
    engine::Preferences::SetString(key, ChangeActivityJsonDataListToJsonString(list));
    engine::Preferences::Save();
}

Maybe<ActivityJsonDataList> ActivityJsonMgr::CheckJsonData(int64_t userID, const std::vector<int>& activityIDs) {
    const std::string key = KeyOf(userID);
    std::string text;
    if (engine::Preferences::Has(key)) {
        text = engine::Preferences::GetString(key);
    } else {
        text = ChangeActivityJsonDataListToJsonString(InitActivityDataToJsonFormat(activityIDs));
        engine::Preferences::SetString(key, text);
        engine::Preferences::Save();
    }
    Maybe<ActivityJsonDataList> list = ChangeJsonStringToActivityJsonDataList(text);
    // The list is changed in place, so the caller gets the pruned records and not those first
    // read.
    CheckJsonContentSame(key, list, activityIDs);
    return list;
}

void ActivityJsonMgr::CheckJsonContentSame(const std::string& key, Maybe<ActivityJsonDataList>& list,
                                           const std::vector<int>& activityIDs) {
    if (!list) return;
    ActivityJsonDataList pruned;
    // The result follows activityIDs in content and order: stored 5 "T" and 7 "T" with ids 7 and 9
    // gives 7 "T" and 9 "F", and the mark of 5 is lost.
    for (const int id : activityIDs) {
        const std::string text = std::to_string(id);
        const auto found = std::ranges::find(list->activityList, text, &ActivityJsonData::activityID);
        pruned.activityList.push_back(found != list->activityList.end() ? *found : ActivityJsonData{text, strFalse_});
    }
    // With no activities at all the stored text stays, so one empty answer does not wipe the
    // player's marks.
    if (pruned.activityList.empty()) return;
    engine::Preferences::Remove(key);
    list = pruned;
    Store(key, list);
}

bool ActivityJsonMgr::CheckExecuteActivityYet(int activityID, const Maybe<ActivityJsonDataList>& list) {
    if (!list) return false;
    const std::string id = std::to_string(activityID);
    for (const ActivityJsonData& record : list->activityList) {
        if (record.activityID != id) continue;
        if (record.checkOK == strTrue_) return true;
        if (record.checkOK == strFalse_) return false;
    }
    // An unlisted id counts as not opened, and so does a mark that is neither "T" nor "F".
    return false;
}

Maybe<ActivityJsonDataList> ActivityJsonMgr::UpdateActivityJson(int64_t userID, int activityID,
                                                                Maybe<ActivityJsonDataList> list) {
    if (!list) return {};
    const std::string id = std::to_string(activityID);
    for (ActivityJsonData& record : list->activityList) {
        // A record already "T" is passed over, so the listener hears of an activity only on the
        // change from "F"; it is called before the list is stored.
        if (record.activityID != id || record.checkOK != strFalse_) continue;
        record.checkOK = strTrue_;
        if (OnUpdateActivityItemIsRead) OnUpdateActivityItemIsRead(activityID);
    }
    Store(KeyOf(userID), list);
    return list;
}

bool ActivityJsonMgr::InitActivityInPlayerPrefs(int64_t userID) {
    const std::string key = KeyOf(userID);
    if (!engine::Preferences::Has(key)) return false;
    engine::Preferences::Remove(key);
    return true;
}
