#include "client/content/tables/DataTableManager.h"
#include "client/content/tables/LoadLocalData.h"
#include "client/core_bridge/SysPlugin.h"
#include "platform/base/Log.h"

namespace {

/// Empty for an id that has no row.
const std::string& TextOf(TextId id) {
    const Designer_TextData& row = DataTableManager::GetTextData(id);
    const std::string* cell = row.Cell(SysPlugin::Sys_GetLanguage());
    return cell && !cell->empty() ? *cell : row.EN;
}

}  // namespace

std::string SysPlugin::Sys_GetTextData(TextId id) {
    if (id > 0 && !HasText(id)) engine::Log::Error("{} null DataPtr", id);
    return TextOf(id);
}

bool SysPlugin::HasText(TextId id) {
    return DataTableManager::GetTextData(id).ID != 0;
}

std::string SysPlugin::GetLocalTextData(TextId id) {
    std::string text = instance ? instance->LoadLocalXML->GetLocalTextData(id) : "";
    if (text.empty()) text = TextOf(id);
    return text.empty() ? "NOT LOAD" : text;
}
