#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

// An atlas description is JSON: `Meta` holds `AtlasName`, `AtlasSize` and `GridSize` (the side of the atlas and of one
// square cell, in pixels); `Frames` has one member per frame, named by its sprite, with `RowIndex`, `FrameIndex` and
// `WholeSheetIndex` (the cell counted row by row from the top left). Integers may be numbers or text holding one.

struct SpriteInfo {
    std::string spriteName;
    int32_t rowIndex = 0, frameIndex = 0, wholeSheetIndex = 0;
};

/// What an atlas description says, read whole or not at all.
struct AtlasDescription {
    std::string name;
    int32_t atlasSize = 0, gridSize = 0;
    std::vector<SpriteInfo> frames;

    /// Nothing when the text is no JSON, has no frames, a value that does not convert or a size not above 0.
    static std::optional<AtlasDescription> Read(std::string_view text);
};

/// Texture coordinates of a quad corner (`uv` is 0 or 1 per axis) on the cell `wholeSheetIndex` of an atlas.
Vec2 AtlasCellUv(Vec2 uv, float atlasSize, float gridSize, int32_t wholeSheetIndex);
