/*
 * Draws a closed outline through map points with the line component on its own node. The square
 * methods work out four corners and hand them to DrawArea, which turns them into world positions
 * through the galaxy scene. Clear drops the line reference, and SetUp or a completed DrawArea gets
 * it again; SetColor and SetWidth need it to be there.
 */
#include "client/galaxy/marches/LineRendererObjectBase.h"

#include <algorithm>

#include "client/galaxy/GalaxyMain.h"
#include "platform/render/effects/Line.h"

namespace {

constexpr int kCellSize = 10;

}  // namespace

void LineRendererObjectBase::SetUp() {
    m_Parent = nullptr;
    m_previousBuildingPos = {};
    m_mapID = 0;
    m_gridSize = 0;
    m_guildID = 0;
    m_currentColor = Color::Red();
    m_lineRenderer = GetNode()->GetOrAddComponent<engine::Line>();
    m_lineRenderer->startColor = m_lineRenderer->endColor = Color::Blue();
    m_lineRenderer->SetWidth(4);
}

void LineRendererObjectBase::Clear() {
    m_Parent = nullptr;
    m_lineRenderer = nullptr;
}

void LineRendererObjectBase::OnRecovery() {
    Clear();
    OnRecoveryObject();
}

// A null parent is ignored; Clear is what removes one.
void LineRendererObjectBase::SetParent(Ref<Node> inParent) {
    if (inParent) m_Parent = inParent;
}

void LineRendererObjectBase::DrawGridArea(int mapID, GridPoint cell, int GridNum) {
    DrawGridFromCenter(mapID, cell, GridNum, Color::White());
}

void LineRendererObjectBase::DrawGridFromCenter(int mapID, GridPoint cell, int GridNum, Color color) {
    if (GridNum < 1) return;
    m_previousBuildingPos = cell;
    // The cell's point is its lowest corner, so the far sides get one cell more: 3 cells round
    // (100, 100) give half = 10 and run from 90 to 120 on both axes.
    const float half = static_cast<float>(GridNum / 2 * kCellSize);
    const float x = static_cast<float>(cell.x);
    const float y = static_cast<float>(cell.y);
    std::vector<Vec2> corners = {{x - half, y - half},
                                 {x - half, y + half + kCellSize},
                                 {x + half + kCellSize, y + half + kCellSize},
                                 {x + half + kCellSize, y - half}};
    DrawArea(mapID, corners, color);
}

void LineRendererObjectBase::DrawGridAreaFromLeftUp(int mapID, GridPoint cell, int GridNum, Color color) {
    if (GridNum < 1) return;
    const float size = static_cast<float>(GridNum * kCellSize);
    const float x = static_cast<float>(cell.x);
    const float y = static_cast<float>(cell.y);
    // The square extends towards higher x and lower y: 2 cells from (100, 100) cover x 100 to 120
    // and y 80 to 100.
    std::vector<Vec2> corners = {{x, y - size}, {x, y}, {x + size, y}, {x + size, y - size}};
    DrawArea(mapID, corners, color);
}

void LineRendererObjectBase::DrawArea(int mapID, std::vector<Vec2>& inPointList, Color color) {
    if (inPointList.size() < 2) return;
    // This happens before the scene is looked up, so the caller's list is reversed even when
    // nothing is drawn.
    std::ranges::reverse(inPointList);
    // Map points have a place only on the galaxy scene's maps.
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy) return;
    m_lineRenderer = GetNode()->GetOrAddComponent<engine::Line>();
    m_lineRenderer->startColor = m_lineRenderer->endColor = color;
    // The line keeps its points between drawings, so the last outline has to go before the new one
    // is added.
    m_lineRenderer->points.clear();
    for (const Vec2& point : inPointList) m_lineRenderer->points.push_back(galaxy->CoordToPos(mapID, point.x, point.y));
    m_lineRenderer->loop = true;
}

void LineRendererObjectBase::SetColor(Color color) {
    m_lineRenderer->startColor = m_lineRenderer->endColor = color;
}

void LineRendererObjectBase::SetWidth(float inWidth) {
    m_lineRenderer->SetWidth(inWidth);
}
