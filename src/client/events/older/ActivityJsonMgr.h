#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/Fields.h"
#include "platform/base/Maybe.h"

/// Whether the player has opened one activity: "T" or "F".
struct ActivityJsonData {
    std::string activityID;
    std::string checkOK;
    FIELDS(activityID, checkOK);
};

struct ActivityJsonDataList {
    std::vector<ActivityJsonData> activityList;
    FIELDS(activityList);
};

/// Which activities the player has opened, kept per player in the preferences as one JSON text under "ActivityID"
/// and the user id. The list lives with its caller; the manager keeps no copy.
class ActivityJsonMgr {
public:
    static ActivityJsonMgr& Instance();

    /// Loads the player's list, made all "F" when missing, pruned to the activities listed. A text that is empty or
    /// not valid counts as no list.
    Maybe<ActivityJsonDataList> CheckJsonData(int64_t userID, const std::vector<int>& activityIDs);
    static bool CheckExecuteActivityYet(int activityID, const Maybe<ActivityJsonDataList>& list);
    /// Marks the activity opened, tells the listener when it was "F", and stores the list.
    Maybe<ActivityJsonDataList> UpdateActivityJson(int64_t userID, int activityID, Maybe<ActivityJsonDataList> list);
    /// Forgets the player's list; true when there was one.
    bool InitActivityInPlayerPrefs(int64_t userID);
    void RegisterOnUpdateActivityItemIsRead(Action<int> callback) { OnUpdateActivityItemIsRead = std::move(callback); }

    static ActivityJsonDataList InitActivityDataToJsonFormat(const std::vector<int>& activityIDs);
    static Maybe<ActivityJsonDataList> ChangeJsonStringToActivityJsonDataList(const std::string& text);
    static std::string ChangeActivityJsonDataListToJsonString(const Maybe<ActivityJsonDataList>& list);
    static std::string KeyOf(int64_t userID) { return fixedKey_ + std::to_string(userID); }

    static inline const std::string fixedKey_ = "ActivityID", strTrue_ = "T", strFalse_ = "F";

private:
    void CheckJsonContentSame(const std::string& key, Maybe<ActivityJsonDataList>& list,
                              const std::vector<int>& activityIDs);
    static void Store(const std::string& key, const Maybe<ActivityJsonDataList>& list);

    Action<int> OnUpdateActivityItemIsRead;
};
