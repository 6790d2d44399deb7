#include "client/core_bridge/SysPlugin.h"
#include "platform/base/NotBuilt.h"

std::string SysPlugin::Sys_GetTextData(TextId) {
    NotBuilt("DataTableManager::GetTextData");
    return {};
}

bool SysPlugin::HasText(TextId id) {
    return !Sys_GetTextData(id).empty();
}

std::string SysPlugin::GetLocalTextData(TextId id) {
    return Sys_GetTextData(id);
}
