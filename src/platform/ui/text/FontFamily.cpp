/*
 * Keeps two parallel lists of typefaces for each named family, regular and bold, and picks from
 * them the first face that has a given character. Position is priority: the family's own file,
 * then those for the player's language, then the shared fallbacks. The language is one setting for
 * all families, and changing it rebuilds their lists in place.
 */
#include "platform/ui/text/FontFamily.h"

#include <algorithm>
#include <string>

#include "platform/ui/text/Typeface.h"

namespace ui {
namespace {

struct FontFiles {
    std::string_view regular;
    std::string_view bold;
};

/// Typefaces that come before the other stand-ins when the player reads that language.
struct LanguageFiles {
    std::string_view language;
    FontFiles files;
};

constexpr std::string_view kFontFolder = "/usr/share/fonts";
constexpr std::string_view kIconFile = "truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf";
constexpr FontFiles kText{"opentype/inter/Inter-Regular.otf", "opentype/inter/Inter-Bold.otf"};
constexpr FontFiles kTitle{"opentype/jura/Jura-Bold.otf", "opentype/jura/Jura-Bold.otf"};
constexpr std::string_view kJapaneseFile = "opentype/ipafont-gothic/ipag.ttf";
constexpr LanguageFiles kLanguageFiles[] = {
    {"ja", {kJapaneseFile, kJapaneseFile}},
};
constexpr FontFiles kFallbacks[] = {
    kText,
    {"opentype/tlwg/Loma.otf", "opentype/tlwg/Loma-Bold.otf"},
    {"truetype/wqy/wqy-microhei.ttc", "truetype/wqy/wqy-microhei.ttc"},
    // Hebrew and Arabic, which players write in chat and names, and then the emoji that they type.
    {"truetype/dejavu/DejaVuSans.ttf", "truetype/dejavu/DejaVuSans-Bold.ttf"},
    {"truetype/ancient-scripts/Symbola_hint.ttf", "truetype/ancient-scripts/Symbola_hint.ttf"},
    {kIconFile, kIconFile},
};

// Being a function-local static, it exists by the time the first family's constructor reads it.
// While empty it matches no entry of kLanguageFiles.
std::string& Language() {
    static std::string language;
    return language;
}

}  // namespace

FontFamily::FontFamily(std::string_view name, std::string_view regularFile, std::string_view boldFile)
    : m_Name(name), m_RegularFile(regularFile), m_BoldFile(boldFile) {
    ListFaces();
}

void FontFamily::ListFaces() {
    m_Regular.clear();
    m_Bold.clear();
    const auto add = [this](const FontFiles& files) {
        const std::filesystem::path folder = kFontFolder;
        m_Regular.push_back(&Typeface::Of(folder / files.regular));
        // The flag is true when one file serves both weights, as for the title and icons families.
        m_Bold.push_back(&Typeface::Of(folder / files.bold, files.bold == files.regular));
    };
    // The family's own files go in first, because Main takes the front of the list.
    add({m_RegularFile, m_BoldFile});
    for (const auto& [language, files] : kLanguageFiles) {
        // A prefix is enough: "ja_JP" matches "ja", while "zh_CN" matches nothing and goes
        // straight on to the fallbacks.
        if (Language().starts_with(language)) add(files);
    }
    std::ranges::for_each(kFallbacks, add);
}

std::span<FontFamily> FontFamily::All() {
    static FontFamily families[] = {
        {"text", kText.regular, kText.bold},
        {"title", kTitle.regular, kTitle.bold},
        {"icons", kIconFile, kIconFile},
    };
    return families;
}

const FontFamily* FontFamily::Find(std::string_view name) {
    const std::span<FontFamily> families = All();
    const auto found = std::ranges::find(families, name, &FontFamily::m_Name);
    return found == families.end() ? nullptr : &*found;
}

const FontFamily& FontFamily::Default() {
    // This name has to stay in All, because the result of Find is dereferenced at once.
    static const FontFamily& text = *Find("text");
    return text;
}

void FontFamily::UseLanguage(std::string_view language) {
    if (Language() == language) return;
    // Stored before the loop, because ListFaces reads it.
    Language() = language;
    for (FontFamily& family : All()) family.ListFaces();
}

Typeface& FontFamily::For(char32_t character, bool bold) const {
    for (Typeface* face : bold ? m_Bold : m_Regular) {
        if (face->Has(character)) return *face;
    }
    return Main(bold);
}

}  // namespace ui
