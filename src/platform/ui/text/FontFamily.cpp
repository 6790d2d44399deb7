#include "platform/ui/text/FontFamily.h"

#include <algorithm>

#include "platform/ui/text/Typeface.h"

namespace ui {
namespace {

struct FontFiles {
    std::string_view regular;
    std::string_view bold;
};

constexpr std::string_view kFontFolder = "/usr/share/fonts";
constexpr std::string_view kIconFile = "truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf";
constexpr FontFiles kText{"opentype/inter/Inter-Regular.otf", "opentype/inter/Inter-Bold.otf"};
constexpr FontFiles kTitle{"opentype/jura/Jura-Bold.otf", "opentype/jura/Jura-Bold.otf"};
constexpr FontFiles kFallbacks[] = {
    kText,
    {"opentype/tlwg/Loma.otf", "opentype/tlwg/Loma-Bold.otf"},
    {"truetype/wqy/wqy-microhei.ttc", "truetype/wqy/wqy-microhei.ttc"},
    {kIconFile, kIconFile},
};

}  // namespace

FontFamily::FontFamily(std::string_view name, std::string_view regularFile, std::string_view boldFile) : m_Name(name) {
    const auto add = [this](const FontFiles& files) {
        const std::filesystem::path folder = kFontFolder;
        m_Regular.push_back(&Typeface::Of(folder / files.regular));
        m_Bold.push_back(&Typeface::Of(folder / files.bold, files.bold == files.regular));
    };
    add({regularFile, boldFile});
    std::ranges::for_each(kFallbacks, add);
}

const FontFamily* FontFamily::Find(std::string_view name) {
    static const FontFamily families[] = {
        {"text", kText.regular, kText.bold},
        {"title", kTitle.regular, kTitle.bold},
        {"icons", kIconFile, kIconFile},
    };
    const auto* found = std::ranges::find(families, name, &FontFamily::m_Name);
    return found == std::end(families) ? nullptr : found;
}

const FontFamily& FontFamily::Default() {
    static const FontFamily& text = *Find("text");
    return text;
}

Typeface& FontFamily::For(char32_t character, bool bold) const {
    for (Typeface* face : bold ? m_Bold : m_Regular) {
        if (face->Has(character)) return *face;
    }
    return Main(bold);
}

}  // namespace ui
