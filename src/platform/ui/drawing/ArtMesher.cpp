/*
 * Art is fitted into the area, and then each axis is cut into strips on its own: one for plain
 * art, three for bordered art, many for tiles. The strips are mirrored and trimmed to what shows,
 * and every row crossed with every column gives one quad. Round fills skip the strips and become a
 * fan of triangles.
 */
#include "platform/ui/drawing/ArtMesher.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr float kMostTilesAlong = 128;

/// A stretch of one axis and the texture coordinates at its ends.
struct Strip {
    float from = 0, to = 0;
    float uvFrom = 0, uvTo = 0;

    // Needs from and to to differ; Trim drops empty strips before it calls this.
    float UvAt(float place) const { return std::lerp(uvFrom, uvTo, (place - from) / (to - from)); }
};

using Strips = std::vector<Strip>;

// Borders keep their size while the middle stretches: art 30 long with borders of 10, drawn 100
// long, is cut at 10 and 90 but at one and two thirds of the texture. Drawn only 10 long, squeeze
// is 0.5, so the borders shrink to 5 each and the middle is empty.
void Slice(const Strip& whole, float artLength, float near, float far, Strips& strips) {
    const float uvPerUnit = (whole.uvTo - whole.uvFrom) / artLength;
    const float squeeze = std::min(1.0f, (whole.to - whole.from) / std::max(near + far, 1e-3f));
    const Strip middle{whole.from + near * squeeze, whole.to - far * squeeze, whole.uvFrom + near * uvPerUnit,
                       whole.uvTo - far * uvPerUnit};
    strips = {
        {whole.from, middle.from, whole.uvFrom, middle.uvFrom}, middle, {middle.to, whole.to, middle.uvTo, whole.uvTo}};
}

void Tile(const Strip& whole, float artLength, Strips& strips) {
    const float length = whole.to - whole.from;
    // Art that is tiny beside the place gets longer tiles instead of more of them, which bounds
    // the vertex count.
    const float step = std::max(artLength, length / kMostTilesAlong);
    strips.clear();
    for (int i = 0; static_cast<float>(i) * step < length; ++i) {
        const float from = whole.from + static_cast<float>(i) * step;
        // The last tile may overshoot: art 100 long in a length of 250 ends at 300, and Trim cuts
        // it to half a tile.
        strips.push_back({from, from + step, whole.uvFrom, whole.uvTo});
    }
}

void Mirror(float from, float to, Strips& strips) {
    // Both pairs of ends swap, so from stays below to, as Trim expects, while the texture runs
    // backwards.
    for (Strip& strip : strips) strip = {from + to - strip.to, from + to - strip.from, strip.uvTo, strip.uvFrom};
}

void Trim(float from, float to, Strips& strips) {
    std::erase_if(strips, [&](const Strip& strip) { return std::min(strip.to, to) <= std::max(strip.from, from); });
    for (Strip& strip : strips) {
        const float start = std::max(strip.from, from);
        const float end = std::min(strip.to, to);
        // The texture is cut along with the strip, so a trimmed piece is cropped and not squeezed.
        strip = {start, end, strip.UvAt(start), strip.UvAt(end)};
    }
}

Rect Fitted(Rect area, Vec2 artSize, Fit fit) {
    if (fit == Fit::Stretch) return area;
    const Vec2 scale = area.Size() / artSize;
    // Art of 100 by 50 in an area of 200 by 200 has scales 2 and 4: Contain gives 200 by 100, the
    // larger scale 400 by 200, whose overhang MeshArt cuts off.
    const Vec2 size = artSize * (fit == Fit::Contain ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y));
    return {area.Center() - size / 2, size};
}

Rect FilledPart(Rect area, FillDirection direction, float amount) {
    const Vec2 part = area.Size() * amount;
    switch (direction) {
        case FillDirection::Right: return {area.x, area.y, part.x, area.height};
        case FillDirection::Left: return {area.XMax() - part.x, area.y, part.x, area.height};
        case FillDirection::Up: return {area.x, area.y, area.width, part.y};
        case FillDirection::Down: return {area.x, area.YMax() - part.y, area.width, part.y};
        default: return area;
    }
}

bool IsFlipped(Flip flip, int axis) {
    return flip == Flip::Both || flip == (axis == 0 ? Flip::Horizontal : Flip::Vertical);
}

void StripsAlong(int axis, const ArtRegion& art, const ArtStyle& style, Rect place, Rect shown, Strips& strips) {
    const Strip whole{place.Min()[axis], place.Max()[axis], art.uv.Min()[axis], art.uv.Max()[axis]};
    if (style.type == ArtType::Tiled) {
        Tile(whole, art.size[axis], strips);
    } else if (style.type != ArtType::Plain && art.border.Total()[axis] > 0) {
        Slice(whole, art.size[axis], art.border.Min()[axis], art.border.Max()[axis], strips);
    } else {
        strips = {whole};
    }
    // Mirroring spans the whole place and comes before trimming; the other way round, a partial
    // fill would move to the opposite side.
    if (IsFlipped(style.flip, axis)) Mirror(whole.from, whole.to, strips);
    Trim(shown.Min()[axis], shown.Max()[axis], strips);
}

/// A fan of up to eight triangles, each stored as a quad with a doubled corner.
void MeshPie(const ArtRegion& art, const ArtStyle& style, Rect place, WidgetMesh& mesh) {
    constexpr int kSlices = 8;
    const float turn = (style.fillDirection == FillDirection::Clockwise ? 2 : -2) * engine::math::kPi;
    const Vec2 flip{IsFlipped(style.flip, 0) ? -1.0f : 1.0f, IsFlipped(style.flip, 1) ? -1.0f : 1.0f};
    const auto vertexAt = [&](Vec2 fromMiddle) {
        return engine::Vertex2D{Vec3(place.Center() + fromMiddle * place.Size()),
                                art.uv.Center() + fromMiddle * flip * art.uv.Size(),
                                engine::kWhitePixel,
                                {}};
    };
    const auto rimAt = [&](float fraction) {
        const Vec2 direction{std::sin(fraction * turn), std::cos(fraction * turn)};
        // Dividing by the larger component pushes the point from a circle out to the edge of the
        // rectangle: an eighth of a clockwise turn lands on (0.5, 0.5), a corner. With eight
        // slices, each corner falls on a joint, so the outline stays straight.
        return vertexAt(direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    for (int slice = 0; static_cast<float>(slice) < style.fillAmount * kSlices; ++slice) {
        // A fill of 0.3 takes three slices, the last ending at 0.3 instead of 0.375.
        const engine::Vertex2D end = rimAt(std::min(style.fillAmount, static_cast<float>(slice + 1) / kSlices));
        mesh.vertices.insert(mesh.vertices.end(), {vertexAt({}), rimAt(static_cast<float>(slice) / kSlices), end, end});
    }
}

}  // namespace

void MeshArt(const ArtRegion& art, const ArtStyle& style, Rect area, WidgetMesh& mesh) {
    // Also keeps the divisions by art size further down from meeting zero.
    if (area.width <= 0 || area.height <= 0 || art.size.x <= 0 || art.size.y <= 0) return;
    const Rect place = Fitted(area, art.size, style.fit);
    Rect shown = place.Intersection(area);
    if (style.type == ArtType::Filled) {
        if (style.fillDirection >= FillDirection::Clockwise) return MeshPie(art, style, shown, mesh);
        shown = FilledPart(shown, style.fillDirection, style.fillAmount);
    }

    // Kept between calls to reuse their memory, so calls must not overlap on several threads.
    static Strips columns, rows;
    StripsAlong(0, art, style, place, shown, columns);
    StripsAlong(1, art, style, place, shown, rows);
    mesh.vertices.reserve(mesh.vertices.size() + 4 * columns.size() * rows.size());
    for (const Strip& row : rows) {
        for (const Strip& column : columns) {
            mesh.AddQuad(Rect::MinMax({column.from, row.from}, {column.to, row.to}),
                         Rect::MinMax({column.uvFrom, row.uvFrom}, {column.uvTo, row.uvTo}));
        }
    }
}

}  // namespace ui
