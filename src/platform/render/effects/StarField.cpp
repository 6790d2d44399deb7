#include "platform/render/effects/StarField.h"

#include <cmath>

#include "platform/render/DrawPhases.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/Pattern.h"
#include "platform/render/gpu/Buffer.h"
#include "platform/scene/ComponentType.h"

namespace engine {
namespace {

/// Squares looked over in one frame at most; only a view along the plane to its horizon comes near.
constexpr float kMostSquares = 400'000;
constexpr float kFarReach = 1e6f;
/// What the shader calls a star's radius, in squares, before it is held to its least size on the screen.
constexpr float kLeastRadius = 0.035f, kRadiusSpread = 0.06f;
/// Only squares whose seed is at most this hold a star; from this seed on, stars are pale orange.
constexpr float kHoldsStar = 0.45f, kWarm = 0.36f;
/// A star's light is exp(-kFalloff d²) of its middle's at d of its radii; below half a level of 255 it adds nothing.
constexpr float kFalloff = 2.2f, kLeastLight = 0.5f / 255;
/// The size of a pixel changes a little over one star's square: its radius is taken this much larger.
constexpr float kPixelMargin = 1.15f;
/// The layer is gone where its squares are at most 6 pixels wide, and whole from 14 on.
constexpr float kFadedOut = 6, kFadedIn = 14;
/// The corners of a triangle round a circle of radius 1: twice as far out, a third of a turn apart.
constexpr std::array<Vec2, 3> kAround{Vec2{0, 2}, Vec2{-1.7320508f, -1}, Vec2{1.7320508f, -1}};

// The star of the square that a place of the plane lies in, as `pattern:scatter` gives it: red its seed (a square
// whose seed is above .45 has none), green and blue its place, alpha its size.
constexpr std::string_view kStar = R"(
uniform vec4 _stars;
uniform vec4 _tint;
uniform vec2 _shift;
uniform sampler2D _scatter;

vec4 Star(vec2 at) {
    vec2 square = floor(at);
    float pixel = max(fwidth(at.x), 1e-4);
    vec4 dice = texture(_scatter, (square + _shift + 0.5) / 256.0);
    float seed = dice.r;
    vec2 centre = square + 0.2 + 0.6 * dice.gb;
    float radius = max(0.035 + 0.06 * dice.a, _stars.y * pixel);
    float d = length(at - centre) / radius;
    float glow = exp(-d * d * 2.2);
    float fade = smoothstep(6.0, 14.0, 1.0 / pixel);
    float twinkle = 0.75 + 0.25 * sin(uTime * (0.6 + seed * 3.0) + seed * 40.0);
    vec3 hue = mix(_tint.rgb, vec3(1.0, 0.86, 0.7), step(0.36, seed));
    float a = glow * fade * twinkle * _stars.z * (0.35 + seed * 1.4);
    return vec4(seed > 0.45 ? vec3(0.0) : hue * a, 0.0);
}
)";

constexpr std::string_view kWholePlane = "vec4 Shade() { return Star(vWorld.xz / _stars.x); }";

// A star's triangle reaches beyond its square, where it adds nothing: there the pixels are another square's. Its
// corners hold its square, which the interpolation may move by a little.
constexpr std::string_view kOwnSquare = R"(
vec4 Shade() {
    vec2 at = vWorld.xz / _stars.x;
    vec4 light = Star(at);
    return floor(at) == floor(vUv + 0.5) ? light : vec4(0.0);
}
)";

const Shader& StarShader(std::string_view shade) {
    return Shader::FromSource(std::string(kStar) + std::string(shade));
}

/// A star's light at its middle, at most, where the pixels are `pixel` squares wide or a little less: with the
/// brightest twinkle, and faded as the shader fades it.
float MostLight(float pixel, float seed, float brightness, const Color& tint) {
    const float hue = seed >= kWarm ? 1.0f : std::max({tint.r, tint.g, tint.b});
    const float faded = std::clamp((kPixelMargin / pixel - kFadedOut) / (kFadedIn - kFadedOut), 0.0f, 1.0f);
    return faded * faded * (3 - 2 * faded) * brightness * (0.35f + seed * 1.4f) * hue;
}

struct Range {
    float min = kFarReach, max = -kFarReach;
    void Include(float value) {
        min = std::min(min, value);
        max = std::max(max, value);
    }
};

/// Where the view meets the plane y = height, as a box in x and z; empty when it does not.
std::pair<Range, Range> SeenOnPlane(const Viewpoint& view, float height) {
    const Mat4 toWorld = view.viewProjection.Inverse();
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        corners[i] = toWorld.ProjectPoint({i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
    }
    std::pair<Range, Range> seen;
    for (int a = 0; a < 8; ++a) {
        for (const int axis : {1, 2, 4}) {
            const int b = a | axis;
            if (b == a) continue;
            const float above = corners[a].y - height, below = corners[b].y - height;
            if (above * below > 0 || above == below) continue;
            const Vec3 point = Vec3::Lerp(corners[a], corners[b], above / (above - below));
            seen.first.Include(point.x);
            seen.second.Include(point.z);
        }
    }
    return seen;
}

/// The squares of a row, from `first` to before `end`, whose whole square may be in view: the others' quads, which lie
/// inside their squares, cannot be. A square more at each end, for rounding.
std::pair<float, float> SeenInRow(const Viewpoint& view, float row, float cell, float height, float first, float end) {
    const float half = cell / 2, middleZ = (row + 0.5f) * cell;
    for (const Vec4& plane : view.planes) {
        // The plane's value at the middle of a square, with the most that its corners add, is a·x + rest.
        const float rest =
            plane.y * height + plane.z * middleZ + plane.w + (std::abs(plane.x) + std::abs(plane.z)) * half;
        if (plane.x == 0) {
            if (rest < 0) return {first, first};
            continue;
        }
        // Where the middle of a square, (x + 0.5) cell, meets the plane.
        const float meets = -rest / (plane.x * cell) - 0.5f;
        if (!std::isfinite(meets)) continue;
        if (plane.x > 0) {
            first = std::max(first, std::floor(meets) - 1);
        } else {
            end = std::min(end, std::floor(meets) + 2);
        }
    }
    return {first, std::max(first, end)};
}

/// How far across the plane one pixel of the screen reaches at a point of it, in x, as `fwidth` gives it.
float PixelAcross(const Viewpoint& view, Vec3 point) {
    const auto along = [&](Vec3 side) {
        if (view.orthographic) return view.pixelSize * (side - view.forward * (side.y / view.forward.y));
        const Vec3 toPoint = point - view.position;
        const float depth = Vec3::Dot(toPoint, view.forward);
        const Vec3 direction = toPoint / depth;
        return depth * view.pixelSize * (side - direction * (side.y / direction.y));
    };
    return std::abs(along(view.right).x) + std::abs(along(view.up).x);
}

}  // namespace

REGISTER_COMPONENT(StarField);

StarField::StarField()
    : Drawable(Pattern::Solid, Blend::Additive), m_Material(StarShader(kOwnSquare), Blend::Additive) {
    m_Material.twoSided = true;
    m_Material.depthTest = false;
    m_Material.behind = true;
    m_Material.SetTexture("_scatter", PatternTexture(Pattern::Scatter));
}

StarField::~StarField() = default;

Bounds StarField::WorldBounds() const {
    const Vec3 centre = GetNode()->Position();
    return {{0, centre.y, 0}, {kFarReach, 0, kFarReach}};
}

Ref<Material> StarField::DefaultMaterial() const {
    return &m_Material;
}

void StarField::Submit(DrawQueue& queue) {
    const DrawPhases::Scope timed(DrawPhases::Phase::Stars);
    Material& material = *SharedMaterial();
    const auto set = [&](std::string_view name, Vec4 value) {
        if (material.GetVector(name) != value) material.SetVector(name, value);
    };
    set("_stars", {cell, pixels, brightness, 0});
    set("_tint", {tint.r, tint.g, tint.b, tint.a});
    set("_shift", {shift.x, shift.y, 0, 0});
    material.keep = keep;
    if (cell <= 0) return void(m_Drawn = 0);
    const Viewpoint& view = queue.View();
    const float height = GetNode()->Position().y;
    const Made made{view.viewProjection,           view.position, view.pixelSize, height,
                    {cell, pixels, brightness, 0}, tint,          shift};
    // A view that stands still draws the same triangles, which leaves a kept picture of the layers as it was.
    if (made != m_Made || !m_Buffers.at(m_MadeBuffer)) {
        thread_local std::vector<Vertex> corners;
        corners.clear();
        m_Drawn = MakeTriangles(view, height, corners);
        m_Made = made;
        m_MadeCorners = static_cast<int>(corners.size());
        if (corners.empty()) return;
        thread_local std::vector<uint32_t> indices;
        for (auto next = static_cast<uint32_t>(indices.size()); next < corners.size(); ++next) indices.push_back(next);
        // In turns, so as not to write into the triangles that the last frame may still be drawing.
        m_MadeBuffer = (m_MadeBuffer + 1) % m_Buffers.size();
        std::unique_ptr<gpu::Buffer>& buffer = m_Buffers.at(m_MadeBuffer);
        if (!buffer) buffer = std::make_unique<gpu::Buffer>();
        buffer->Upload(corners, std::span(indices).first(corners.size()));
    }
    if (m_MadeCorners > 0)
        queue.AddTriangles(*m_Buffers.at(m_MadeBuffer), 0, m_MadeCorners, material, Mat4::Identity(), Color::White());
}

int StarField::MakeTriangles(const Viewpoint& view, float height, std::vector<Vertex>& corners) const {
    auto [acrossX, acrossZ] = SeenOnPlane(view, height);
    if (acrossX.min > acrossX.max) return 0;
    // A pixel covers at least its depth times pixelSize of the plane, so squares whose depth passes this are narrower
    // than the width at which the layer has faded out; the depth is at least half the distance within the view.
    const float reach = 2 * cell / (kFadedOut * view.pixelSize);
    if (view.orthographic && reach <= 2) return 0;
    if (!view.orthographic) {
        acrossX = {std::max(acrossX.min, view.position.x - reach), std::min(acrossX.max, view.position.x + reach)};
        acrossZ = {std::max(acrossZ.min, view.position.z - reach), std::min(acrossZ.max, view.position.z + reach)};
        if (acrossX.min > acrossX.max || acrossZ.min > acrossZ.max) return 0;
    }
    const float firstX = std::floor(acrossX.min / cell), endX = std::floor(acrossX.max / cell) + 1;
    const float firstZ = std::floor(acrossZ.min / cell), endZ = std::floor(acrossZ.max / cell) + 1;
    if ((endX - firstX) * (endZ - firstZ) > kMostSquares) return 0;
    const int shiftX = math::RoundToInt(shift.x), shiftZ = math::RoundToInt(shift.y);
    int drawn = 0;
    for (float z = firstZ; z < endZ; ++z) {
        const auto [fromX, toX] = SeenInRow(view, z, cell, height, firstX, endX);
        for (float x = fromX; x < toX; ++x) {
            const Pixel dice = ScatterTexel(static_cast<int>(x) + shiftX, static_cast<int>(z) + shiftZ);
            const float seed = dice.r / 255.0f;
            if (seed > kHoldsStar) continue;
            const Vec2 centre = Vec2(x, z) + Vec2(0.2f, 0.2f) + Vec2(dice.g, dice.b) * (0.6f / 255);
            const Vec3 place{centre.x * cell, height, centre.y * cell};
            if (!view.orthographic && view.DepthOf(place) <= 0) continue;
            const float pixel = PixelAcross(view, place) / cell;
            if (!(pixel > 0) || pixel * kFadedOut >= kPixelMargin) continue;
            const float light = MostLight(pixel, seed, brightness, tint);
            if (light <= kLeastLight) continue;
            const float radius = std::max(kLeastRadius + kRadiusSpread * dice.a / 255, pixels * pixel * kPixelMargin);
            const float lit = radius * std::sqrt(std::log(light / kLeastLight) / kFalloff);
            // Only the pixels of its own square are drawn.
            const Vec2 low = Vec2::Max(centre - Vec2::One() * lit, {x, z}) * cell;
            const Vec2 high = Vec2::Min(centre + Vec2::One() * lit, {x + 1, z + 1}) * cell;
            if (!view.Sees(Bounds::MinMax({low.x, height, low.y}, {high.x, height, high.y}))) continue;
            for (const Vec2 around : kAround) {
                const Vec2 corner = (centre + around * lit) * cell;
                corners.push_back({{corner.x, height, corner.y}, Vec3::Up(), {x, z}});
            }
            ++drawn;
        }
    }
    return drawn;
}

const Shader& StarField::WholePlane() {
    return StarShader(kWholePlane);
}

}  // namespace engine
