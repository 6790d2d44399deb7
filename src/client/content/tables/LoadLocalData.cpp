/*
 * Loads a small text table and answers lookups from it in the player's language. m_IsLoad guards
 * both ways: a second Load() or Unload() does nothing.
 */
#include "client/content/tables/LoadLocalData.h"

#include "client/content/table_files/JsonLoadSystem.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/GlobalConst.h"
#include "client/core_bridge/SysPlugin.h"

void LoadLocalData::Init(LoadPathType loadPathType, std::string jsonPathName) {
    // Must come first: a set m_IsLoad would make Load() return early, and Unload() logs the old
    // path.
    Unload();
    m_LoadPathType = loadPathType;
    m_JsonPathName = std::move(jsonPathName);
    Load();
}

void LoadLocalData::Load() {
    if (m_IsLoad) return;
    m_LocalTextDataTable = JsonLoadSystem::LoadJson<Designer_TextData>(m_JsonPathName, LoadPathType::STREAMING_ASSETS);
    // Set only after the read, so a throw leaves Load() free to try again.
    m_IsLoad = true;
    Debuger::Log("[LoadLocalData] Load local data... " + m_JsonPathName);
}

void LoadLocalData::Unload() {
    if (!m_IsLoad) return;
    m_LocalTextDataTable.clear();
    m_IsLoad = false;
    Debuger::Log("[LoadLocalData] Unload local data... " + m_JsonPathName);
}

std::string LoadLocalData::GetLocalTextData(int tableID) const {
    const auto found = m_LocalTextDataTable.find(tableID);
    if (found == m_LocalTextDataTable.end()) return {};
    const std::string* cell = found->second.Cell(GetLanguage());
    if (!cell) return {};
    // An existing but empty cell falls back to English.
    return cell->empty() ? found->second.EN : *cell;
}

std::string LoadLocalData::GetLanguage() {
    return SysPlugin::instance ? SysPlugin::Sys_GetLanguage() : GlobalConst::LANGUAGE_CHINESE_TRADITIONAL;
}
