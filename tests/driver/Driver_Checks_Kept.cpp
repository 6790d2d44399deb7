// Random play's rule that a restart keeps what the player set: the switches of the settings, the portrait and the
// name, the lord, the buildings, and the maps that the designers saved.

#include <algorithm>
#include <charconv>
#include <map>
#include <ranges>
#include <string>
#include <vector>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/startup/system/LinkSystem.h"
#include "client/tools/map_editor/MapDataCreater.h"
#include "client/tools/map_editor/MapEditorMain.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

namespace {

using Facts = std::map<std::string, std::string>;

constexpr std::string_view kBuildings = "Buildings", kLordsLevel = "Lord's level", kMapFact = "Map ";
constexpr std::string_view kSaved = "[MapDataCreater] Save map data done. Map ID : ";

std::string Volume(AudioType type) {
    return fmt::format("{:.2f}", LinkSystem::GetAudioVolume(type));
}

/// What the HUD's portrait draws: its pictures' and sprites' names, or nothing while it does not show.
std::string Portrait() {
    const std::vector<Ref<Node>> heads = FindTargets("Avatar/Btn/LordHead");
    if (heads.empty()) return {};
    std::vector<std::string> drawn;
    for (const Ref<ui::Picture>& picture : heads.front()->FindAllInChildren<ui::Picture>(false)) {
        const Ref<engine::Texture> texture = picture->GetTexture();
        if (!texture || !IsShown(picture->GetNode())) continue;
        // A picture of the player's own has no name: its size tells it from the faces on offer.
        drawn.push_back(texture->Name().empty() ? fmt::format("a picture of {}x{}", texture->Width(), texture->Height())
                                                : texture->Name());
    }
    for (const Ref<ui::Sprite>& sprite : heads.front()->FindAllInChildren<ui::Sprite>(false)) {
        if (IsShown(sprite->GetNode()) && !sprite->SpriteName().empty()) drawn.push_back(sprite->SpriteName());
    }
    return engine::Join(drawn, " ");
}

std::vector<int> buildings;

void TakeBuildings(int count, const int* ids) noexcept {
    buildings.assign(ids, ids + std::max(count, 0));
}

/// The level of each building, by kind, lowest first, as "kind.level" words.
std::string Buildings() {
    buildings.clear();
    SysPluginHome::GetAllBuildDataID(TakeBuildings);
    std::vector<std::pair<int, int>> levels;
    for (const int id : buildings) {
        if (const Maybe<BuildData> row = SysPluginHome::GetBuildData(id))
            levels.emplace_back(row->m_BuildType, row->m_BuildLV);
    }
    std::ranges::sort(levels);
    std::vector<std::string> words;
    for (const auto& [kind, level] : levels) words.push_back(fmt::format("{}.{}", kind, level));
    return engine::Join(words, " ");
}

/// Whether each building of `before` stands at its level or higher in `now`: an upgrade may end while the game starts.
bool NoneLower(std::string_view before, std::string_view now) {
    const auto read = [](std::string_view words) {
        std::map<int, std::vector<int>> levels;
        for (const std::string& word : engine::Split(words, ' ')) {
            int kind = 0, level = 0;
            const size_t dot = word.find('.');
            if (dot == word.npos) continue;
            std::from_chars(word.data(), word.data() + dot, kind);
            std::from_chars(word.data() + dot + 1, word.data() + word.size(), level);
            levels[kind].push_back(level);
        }
        return levels;
    };
    const auto had = read(before), has = read(now);
    return std::ranges::all_of(had, [&](const auto& entry) {
        const auto found = has.find(entry.first);
        if (found == has.end() || found->second.size() < entry.second.size()) return false;
        std::vector<int> ours = entry.second, theirs = found->second;
        std::ranges::sort(ours, std::greater());
        std::ranges::sort(theirs, std::greater());
        for (size_t i = 0; i < ours.size(); ++i) {
            if (theirs[i] < ours[i]) return false;
        }
        return true;
    });
}

std::string Content(const SV_MapEditor::MapData& map) {
    const size_t grounds = map.CurrGroundSetGroupTable ? map.CurrGroundSetGroupTable->size() : 0;
    const size_t objects = map.CurrObjectArrayGroupTable ? map.CurrObjectArrayGroupTable->size() : 0;
    return fmt::format("{} ground sets, {} object arrays", grounds, objects);
}

/// What loading the map would show now, read from the files that the editor saved; nothing for a map that it never
/// saved, which is as the tables give it.
Maybe<std::string> SavedContent(int mapID) {
    const Ref<Node> holder = Node::Create("KeptMaps");
    const Ref<SV_MapEditor::MapDataCreater> store = holder->AddComponent<SV_MapEditor::MapDataCreater>();
    store->SetUp();
    const Maybe<SV_MapEditor::MapData> map = store->LoadMapData(mapID);
    holder->DestroyNow();
    if (!map) return {};
    return Content(*map);
}

Facts Read(std::string_view text) {
    Facts facts;
    for (const std::string& line : engine::Split(text, '\n')) {
        const size_t colon = line.find(": ");
        if (colon != line.npos) facts[line.substr(0, colon)] = line.substr(colon + 2);
    }
    return facts;
}

}  // namespace

void Driver::NoteEditorSave(std::string_view line) {
    const size_t at = line.find(kSaved);
    if (at == line.npos) return;
    const std::string_view rest = line.substr(at + kSaved.size());
    int id = 0;
    if (std::from_chars(rest.data(), rest.data() + rest.size(), id).ec == std::errc()) m_SavedMaps.push_back(id);
}

void Driver::NoteEditorMaps() {
    // What a save wrote of a map that was shown is what the designers saw of it; a map saved unseen, a new one, is
    // as the files hold it.
    for (const int id : std::exchange(m_SavedMaps, {})) {
        const auto shown = m_ShownMaps.find(id);
        if (shown != m_ShownMaps.end()) {
            m_KeptMaps[id] = shown->second;
        } else if (const Maybe<std::string> saved = SavedContent(id)) {
            m_KeptMaps[id] = *saved;
        }
    }
    const Ref<SV_MapEditor::MapEditorMain> editor = SV_MapEditor::MapEditorMain::Instance();
    if (!editor || !editor->CurrMapData()) return;
    const SV_MapEditor::MapData& map = *editor->CurrMapData();
    m_ShownMaps[map.DataID] = Content(map);
    m_KeptMaps.try_emplace(map.DataID, m_ShownMaps[map.DataID]);
}

std::string Driver::KeptFacts() {
    NoteEditorMaps();
    Facts facts;
    if (LinkSystem::instance) {
        facts["Music volume"] = Volume(AudioType::MUSIC);
        facts["Sound volume"] = Volume(AudioType::SOUND);
    }
    if (SysPlugin::instance && SysPlugin::instance->IsDataComplete()) {
        facts["Lord's name"] = SysPluginPlayer::GetUserName();
        facts[std::string(kLordsLevel)] = std::to_string(SysPluginPlayer::GetLv());
        facts[std::string(kBuildings)] = Buildings();
    }
    if (const std::string portrait = Portrait(); !portrait.empty()) facts["Portrait"] = portrait;
    for (const auto& [id, content] : m_KeptMaps) facts[fmt::format("{}{}", kMapFact, id)] = content;
    std::string text;
    for (const auto& [name, value] : facts) text += fmt::format("{}: {}\n", name, value);
    return text;
}

void Driver::ExpectKept(const std::string& before, double seconds) {
    const Facts had = Read(before);
    for (const auto& [name, value] : had) {
        int id = 0;
        if (name.starts_with(kMapFact) && engine::TryParse<int>(name.substr(kMapFact.size())))
            id = *engine::TryParse<int>(name.substr(kMapFact.size()));
        if (id != 0) m_KeptMaps[id] = value;
    }
    std::vector<std::string> differ;
    const auto kept = [&] {
        differ.clear();
        const Facts now = Read(KeptFacts());
        for (const auto& [name, value] : had) {
            const auto found = now.find(name);
            const std::string shown = found == now.end() ? "nothing" : found->second;
            if (name.starts_with(kMapFact)) {
                const int id = *engine::TryParse<int>(name.substr(kMapFact.size()));
                const Maybe<std::string> saved = SavedContent(id);
                if (saved && *saved != value)
                    differ.push_back(fmt::format("{}: {}, where it held {}", name, *saved, value));
                continue;
            }
            // The lord's level follows the command centre, which may rise as the buildings do.
            if (name == kBuildings ? NoneLower(value, shown)
                : name == kLordsLevel
                    ? engine::TryParse<int>(shown).value_or(0) >= engine::TryParse<int>(value).value_or(0)
                    : shown == value)
                continue;
            differ.push_back(fmt::format("{}: {}, where it was {}", name, shown, value));
        }
        return differ.empty();
    };
    if (RunUntil(kept, seconds)) return;
    Fail("started again, the game does not keep what the player set:\n  " + engine::Join(differ, "\n  "));
}
