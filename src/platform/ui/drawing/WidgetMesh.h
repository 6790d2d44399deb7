#pragma once

#include <vector>

#include "platform/render/DrawList.h"

namespace ui {

/// The quads of one widget in its own space. Inherited alpha and grey are applied when they are drawn.
struct WidgetMesh {
    engine::Paint paint;
    std::vector<engine::Vertex2D> vertices;
    /// Whether each corner is moved to the nearest pixel, which keeps thin edges sharp.
    bool snapsCorners = true;
    /// Pixels to the unit: what it was built for, and what it was last drawn at.
    float builtScale = 0;
    float drawnScale = 0;
    int glyphGeneration = 0;

    void AddQuad(Rect place, Rect uv, engine::Pixel color = engine::kWhitePixel) {
        vertices.push_back({{place.x, place.y, 0}, uv.Min(), color, {}});
        vertices.push_back({{place.x, place.YMax(), 0}, {uv.x, uv.YMax()}, color, {}});
        vertices.push_back({{place.XMax(), place.YMax(), 0}, uv.Max(), color, {}});
        vertices.push_back({{place.XMax(), place.y, 0}, {uv.XMax(), uv.y}, color, {}});
    }
};

}  // namespace ui
