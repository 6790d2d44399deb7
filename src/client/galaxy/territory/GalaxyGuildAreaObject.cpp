/*
 * Turns a list of map points into a closed territory outline and dresses it for the current zoom.
 * The corners go to the base class for drawing; width, corner rounding and mask are then taken
 * from a table by zoom level. SetUp fills the masks that the table points to, so it has to run
 * before an outline is drawn.
 */
#include "client/galaxy/territory/GalaxyGuildAreaObject.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/territory/MapLineWidth.h"
#include "platform/base/Checked.h"
#include "platform/render/Material.h"
#include "platform/render/Pattern.h"
#include "platform/render/effects/Line.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(GalaxyGuildAreaObject);

namespace {

constexpr int LB_ADJESTAREASIZE = 2401;
constexpr float kDefaultWidth = 4;
constexpr float kCornerStep = 4.5f;

// The mask is a pointer to a member, so one constant table serves all outlines while each supplies
// its own texture.
struct ZoomLook {
    Ref<engine::Texture> GalaxyGuildAreaObject::* mask;
    int cornerVertices;
    float width;
};

constexpr ZoomLook kLooks[] = {
    {&GalaxyGuildAreaObject::lineMask01, 5, 2},
    {&GalaxyGuildAreaObject::lineMask02, 0, 4},
    {&GalaxyGuildAreaObject::lineMask03, 0, 4},
    {&GalaxyGuildAreaObject::lineMask04, 0, 4},
};

}  // namespace

void GalaxyGuildAreaObject::SetUp() {
    // Close up the edge is soft; further out a plain stroke reads better at its small size on screen.
    if (!lineMask01) lineMask01 = engine::PatternTexture(engine::Pattern::Stroke);
    for (Ref<engine::Texture>* mask : {&lineMask02, &lineMask03, &lineMask04}) {
        if (!*mask) *mask = engine::PatternTexture(engine::Pattern::Solid);
    }
    LineRendererObjectBase::SetUp();
    m_currentLineWidth = kDefaultWidth;
    m_adjustAreaSize = engine::ToInt(SysPluginData::GetModulusValue(LB_ADJESTAREASIZE));
    SetMask(lineMask01);
}

void GalaxyGuildAreaObject::SetMask(const Ref<engine::Texture>& mask) {
    // Without a line renderer or a texture the material keeps the mask it has.
    if (!m_lineRenderer || !mask) return;
    m_lineRenderer->OwnMaterial()->SetTexture("_mask", mask);
}

void GalaxyGuildAreaObject::DrawAreaByPointList(int mapID, const std::vector<GridPoint>& points, Color color) {
    std::vector<Vec2> corners;
    corners.reserve(points.size());
    for (const GridPoint point : points) corners.push_back({static_cast<float>(point.x), static_cast<float>(point.y)});
    DrawArea(mapID, corners, color);
    SetLineWidthByZoomLevel();
}

// Level 1 reads entry 0: width 2 and five corner vertices. Outside levels 1 to 4, or without a
// galaxy scene, the width falls back to 4 while the mask and corners stay as they were.
void GalaxyGuildAreaObject::SetLineWidthByZoomLevel() {
    m_currentLineWidth = kDefaultWidth;
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (galaxy && galaxy->GetCurrZoomLevel() >= 1 && galaxy->GetCurrZoomLevel() <= 4) {
        const ZoomLook& look = kLooks[galaxy->GetCurrZoomLevel() - 1];
        m_currentLineWidth = look.width;
        if (m_lineRenderer) m_lineRenderer->cornerVertices = look.cornerVertices;
        SetMask(this->*look.mask);
    }
    SetWidth(MapLineWidth(m_currentLineWidth));
}

void GalaxyGuildAreaObject::SetLineColor(Color color) {
    m_currentColor = color;
    SetColor(color);
}

void GalaxyGuildAreaObject::DrawGridArea(int mapID, GridPoint cell, int gridNum) {
    DrawGridAreaFromLeftUp(mapID, cell, gridNum, Color::White());
    // Set after the drawing, so that this square is one map unit wide at any zoom level.
    SetWidth(MapLineWidth(1));
}

// From (10, 20) toward (10, 50) this gives (10, 24.5). Two equal points count as sharing x and
// move up by 4.5.
Vec2 GalaxyGuildAreaObject::GetNewPointStep1(Vec2 point, Vec2 other) {
    if (point.x == other.x) return {point.x, other.y < point.y ? point.y - kCornerStep : point.y + kCornerStep};
    if (point.y == other.y) return {other.x < point.x ? point.x - kCornerStep : point.x + kCornerStep, point.y};
    return {};
}

// Runs from the previous side to the next. For P (0, 0), L (9, 0) and R (0, 9) it gives (4.5, 0),
// (2, 0.5), (1.5, 1.5), (0.5, 2) and (0, 4.5).
std::vector<Vec2> GalaxyGuildAreaObject::GenerateBagelPoint(Vec2 point, Vec2 previous, Vec2 next) {
    const Vec2 a = GetNewPointStep1(point, previous);
    const Vec2 b = GetNewPointStep1(point, next);
    const Vec2 c = (a + b + point) / 3.0f;
    const Vec2 d1 = (point + c + a) / 3.0f;
    const Vec2 d2 = (point + c + b) / 3.0f;
    return {a, d1, c, d2, b};
}
