/*
 * Turns the name of a built-in font family into a font asset, either from the bytes of a `.font`
 * file or on direct request.
 */
#include "platform/ui/Font.h"

#include <map>

#include "platform/base/ParseError.h"
#include "platform/base/Strings.h"
#include "platform/ui/text/FontFamily.h"

namespace ui {
namespace {

Ref<engine::Object> DecodeFont(const engine::AssetFile& file) {
    const FontFamily* family = FontFamily::Find(engine::Trim(file.bytes));
    if (!family) throw engine::ParseError(file.fileName, 1, 0, "not the name of a font");
    return engine::CreateAsset<Font>(*family);
}

const engine::AssetFormat kFontFormat{".font", &DecodeFont};

}  // namespace

Ref<Font> Font::Named(std::string_view name) {
    static std::map<const FontFamily*, Ref<Font>> fonts;
    const FontFamily* family = FontFamily::Find(name);
    if (!family) return nullptr;
    // Keyed by family, so later calls return the font made first.
    Ref<Font>& font = fonts[family];
    if (!font) font = engine::CreateAsset<Font>(*family);
    return font;
}

}  // namespace ui
