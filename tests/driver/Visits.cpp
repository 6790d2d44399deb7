/*
 * Gathers which scenes and windows have been open by looking at the game's managers each time Note
 * runs. Note first learns what exists, the scene table and the shared pop-ups, and then adds what
 * is open to two sets that only grow. Unvisited, Missing and Summary compare the learned lists
 * with those sets, so before the first successful Note they know no scenes or pop-ups. Save and
 * Load carry the sets, but not the lists, as lines of text.
 */
#include "driver/Visits.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace {

/// Above every id of the scene table.
constexpr int kIdsBelow = 4000;

std::string FileName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == path.npos ? path : path.substr(slash + 1));
}

std::string Listed(const std::set<std::string>& names) {
    return engine::Join({names.begin(), names.end()}, ", ");
}

}  // namespace

void Visits::Note() {
    if (!FlowMgr::instance) return;
    // Both lists are tried again on each call until they are filled, since their managers may not
    // be ready in the first frames.
    if (m_Table.empty()) LearnTable();
    if (m_PopUps.empty()) LearnPopUps();
    for (const TableRow& row : m_Table) {
        if (Opened(row)) continue;
        const FlowMgr::SceneNameHolder* entry = FlowMgr::instance->GetSceneData(row.id);
        // A scene counts only once its status is Complete; one still on its way is picked up by a
        // later call.
        if (entry && entry->scene && entry->status == FlowMgr::Status::Complete) m_Scenes.insert(row.id);
    }
    for (const Ref<Node>& window : UIManager::Instance().Entries()) {
        if (window && window->IsActiveInHierarchy()) m_Windows.insert(window->Name());
    }
    for (const Ref<TweenWindow>& popUp : m_PopUps) {
        if (popUp && popUp->GetNode()->IsActiveInHierarchy()) m_Windows.insert(popUp->GetNode()->Name());
    }
}

void Visits::LearnTable() {
    // The ids have gaps, so each one below the limit is asked for and those without an entry are
    // skipped.
    for (int id = 0; id < kIdsBelow; ++id) {
        if (const FlowMgr::SceneNameHolder* entry = FlowMgr::instance->GetSceneData(id)) {
            m_Table.push_back({id, std::string(entry->path), FlowMgr::instance->HasScene(id)});
        }
    }
}

// The pop-up scene adds the windows' components as it sets them up, after the scene has loaded.
void Visits::LearnPopUps() {
    // Note stops calling this once the list has entries, so a list taken too early would stay
    // short for the whole run.
    if (!PopWindowManager::instance || !PopWindowManager::instance->doubleCheckWindow) return;
    m_PopUps = PopWindowManager::instance->GetNode()->FindAllInChildren<TweenWindow>(true);
    for (const Ref<TweenWindow>& popUp : m_PopUps) m_PopUpNames.insert(popUp->GetNode()->Name());
}

std::vector<std::string> Visits::Unvisited(std::string_view prefix) const {
    std::vector<std::string> unvisited;
    for (const TableRow& row : m_Table) {
        // "Mail" finds "UI/Scenes/Mail/Mail_Main" by its file name, "UI/" finds it by its path,
        // and an empty prefix lets every row through.
        if (Opened(row) || !(row.path.starts_with(prefix) || FileName(row.path).starts_with(prefix))) continue;
        unvisited.push_back(fmt::format("{} {}{}", row.id, row.path, row.hasContent ? "" : " (no content)"));
    }
    for (const std::string& name : m_PopUpNames) {
        if (!m_Windows.contains(name) && name.starts_with(prefix)) unvisited.push_back(name);
    }
    return unvisited;
}

std::vector<std::string> Visits::Missing(const std::vector<std::string>& names) const {
    std::vector<std::string> missing;
    for (const std::string& name : names) {
        const auto named = [&](const TableRow& row) {
            return std::to_string(row.id) == name || row.path == name || FileName(row.path) == name;
        };
        const auto row = std::ranges::find_if(m_Table, named);
        // A name that fits a row is judged by that scene alone. Any other name is taken for a
        // window's, so a misspelt one is reported as missing.
        const bool opened = row != m_Table.end() ? Opened(*row) : m_Windows.contains(name);
        if (!opened) missing.push_back(name);
    }
    return missing;
}

std::string Visits::Summary() const {
    const auto opened = [this](const TableRow& row) { return Opened(row); };
    const auto built = [](const TableRow& row) { return row.hasContent; };
    // Names are counted, not windows: pop-ups that share a name count once.
    const long popUps =
        std::ranges::count_if(m_PopUpNames, [this](const std::string& name) { return m_Windows.contains(name); });
    return fmt::format("reached {} of the {} scenes with content and {} of the {} shared pop-ups; windows {}",
                       std::ranges::count_if(m_Table, opened), std::ranges::count_if(m_Table, built), popUps,
                       m_PopUpNames.size(), Listed(m_Windows));
}

std::string Visits::Save() const {
    std::vector<std::string> lines;
    // Scenes come before windows, so when the text is cut at its end to fit a buffer, windows are
    // lost first.
    for (const int id : m_Scenes) lines.push_back(fmt::format("scene {}", id));
    for (const std::string& name : m_Windows) lines.push_back("window " + name);
    return engine::Join(lines, "\n");
}

void Visits::Load(std::string_view saved) {
    // Adds to what is already noted. A scene line whose id does not parse and lines of another
    // kind are skipped; a window's name is the whole rest of its line, spaces included.
    for (const std::string& line : engine::Split(saved, '\n', engine::EmptyParts::Drop)) {
        if (line.starts_with("scene ")) {
            if (const auto id = engine::TryParse<int>(line.substr(6))) m_Scenes.insert(*id);
        } else if (line.starts_with("window ")) {
            m_Windows.insert(line.substr(7));
        }
    }
}
