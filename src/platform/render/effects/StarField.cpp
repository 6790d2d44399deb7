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
/// The triangles are made for a view that moves this share of the smaller side of the plane that it sees, in x and z,
/// and kept while it moves only so far; each view draws only the rows of squares that it may see.
constexpr float kMarginShare = 0.05f, kMarginUsed = 0.9f;
/// How far the view's projection without its place may be apart, for the largest value of its own, for the triangles
/// to be kept.
constexpr float kTurnedApart = 1e-5f;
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

/// The two parts of how far across the plane one pixel of the screen reaches at a point of it, in x, as `fwidth`
/// gives it: one for each direction of the screen, seen from `eye`.
Vec2 PixelParts(const Viewpoint& view, Vec3 eye, Vec3 point) {
    const auto along = [&](Vec3 side) {
        if (view.orthographic) return view.pixelSize * (side - view.forward * (side.y / view.forward.y));
        const Vec3 toPoint = point - eye;
        const float depth = Vec3::Dot(toPoint, view.forward);
        const Vec3 direction = toPoint / depth;
        return depth * view.pixelSize * (side - direction * (side.y / direction.y));
    };
    return {along(view.right).x, along(view.up).x};
}

struct PixelRange {
    float least = 0, most = 0;
};

/// How far across the plane a pixel reaches at a point, at least and at most, from any eye that lies within `margin`
/// of the view's own in x and in z. Each part is linear in the eye's place along the plane, so its reach over that
/// square is its value with the sum of how far each step moves it.
PixelRange PixelAcross(const Viewpoint& view, Vec3 point, float margin) {
    const Vec2 here = PixelParts(view, view.position, point);
    if (margin == 0 || view.orthographic)
        return {std::abs(here.x) + std::abs(here.y), std::abs(here.x) + std::abs(here.y)};
    const Vec2 alongX = PixelParts(view, view.position + Vec3{margin, 0, 0}, point) - here;
    const Vec2 alongZ = PixelParts(view, view.position + Vec3{0, 0, margin}, point) - here;
    PixelRange range;
    for (int part = 0; part < 2; ++part) {
        const float value = std::abs(here[part]), spread = std::abs(alongX[part]) + std::abs(alongZ[part]);
        range.least += std::max(0.0f, value - spread);
        range.most += value + spread;
    }
    return range;
}

/// The view as far as any eye within `margin` of its own in x and in z sees: its planes moved out.
Viewpoint Widened(const Viewpoint& view, float margin) {
    Viewpoint wide = view;
    for (Vec4& plane : wide.planes) plane.w += (std::abs(plane.x) + std::abs(plane.z)) * margin;
    return wide;
}

float Largest(const Mat4& matrix) {
    float largest = 0;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) largest = std::max(largest, std::abs(matrix.At(row, column)));
    }
    return largest;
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
    const Made made{Turned(view),
                    Largest(view.viewProjection),
                    view.position.y,
                    view.pixelSize,
                    view.orthographic,
                    height,
                    {cell, pixels, brightness, 0},
                    tint,
                    shift};
    // A view that stands still draws the same triangles, which leaves a kept picture of the layers as it was; one
    // that moves along the plane keeps them while it stays within their margin.
    if (!m_Buffers.at(m_MadeBuffer) || !Holds(made, view.position)) {
        thread_local std::vector<Vertex> corners;
        corners.clear();
        m_Margin = MarginFor(view, height);
        MakeTriangles(view, height, corners);
        m_Made = made;
        m_MadeEye = view.position;
        ++m_Makings;
        if (corners.empty()) return void(m_Drawn = 0);
        thread_local std::vector<uint32_t> indices;
        for (auto next = static_cast<uint32_t>(indices.size()); next < corners.size(); ++next) indices.push_back(next);
        // In turns, so as not to write into the triangles that the last frame may still be drawing.
        m_MadeBuffer = (m_MadeBuffer + 1) % m_Buffers.size();
        std::unique_ptr<gpu::Buffer>& buffer = m_Buffers.at(m_MadeBuffer);
        if (!buffer) buffer = std::make_unique<gpu::Buffer>();
        buffer->Upload(corners, std::span(indices).first(corners.size()));
    }
    // Only the rows of squares that this view may see.
    const auto [first, end] = RowsSeen(view, height);
    m_Drawn = (end - first) / 3;
    if (end > first)
        queue.AddTriangles(*m_Buffers.at(m_MadeBuffer), first, end - first, material, Mat4::Identity(), Color::White());
}

Mat4 StarField::Turned(const Viewpoint& view) {
    return view.viewProjection * Mat4::TRS(view.position, Quat::Identity(), Vec3::One());
}

bool StarField::Holds(const Made& made, Vec3 eye) const {
    if (made.eyeHeight != m_Made.eyeHeight || made.pixelSize != m_Made.pixelSize ||
        made.orthographic != m_Made.orthographic || made.height != m_Made.height || made.settings != m_Made.settings ||
        made.tint != m_Made.tint || made.shift != m_Made.shift)
        return false;
    // The view's turn and projection: its first three columns do not depend on its place, and the last, worked out
    // without its place, only as rounding moves it, about as much as the largest value it was worked out from.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (made.turned.At(row, column) != m_Made.turned.At(row, column)) return false;
        }
        const float apart = std::abs(made.turned.At(row, 3) - m_Made.turned.At(row, 3));
        if (apart > kTurnedApart * std::max(made.placed, m_Made.placed)) return false;
    }
    const float room = m_Margin * kMarginUsed;
    return std::abs(eye.x - m_MadeEye.x) <= room && std::abs(eye.z - m_MadeEye.z) <= room;
}

float StarField::MarginFor(const Viewpoint& view, float height) const {
    const auto [acrossX, acrossZ] = SeenOnPlane(view, height);
    if (acrossX.min > acrossX.max) return 0;
    const float reach = 2 * cell / (kFadedOut * view.pixelSize);
    const float width = std::min(acrossX.max - acrossX.min, 2 * reach);
    const float depth = std::min(acrossZ.max - acrossZ.min, 2 * reach);
    return std::isfinite(width) && std::isfinite(depth) ? kMarginShare * std::min(width, depth) : 0;
}

std::pair<int, int> StarField::RowsSeen(const Viewpoint& view, float height) const {
    if (m_Rows.empty()) return {0, 0};
    const auto [acrossX, acrossZ] = SeenOnPlane(view, height);
    if (acrossX.min > acrossX.max) return {0, 0};
    const float firstZ = std::floor(acrossZ.min / cell) - 1, endZ = std::floor(acrossZ.max / cell) + 2;
    const auto from = std::ranges::lower_bound(m_Rows, firstZ, {}, &Row::z);
    const auto to = std::ranges::lower_bound(m_Rows, endZ, {}, &Row::z);
    const int first = from == m_Rows.end() ? m_MadeCorners : from->firstCorner;
    const int end = to == m_Rows.end() ? m_MadeCorners : to->firstCorner;
    return {first, end};
}

void StarField::MakeTriangles(const Viewpoint& view, float height, std::vector<Vertex>& corners) {
    m_Rows.clear();
    m_MadeCorners = 0;
    auto [acrossX, acrossZ] = SeenOnPlane(view, height);
    if (acrossX.min > acrossX.max) return;
    // A pixel covers at least its depth times pixelSize of the plane, so squares whose depth passes this are narrower
    // than the width at which the layer has faded out; the depth is at least half the distance within the view.
    const float reach = 2 * cell / (kFadedOut * view.pixelSize);
    if (view.orthographic && reach <= 2) return;
    if (!view.orthographic) {
        acrossX = {std::max(acrossX.min, view.position.x - reach), std::min(acrossX.max, view.position.x + reach)};
        acrossZ = {std::max(acrossZ.min, view.position.z - reach), std::min(acrossZ.max, view.position.z + reach)};
        if (acrossX.min > acrossX.max || acrossZ.min > acrossZ.max) return;
    }
    // What any eye within the margin would see.
    const float margin = m_Margin;
    acrossX = {acrossX.min - margin, acrossX.max + margin};
    acrossZ = {acrossZ.min - margin, acrossZ.max + margin};
    const Viewpoint wide = Widened(view, margin);
    const float depthSpread = (std::abs(view.forward.x) + std::abs(view.forward.z)) * margin;
    const float firstX = std::floor(acrossX.min / cell), endX = std::floor(acrossX.max / cell) + 1;
    const float firstZ = std::floor(acrossZ.min / cell), endZ = std::floor(acrossZ.max / cell) + 1;
    if ((endX - firstX) * (endZ - firstZ) > kMostSquares) return;
    const int shiftX = math::RoundToInt(shift.x), shiftZ = math::RoundToInt(shift.y);
    for (float z = firstZ; z < endZ; ++z) {
        m_Rows.push_back({z, static_cast<int>(corners.size())});
        const auto [fromX, toX] = SeenInRow(wide, z, cell, height, firstX, endX);
        for (float x = fromX; x < toX; ++x) {
            const Pixel dice = ScatterTexel(static_cast<int>(x) + shiftX, static_cast<int>(z) + shiftZ);
            const float seed = dice.r / 255.0f;
            if (seed > kHoldsStar) continue;
            const Vec2 centre = Vec2(x, z) + Vec2(0.2f, 0.2f) + Vec2(dice.g, dice.b) * (0.6f / 255);
            const Vec3 place{centre.x * cell, height, centre.y * cell};
            if (!view.orthographic && view.DepthOf(place) + depthSpread <= 0) continue;
            // Its light at the most and its size at the most that an eye within the margin gives it.
            const auto [least, most] = PixelAcross(view, place, margin);
            const float nearest = least / cell, farthest = most / cell;
            if (!(farthest > 0) || nearest * kFadedOut >= kPixelMargin) continue;
            const float light = MostLight(std::max(nearest, 1e-6f), seed, brightness, tint);
            if (light <= kLeastLight) continue;
            const float radius =
                std::max(kLeastRadius + kRadiusSpread * dice.a / 255, pixels * farthest * kPixelMargin);
            const float lit = radius * std::sqrt(std::log(light / kLeastLight) / kFalloff);
            // Only the pixels of its own square are drawn.
            const Vec2 low = Vec2::Max(centre - Vec2::One() * lit, {x, z}) * cell;
            const Vec2 high = Vec2::Min(centre + Vec2::One() * lit, {x + 1, z + 1}) * cell;
            if (!wide.Sees(Bounds::MinMax({low.x, height, low.y}, {high.x, height, high.y}))) continue;
            for (const Vec2 around : kAround) {
                const Vec2 corner = (centre + around * lit) * cell;
                corners.push_back({{corner.x, height, corner.y}, Vec3::Up(), {x, z}});
            }
        }
    }
    m_MadeCorners = static_cast<int>(corners.size());
}

const Shader& StarField::WholePlane() {
    return StarShader(kWholePlane);
}

}  // namespace engine
