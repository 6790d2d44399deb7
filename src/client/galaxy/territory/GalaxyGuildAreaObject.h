#pragma once

#include <vector>

#include "client/galaxy/marches/LineRendererObjectBase.h"
#include "platform/render/Texture.h"

/// One pooled outline of a piece of guild territory, drawn closed through its corners. Its width and mask follow the
/// galaxy's zoom: thin with rounded corners close up, plain further out.
class GalaxyGuildAreaObject : public LineRendererObjectBase {
public:
    void SetUp() override;
    void DrawAreaByPointList(int mapID, const std::vector<GridPoint>& points, Color color);
    void SetLineWidthByZoomLevel();
    void SetLineColor(Color color);
    /// A white square of `gridNum` cells from its top left corner, one unit wide.
    void DrawGridArea(int mapID, GridPoint cell, int gridNum) override;

    /// Five points that round the corner P between its neighbours L and R.
    static std::vector<Vec2> GenerateBagelPoint(Vec2 point, Vec2 previous, Vec2 next);
    /// P moved 4.5 map units toward O along the side they share; (0, 0) when they share none.
    static Vec2 GetNewPointStep1(Vec2 point, Vec2 other);

    float CurrentLineWidth() const { return m_currentLineWidth; }
    Color CurrentColor() const { return m_currentColor; }

    /// The line's mask at zoom levels 1 to 4; the fifth is spare.
    Ref<engine::Texture> lineMask01, lineMask02, lineMask03, lineMask04, lineMask05;

private:
    void SetMask(const Ref<engine::Texture>& mask);

    float m_currentLineWidth = 0;

    FIELDS(lineMask01, lineMask02, lineMask03, lineMask04, lineMask05);
};
