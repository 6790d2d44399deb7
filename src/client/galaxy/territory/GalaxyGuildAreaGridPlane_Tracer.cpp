/*
 * Traces the borders of a set of held grids on the cell plane as closed lists of corner points in
 * map units. GenerateStartScanePoints finds vertices where a walk may begin, and
 * GenerateOutlinePointListByPlane walks from one of them, one cell edge at a time. At each vertex
 * the four cells around it form a pattern, and a table turns that pattern and the current
 * direction into the next direction. Outer borders and holes differ only in their start table; the
 * walk is shared.
 */
#include "client/galaxy/territory/GalaxyGuildAreaGridPlane.h"

#include <algorithm>

using EScanDirection = GalaxyGuildAreaGridPlane::EScanDirection;
using CornerPattern = GalaxyGuildAreaGridPlane::CornerPattern;

namespace {

struct Step {
    CornerPattern pattern;
    EScanDirection direction;
};

using G = GalaxyGuildAreaGridPlane;

// The last two patterns also stand in the moving tables: m_vLeft_Up_2 starts a walk Down here but
// turns a walk that arrives going Left to Up. A pattern alone therefore does not fix the
// direction.
constexpr std::array kOutsideStarts{
    Step{G::m_vTopLeftPoint, EScanDirection::Right},  Step{G::m_vTopRightPoint, EScanDirection::Down},
    Step{G::m_vDownRightPoint, EScanDirection::Left}, Step{G::m_vDownLeftPoint, EScanDirection::Up},
    Step{G::m_vLeft_Up_2, EScanDirection::Down},      Step{G::m_vUp_Right_2, EScanDirection::Right},
};

constexpr std::array kInsideStarts{
    Step{G::m_vInTopLeftPoint, EScanDirection::Down},
    Step{G::m_vInTopRightPoint, EScanDirection::Left},
    Step{G::m_vInDownRightPoint, EScanDirection::Up},
    Step{G::m_vInDownLeftPoint, EScanDirection::Right},
};

constexpr std::array kMovingRight{
    Step{G::m_vRight_Right, EScanDirection::Right},
    Step{G::m_vRight_Up, EScanDirection::Up},
    Step{G::m_vRight_Down, EScanDirection::Down},
    Step{G::m_vRight_Down_2, EScanDirection::Down},
};

constexpr std::array kMovingDown{
    Step{G::m_vDown_Down, EScanDirection::Down},
    Step{G::m_vDown_Right, EScanDirection::Right},
    Step{G::m_vDown_Left_2, EScanDirection::Left},
    Step{G::m_vDown_Left, EScanDirection::Left},
};

constexpr std::array kMovingLeft{
    Step{G::m_vLeft_Left, EScanDirection::Left},
    Step{G::m_vLeft_Down, EScanDirection::Down},
    Step{G::m_vLeft_Up_2, EScanDirection::Up},
    Step{G::m_vLeft_Up, EScanDirection::Up},
};

constexpr std::array kMovingUp{
    Step{G::m_vUp_Up, EScanDirection::Up},
    Step{G::m_vUp_Left, EScanDirection::Left},
    Step{G::m_vUp_Right, EScanDirection::Right},
    Step{G::m_vUp_Right_2, EScanDirection::Right},
};

// The first equal pattern wins. None means "no start here" for the start tables and "the border is
// lost" during a walk.
template <size_t N>
EScanDirection Match(const std::array<Step, N>& steps, const CornerPattern& pattern) {
    for (const Step& step : steps) {
        if (step.pattern == pattern) return step.direction;
    }
    return EScanDirection::None;
}

/// An outline has no more corners than the plane has vertices; a walk longer than that cannot close.
constexpr long kLongestWalk = 4L * (G::INT_MAX_X + 1) * (G::INT_MAX_Y + 1);

}  // namespace

// The index is tested before the cell is read. Cells off the plane count as not held, so territory
// at the plane's edge still gets a border there.
int GalaxyGuildAreaGridPlane::IsHeld(int i, int j, const GridIdSet& held) const {
    return IsIndexValid(i, j) && held.contains(CellValue(i, j)) ? 1 : 0;
}

// Reads the cells counterclockwise from the upper right, the order the patterns are compared in.
// Vertex (5,7) reads cells (5,7), (4,7), (4,6) and (5,6); if only (5,6) is held the result is
// {0,0,0,1}, the top left corner of that cell.
CornerPattern GalaxyGuildAreaGridPlane::ScanOnePlanePoint(GridPoint vertex, const GridIdSet& held) const {
    const int x = vertex.x;
    const int y = vertex.y;
    return {IsHeld(x, y, held), IsHeld(x - 1, y, held), IsHeld(x - 1, y - 1, held), IsHeld(x, y - 1, held)};
}

EScanDirection GalaxyGuildAreaGridPlane::CheckStartScanOutsideDirection(const CornerPattern& pattern) {
    return Match(kOutsideStarts, pattern);
}

EScanDirection GalaxyGuildAreaGridPlane::CheckStartScanInsideDirection(const CornerPattern& pattern) {
    return Match(kInsideStarts, pattern);
}

EScanDirection GalaxyGuildAreaGridPlane::CheckChangeDirection(EScanDirection direction, const CornerPattern& pattern) {
    switch (direction) {
        case EScanDirection::Right: return Match(kMovingRight, pattern);
        case EScanDirection::Down: return Match(kMovingDown, pattern);
        case EScanDirection::Left: return Match(kMovingLeft, pattern);
        case EScanDirection::Up: return Match(kMovingUp, pattern);
        case EScanDirection::None: break;
    }
    return EScanDirection::None;
}

// Counts in vertices, not map units, and Up raises y. The walk leaves before it could pass None.
GridPoint GalaxyGuildAreaGridPlane::GetNextPos(GridPoint vertex, EScanDirection direction) {
    switch (direction) {
        case EScanDirection::Right: return {vertex.x + 1, vertex.y};
        case EScanDirection::Left: return {vertex.x - 1, vertex.y};
        case EScanDirection::Up: return {vertex.x, vertex.y + 1};
        case EScanDirection::Down: return {vertex.x, vertex.y - 1};
        case EScanDirection::None: break;
    }
    return {};
}

std::vector<GridPoint> GalaxyGuildAreaGridPlane::GenerateOutlinePointListByPlane(GridPoint start, const GridIdSet& held,
                                                                                 bool outside) const {
    const GridPoint first{start.x / GRID_REAL_SIZE, start.y / GRID_REAL_SIZE};
    const CornerPattern pattern = ScanOnePlanePoint(first, held);
    EScanDirection direction =
        outside ? CheckStartScanOutsideDirection(pattern) : CheckStartScanInsideDirection(pattern);
    std::vector<GridPoint> corners;
    if (direction == EScanDirection::None) return corners;
    const EScanDirection leaving = direction;
    GridPoint at = first;
    for (long steps = 0; steps < kLongestWalk; ++steps) {
        at = GetNextPos(at, direction);
        const EScanDirection next = CheckChangeDirection(direction, ScanOnePlanePoint(at, held));
        // A broken walk gives up the corners found so far, so callers get a closed outline or an
        // empty list.
        if (next == EScanDirection::None) return {};
        // Only turns are stored, so a straight edge adds just its ends. The start is stored last,
        // when the walk comes back to it and turns.
        if (next != direction) {
            corners.push_back({at.x * GRID_REAL_SIZE, at.y * GRID_REAL_SIZE});
            direction = next;
        }
        // Where an outline touches itself at a corner it passes the start twice; only the second return closes it.
        if (at == first && direction == leaving) return corners;
    }
    return {};
}

std::vector<GridPoint> GalaxyGuildAreaGridPlane::GenerateStartScanePoint(int64_t id, const GridIdSet& held,
                                                                         bool outside) const {
    std::vector<GridPoint> outer, inner;
    GenerateStartScanePoints(id, held, outer, inner);
    return outside ? outer : inner;
}

// Appends to both lists without clearing them, and an unknown id adds nothing. Neighbouring
// squares share vertices, so calls for several ids can give the same point twice; AllStartPoints
// filters these.
void GalaxyGuildAreaGridPlane::GenerateStartScanePoints(int64_t id, const GridIdSet& held,
                                                        std::vector<GridPoint>& outside,
                                                        std::vector<GridPoint>& inside) const {
    const auto found = m_Grids.find(id);
    if (found == m_Grids.end()) return;
    const auto [left, right] = found->second.BoundX();
    const auto [bottom, top] = found->second.BoundY();
    // Both ends are included because vertices are scanned, not cells: a square three cells wide
    // has four vertices across.
    for (int x = left / GRID_REAL_SIZE; x <= right / GRID_REAL_SIZE; ++x) {
        for (int y = bottom / GRID_REAL_SIZE; y <= top / GRID_REAL_SIZE; ++y) {
            // Inside one holder's cells, or in open space, a corner begins nothing; most vertices are such.
            if (IsIndexValid(x, y) && IsIndexValid(x - 1, y - 1)) {
                // Four equal values mean all four cells are held or none is. Vertices on the
                // plane's rim skip this shortcut and go through the bounds check in IsHeld.
                const int64_t value = CellValue(x, y);
                if (CellValue(x - 1, y) == value && CellValue(x - 1, y - 1) == value && CellValue(x, y - 1) == value)
                    continue;
            }
            const CornerPattern pattern = ScanOnePlanePoint({x, y}, held);
            const GridPoint point{x * GRID_REAL_SIZE, y * GRID_REAL_SIZE};
            if (CheckStartScanOutsideDirection(pattern) != EScanDirection::None) outside.push_back(point);
            if (CheckStartScanInsideDirection(pattern) != EScanDirection::None) inside.push_back(point);
        }
    }
}
