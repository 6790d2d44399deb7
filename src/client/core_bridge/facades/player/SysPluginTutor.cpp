/*
 * Reads the page ids of a group in two steps, the count and then the list.
 */
#include "client/core_bridge/facades/player/SysPluginTutor.h"

REGISTER_FACADE(SysPluginTutor, Tutor);

bool SysPluginTutor::GetTutorListByGroupID(int groupID, std::vector<int>& result) {
    int count = 0;
    core_api::GameData_GetTutorNumByGroupID(groupID, &count);
    if (count <= 0) return false;
    // The core gets a bare pointer without a length, so the vector must have its full size before
    // the call.
    result.assign(count, 0);
    core_api::GameData_GetTutorListByGroupID(groupID, result.data());
    return true;
}
