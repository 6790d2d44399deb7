/*
 * Turns the JSON text of an atlas description into checked sizes and frames, and maps the corners
 * of a quad onto one cell of such an atlas. Reading sends its integers through one strict
 * conversion, and the first frame or size that fails it discards the whole result, so a caller
 * holds a complete description or nothing. The cell mapping keeps no state and divides by both
 * sizes, so it relies on the sizes above 0 that a successful read guarantees.
 */
#include "client/battle/regional/effects/AtlasDescription.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/ParseError.h"

using engine::Json;

namespace {

/// A number or a text holding one, as a 32-bit integer; nothing for anything else.
std::optional<int32_t> ToInt32(const Json* value) {
    if (!value) return std::nullopt;
    int64_t number = 0;
    if (value->IsInteger()) {
        try {
            number = value->AsInt64();
        } catch (const engine::ParseError&) {
            return std::nullopt;
        }
    } else if (value->IsString()) {
        const std::string& text = value->AsString();
        const char* end = text.data() + text.size();
        const auto [at, error] = std::from_chars(text.data(), end, number);
        // The whole text must be the number: "12" converts, while "12px", " 12", "+12" and an
        // empty text give nothing.
        if (error != std::errc{} || at != end) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Checked before the cast, which would otherwise silently turn 4294967297 into 1.
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(number);
}

}  // namespace

std::optional<AtlasDescription> AtlasDescription::Read(std::string_view text) {
    Json root;
    try {
        root = engine::ParseJson(text);
    } catch (const engine::ParseError& error) {
        engine::Log::Warning("Atlas description: {}", error.what());
        return std::nullopt;
    }
    const Json* frames = root.IsObject() ? root.Find("Frames") : nullptr;
    if (!frames || !frames->IsObject()) return std::nullopt;
    const Json* meta = root.Find("Meta");
    AtlasDescription atlas;
    if (meta && meta->IsObject()) {
        if (const Json* name = meta->Find("AtlasName"); name && name->IsString()) atlas.name = name->AsString();
        const auto size = ToInt32(meta->Find("AtlasSize")), grid = ToInt32(meta->Find("GridSize"));
        // Sizes that are not above 0 make no atlas: every cell would lie at coordinates that are not numbers.
        if (!size || !grid || *size <= 0 || *grid <= 0) return std::nullopt;
        atlas.atlasSize = *size;
        atlas.gridSize = *grid;
    } else {
        return std::nullopt;
    }
    for (const auto& [name, frame] : frames->Members()) {
        if (!frame.IsObject()) return std::nullopt;
        const auto row = ToInt32(frame.Find("RowIndex")), index = ToInt32(frame.Find("FrameIndex")),
                   whole = ToInt32(frame.Find("WholeSheetIndex"));
        if (!row || !index || !whole) return std::nullopt;
        atlas.frames.push_back({name, *row, *index, *whole});
    }
    return atlas;
}

Vec2 AtlasCellUv(Vec2 uv, float atlasSize, float gridSize, int32_t wholeSheetIndex) {
    const float S = atlasSize, G = gridSize, n = static_cast<float>(wholeSheetIndex);
    const float k = S / G;
    const float c = std::fmod(n, k), r = std::trunc(n / k);
    // Rows count down from the top but v grows upwards, so the row is taken off the full height.
    // With S = 1024, G = 256 and cell 6: k = 4, c = 2, r = 1 and top = 768, so both u and v run
    // from 0.5 to 0.75.
    const float top = S - G * r;
    return {uv.x >= 0.49f ? (G + G * c) / S : (G * c) / S, uv.y >= 0.49f ? top / S : (top - G) / S};
}
