/*
 * Finds the player's texts by id or by English wording. Lookups by id end in TextOf, which takes
 * the current language's cell and falls back to English when it is missing or empty. The templates
 * get TranslatedWording as their translator while static objects are initialised.
 */
#include "client/content/tables/DataTableManager.h"
#include "client/content/tables/LoadLocalData.h"
#include "client/core_bridge/SysPlugin.h"
#include "platform/base/Hash.h"
#include "platform/base/Log.h"
#include "platform/scene/Templates.h"

namespace {

const std::string& TextOf(const Designer_TextData& row) {
    const std::string* cell = row.Cell(SysPlugin::Sys_GetLanguage());
    return cell && !cell->empty() ? *cell : row.EN;
}

// A word that a template writes for the player is a text too; in English it stays as it is written.
const bool kTranslatesWords = (engine::Templates::SetWordTranslator(&SysPlugin::TranslatedWording), true);

}  // namespace

// A row whose ID is 0 stands for a missing text; it is logged only for positive ids, and its text
// is returned all the same.
const std::string& SysPlugin::Sys_GetTextData(TextId id) {
    const Designer_TextData& row = DataTableManager::GetTextData(id);
    if (id > 0 && row.ID == 0) engine::Log::Error("{} null DataPtr", id);
    return TextOf(row);
}

const std::string* SysPlugin::TranslatedWording(std::string_view wording) {
    const std::string language = Sys_GetLanguage();
    if (language == "EN") return nullptr;
    const std::string* cell = DataTableManager::GetTextData(engine::WordingId(wording)).Cell(language);
    return cell && !cell->empty() ? cell : nullptr;
}

bool SysPlugin::HasText(TextId id) {
    return DataTableManager::GetTextData(id).ID != 0;
}

// The local XML comes first, then the table, then a fixed wording, so the result is never empty.
std::string SysPlugin::GetLocalTextData(TextId id) {
    std::string text = instance ? instance->LoadLocalXML->GetLocalTextData(id) : "";
    if (text.empty()) text = TextOf(DataTableManager::GetTextData(id));
    return text.empty() ? "NOT LOAD" : text;
}
