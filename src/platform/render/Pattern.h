#pragma once

#include <string_view>

#include "platform/base/Fields.h"
#include "platform/render/Texture.h"

namespace engine {

/// The generated pictures that effects are made of. Those up to Stroke are white, and Beam, Dash and Stroke run along
/// u. The last two tile and are read by shaders in place of noise worked out at every pixel, which costs much more:
/// - Clouds: smooth value noise, 512 pixels to 40 cells of its widest lattice. Red holds three octaves, weighted .6, .3
///   and .1, of cells 1, 1 / 2.3 and 1 / 5.1 wide; green an unrelated one of cells 1 / 0.7 wide. Alpha is 1.
/// - Scatter: 256 x 256 pixels of four unrelated random values each, unblended, one pixel a cell.
enum class Pattern { Solid, Glow, Disc, Spark, Ring, Smoke, Beam, Dash, Stroke, Clouds, Scatter };
ENUM_NAMES(Pattern, Solid, Glow, Disc, Spark, Ring, Smoke, Beam, Dash, Stroke, Clouds, Scatter)

Ref<Texture> PatternTexture(Pattern pattern);
/// A shader's Shade that draws the Glow pattern over the corners' uv as its texture would, binding none, so that
/// contexts may share what it draws.
std::string_view GlowShade();
/// The texel of the Scatter pattern that a shader reads at (x, y), counted from the bottom left and repeating, as it
/// is uploaded: its colour premultiplied by its alpha.
Pixel ScatterTexel(int x, int y);

}  // namespace engine
