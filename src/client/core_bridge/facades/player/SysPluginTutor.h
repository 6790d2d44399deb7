#pragma once

#include <vector>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Tutorial.h"
#include "core_api/records/TutorialRecords.h"

/// The pages of the illustrated game guide.
class SysPluginTutor : public SysPluginBase {
public:
    static Maybe<TutorData> GetTutorData(int DataID) { return CopyRecord(core_api::GameData_GetTutorData(DataID)); }
    /// False, with `result` left as it was, for a group without pages.
    static bool GetTutorListByGroupID(int groupID, std::vector<int>& result);
};
