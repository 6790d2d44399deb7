// The small descriptors that bundles bring beside their pictures and models: an atlas's pages and sprites, a
// material's shader, blend and properties, and the JSON description of a battle effect's square atlas. Each reads as
// its asset or fails as bad input, which the asset loader reports; a sprite read has a finite size, and every cell of
// an effect's atlas lies at finite coordinates.
#include <cmath>

#include "client/battle/regional/effects/AtlasDescription.h"
#include "fuzz/Reader.h"
#include "platform/base/Xml.h"
#include "platform/render/Material.h"
#include "platform/ui/Atlas.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

void ReadAtlas(std::string_view text) {
    Ref<ui::Atlas> atlas;
    try {
        atlas = ui::Atlas::Parse(text, "fuzz.atlas");
    } catch (const std::exception&) {
        return;
    }
    // What was read is well formed, so its sprites are named where the reader found them.
    for (const engine::XmlElement& page : engine::ParseXml(text, "fuzz.atlas").children) {
        for (const engine::XmlElement& element : page.children) {
            const Shared<const ui::AtlasSprite> sprite = atlas->Find(element.Attribute("name"));
            Check(static_cast<bool>(sprite));
            Check(std::isfinite(sprite->size.x) && std::isfinite(sprite->size.y));
        }
    }
    atlas->Destroy();
}

void ReadEffectAtlas(std::string_view text) {
    const std::optional<AtlasDescription> atlas = AtlasDescription::Read(text);
    if (!atlas) return;
    const auto size = static_cast<float>(atlas->atlasSize), grid = static_cast<float>(atlas->gridSize);
    for (const SpriteInfo& frame : atlas->frames) {
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 1}}) {
            const Vec2 uv = AtlasCellUv(corner, size, grid, frame.wholeSheetIndex);
            Check(std::isfinite(uv.x) && std::isfinite(uv.y));
        }
    }
}

}  // namespace

FUZZ_READER(text) {
    ReadAtlas(text);
    ReadEffectAtlas(text);
    try {
        if (const Ref<engine::Material> material = engine::Material::FromXml(engine::ParseXml(text, "fuzz.material")))
            material->Destroy();
    } catch (const std::exception&) {
    }
}
