/*
 * Reads the font list once, loads each font it names and then answers lookups from two maps:
 * language to font names, and font name to loaded font. The constructor fills them in that order,
 * because ReadFonts walks what ReadFontList stored. The default font has no loading step of its
 * own, so it is found only if some line of the list names it.
 */
#include "client/ui/foundation/text/FontLoader.h"

#include <regex>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPlugin.h"
#include "platform/assets/Asset.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/ui/Font.h"

FontLoader& FontLoader::Instance() {
    static FontLoader instance = [] {
        // Without the asset the list is empty, both maps stay empty and the getters return no
        // font.
        const auto list = ResourcesLoader::Instance()->GetAssetObject<engine::TextAsset>("Font/FontList");
        return FontLoader(list ? list->Text() : "");
    }();
    return instance;
}

FontLoader::FontLoader(std::string_view fontList) {
    ReadFontList(fontList);
    ReadFonts();
}

void FontLoader::ReadFontList(std::string_view fontList) {
    for (const std::string& line : engine::SplitAny(fontList, "\r\n")) {
        const std::vector<std::string> sides = engine::Split(line, '=');
        // Also skips the blank pieces that splitting at both line-end characters can leave.
        if (sides.size() != 2) continue;
        const std::vector<std::string> fonts = engine::Split(sides[1], ',');
        if (fonts.size() == 2) m_FontTypeMap.emplace(sides[0], FontType{fonts[0] == fonts[1], fonts[0], fonts[1]});
    }
}

void FontLoader::ReadFonts() {
    const Ref<ResourcesLoader> loader = ResourcesLoader::Instance();
    for (const auto& [language, type] : m_FontTypeMap) {
        for (const std::string& name : {type.RegularFont, type.BoldFont}) {
            const std::string path = std::string(PATH_FONT) + name;
            loader->AddDontDestoryKey(path);
            // Languages may share a font, so one that is already loaded is not requested again.
            if (!Loaded(name)) m_FontMap[name] = loader->GetAssetObject<ui::Font>(path);
        }
    }
}

Ref<ui::Font> FontLoader::Loaded(std::string_view name) const {
    const auto found = m_FontMap.find(name);
    return found == m_FontMap.end() ? nullptr : found->second;
}

Ref<ui::Font> FontLoader::FontOf(const std::string& lang, std::string FontType::* weight) const {
    const auto type = m_FontTypeMap.find(lang);
    const Ref<ui::Font> own = type == m_FontTypeMap.end() ? nullptr : Loaded(type->second.*weight);
    return own ? own : Loaded(FONT_DEFAULT);
}

Ref<ui::Font> FontLoader::GetRegularFont() const {
    return GetRegularFont(SysPlugin::Sys_GetLanguage());
}

Ref<ui::Font> FontLoader::GetBoldFont() const {
    return GetBoldFont(SysPlugin::Sys_GetLanguage());
}

bool FontLoader::CheckIsTheSameFontInBold() const {
    const auto type = m_FontTypeMap.find(SysPlugin::Sys_GetLanguage());
    // An unlisted language counts as the same, since both weights then fall back to the default
    // font.
    return type == m_FontTypeMap.end() || type->second.IsSameFontInBold;
}

void FontLoader::SetSystemVersionNumForIOS(const std::string& systemDescription) {
    std::smatch number;
    // Takes the first match only: "iOS 13.3.1" yields 13.3, which turns the flag on, and "iOS
    // 12.4" turns it off. Text without a number leaves the flag as it was.
    if (!std::regex_search(systemDescription, number, std::regex(R"([-+]?[0-9]*\.?[0-9]+)"))) return;
    if (const std::optional<float> version = engine::TryParse<float>(number.str())) m_UseSpecialFont = *version >= 13;
}
