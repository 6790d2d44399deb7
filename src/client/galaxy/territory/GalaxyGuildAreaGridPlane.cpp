/*
 * Keeps a plane of map cells, each holding the id of the territory grid that owns it, and a cache
 * of guild records. Filing a grid stamps its square onto the plane; a cell claimed by two guilds
 * gets a contest record, and its claimants go on a redraw list for the caller to collect. Removing
 * a grid wipes its square and stamps the overlapping grids again. Guild answers arrive through
 * callbacks, which store the record first and then raise an event.
 */
#include "client/galaxy/territory/GalaxyGuildAreaGridPlane.h"

#include <algorithm>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/guild/GuildManager.h"
#include "platform/base/Log.h"

namespace {

void AppendOnce(std::vector<int64_t>& list, int64_t id) {
    if (std::ranges::find(list, id) == list.end()) list.push_back(id);
}

/// The cells of a square of map units: [first, last) on each axis.
struct CellRange {
    int iBegin = 0, iEnd = 0, jBegin = 0, jEnd = 0;
};

// Bounds in map units become half-open cell ranges: 120 to 150 gives cells 12, 13 and 14. The
// range isn't clamped, so code that indexes the plane must clamp it first.
CellRange CellsOf(const GalaxyGuildAreaLogicGrid& grid) {
    const auto [left, right] = grid.BoundX();
    const auto [bottom, top] = grid.BoundY();
    constexpr int kSize = GalaxyGuildAreaGridPlane::GRID_REAL_SIZE;
    return {left / kSize, right / kSize, bottom / kSize, top / kSize};
}

}  // namespace

GalaxyGuildAreaGridPlane& GalaxyGuildAreaGridPlane::Instance() {
    static GalaxyGuildAreaGridPlane plane;
    return plane;
}

// The plane is a static member, sized once with 1200 x 1200 = 1,440,000 free cells; ClearData
// later zeroes it without giving the memory back.
GalaxyGuildAreaGridPlane::GalaxyGuildAreaGridPlane() {
    if (m_drawGridPlane.empty()) m_drawGridPlane.assign(static_cast<size_t>(INT_MAX_X) * INT_MAX_Y, 0);
}

void GalaxyGuildAreaGridPlane::SetUp() {
    GuildManager::RegisterOnRecvQueryGuildInfo02(&GalaxyGuildAreaGridPlane::OnRecvQueryGuildInfo_);
    GuildManager::Instance().OnRecvGuildMapInfoChangeEvent += &GalaxyGuildAreaGridPlane::OnRecvGuildMapInfoChange_;
}

void GalaxyGuildAreaGridPlane::Release() {
    GuildManager::UnRegisterOnRecvQueryGuildInfo02(&GalaxyGuildAreaGridPlane::OnRecvQueryGuildInfo_);
    GuildManager::Instance().OnRecvGuildMapInfoChangeEvent -= &GalaxyGuildAreaGridPlane::OnRecvGuildMapInfoChange_;
    ClearData();
}

void GalaxyGuildAreaGridPlane::ClearData() {
    m_Grids.clear();
    m_GridOvelapRecord.clear();
    m_GuildInfoMap.clear();
    m_GuildMapInfoMap.clear();
    m_GridsNeedToRegenerateLine.clear();
    std::ranges::fill(m_drawGridPlane, 0);
}

bool GalaxyGuildAreaGridPlane::AddGrid(int64_t id, Shared<GuildBuildingObjInfo> info) {
    if (ContainsGrid(id)) return false;
    m_Grids.emplace(id, GalaxyGuildAreaLogicGrid(id, std::move(info)));
    DrawGrid(id);
    return true;
}

GalaxyGuildAreaLogicGrid* GalaxyGuildAreaGridPlane::FindGrid(int64_t id) {
    const auto found = m_Grids.find(id);
    return found == m_Grids.end() ? nullptr : &found->second;
}

void GalaxyGuildAreaGridPlane::AddToRedrawList(int64_t id) {
    AppendOnce(m_GridsNeedToRegenerateLine, id);
}

// Stamps the square cell by cell: a free cell is taken, a held one goes to the smaller serial
// number, and on equal numbers the holder keeps it. Stamping a grid again changes nothing on cells
// it already holds. The grid must be filed first, since it is found by id.
void GalaxyGuildAreaGridPlane::DrawGrid(int64_t id) {
    const GalaxyGuildAreaLogicGrid* grid = FindGrid(id);
    if (!grid) return;
    const CellRange cells = CellsOf(*grid);
    for (int i = std::max(cells.iBegin, 0); i < std::min(cells.iEnd, m_GridPlaneWidth); ++i) {
        for (int j = std::max(cells.jBegin, 0); j < std::min(cells.jEnd, m_GridPlaneHeight); ++j) {
            int64_t& cell = Cell(i, j);
            if (cell == 0) {
                cell = id;
                continue;
            }
            const GalaxyGuildAreaLogicGrid* holder = FindGrid(cell);
            if (!holder) continue;
            if (holder->GuildID() != grid->GuildID()) {
                const auto record = m_GridOvelapRecord.find({i, j});
                if (record == m_GridOvelapRecord.end()) {
                    // Notes both claimants while `cell` still names the old holder; after the
                    // takeover below, that id would be lost.
                    m_GridOvelapRecord[{i, j}] = {id, cell};
                    AddToRedrawList(id);
                    AddToRedrawList(cell);
                } else if (std::ranges::find(record->second, id) == record->second.end()) {
                    // A further claimant concerns the earlier ones too: with {7, 5} on record, 9
                    // makes it {7, 5, 9} and all three go on the redraw list.
                    record->second.push_back(id);
                    for (const int64_t claimant : record->second) AddToRedrawList(claimant);
                }
            }
            if (grid->SerialNo() < holder->SerialNo()) cell = id;
        }
    }
}

std::vector<int64_t> GalaxyGuildAreaGridPlane::RemoveGridOverlapAndGetCoverdGrid(int64_t id) {
    std::vector<int64_t> covered;
    const GalaxyGuildAreaLogicGrid* grid = FindGrid(id);
    if (!grid) return covered;
    const CellRange cells = CellsOf(*grid);
    for (int i = cells.iBegin; i < cells.iEnd; ++i) {
        for (int j = cells.jBegin; j < cells.jEnd; ++j) {
            const auto record = m_GridOvelapRecord.find({i, j});
            if (record == m_GridOvelapRecord.end() || std::ranges::find(record->second, id) == record->second.end())
                continue;
            std::erase(record->second, id);
            for (const int64_t other : record->second) AppendOnce(covered, other);
            // One claimant is no contest: {7, 5} without 7 leaves {5}, so the record goes, while
            // {7, 5, 9} keeps {5, 9}.
            if (record->second.size() < 2) m_GridOvelapRecord.erase(record);
        }
    }
    return covered;
}

// Frees the whole square, including cells that other grids hold, so those grids must be stamped
// again afterwards, as RemoveGrid does.
void GalaxyGuildAreaGridPlane::CleanGridPlane(int64_t id) {
    const GalaxyGuildAreaLogicGrid* grid = FindGrid(id);
    if (!grid) return;
    const CellRange cells = CellsOf(*grid);
    for (int i = std::max(cells.iBegin, 0); i < std::min(cells.iEnd, m_GridPlaneWidth); ++i) {
        for (int j = std::max(cells.jBegin, 0); j < std::min(cells.jEnd, m_GridPlaneHeight); ++j) Cell(i, j) = 0;
    }
}

// Compares half-open ranges, so squares that only touch don't count: columns 10 to 13 and 13 to 16
// share no cell.
std::vector<int64_t> GalaxyGuildAreaGridPlane::OverlappingGrids(const GalaxyGuildAreaLogicGrid& grid) const {
    std::vector<int64_t> found;
    const CellRange mine = CellsOf(grid);
    for (const auto& [id, other] : m_Grids) {
        if (id == grid.Guid()) continue;
        const CellRange theirs = CellsOf(other);
        if (theirs.iBegin < mine.iEnd && mine.iBegin < theirs.iEnd && theirs.jBegin < mine.jEnd &&
            mine.jBegin < theirs.jEnd)
            found.push_back(id);
    }
    return found;
}

// Gathers the affected grids first, then wipes, restamps, announces and finally unfiles. The order
// matters: gathering needs the grid's bounds and guild, and CleanGridPlane can find the square
// only while the grid is still filed.
void GalaxyGuildAreaGridPlane::RemoveGrid(int64_t id, const std::vector<int64_t>& connections) {
    const GalaxyGuildAreaLogicGrid* grid = FindGrid(id);
    if (!grid) return;
    const std::vector<int64_t> covered = RemoveGridOverlapAndGetCoverdGrid(id);

    // A grid of this one's guild that lost a contest to it is in no contest record, and neither is one that lost to
    // a third grid. Every grid that shares a cell is stamped again, or clearing the square would hand those cells to
    // whoever is stamped next.
    std::vector<int64_t> redraw = covered;
    for (const int64_t other : connections) AppendOnce(redraw, other);
    const std::vector<int64_t> overlapping = OverlappingGrids(*grid);
    for (const int64_t other : overlapping) AppendOnce(redraw, other);
    std::erase(redraw, id);

    // Holds the grids whose outline may change: the contest claimants and the overlapping grids of
    // other guilds. A neighbour of the same guild is stamped again but, unless it shared a
    // contest, gets no event.
    std::vector<int64_t> outlined = covered;
    for (const int64_t other : overlapping) {
        const GalaxyGuildAreaLogicGrid* neighbour = FindGrid(other);
        if (neighbour && neighbour->GuildID() != grid->GuildID()) AppendOnce(outlined, other);
    }

    CleanGridPlane(id);
    for (const int64_t other : redraw) DrawGrid(other);
    // Raised after all the stamping, so listeners see the settled plane; the removed grid is still
    // filed while they run.
    for (const int64_t other : outlined) RedrawGridCompletedEvent(other);
    // Comes last because `grid` points into this map.
    m_Grids.erase(id);
}

// Clears one direction only; CheckConnectionBetweenTwoGrids writes the link on both grids, so
// undoing it takes a call for each.
bool GalaxyGuildAreaGridPlane::RemoveGridRelationInOtherGrid(int64_t sourceID, int64_t removeID) {
    GalaxyGuildAreaLogicGrid* source = FindGrid(sourceID);
    if (!source) return false;
    source->RemoveGrid(removeID);
    return true;
}

bool GalaxyGuildAreaGridPlane::CheckConnectionBetweenTwoGrids(int64_t first, int64_t second) {
    GalaxyGuildAreaLogicGrid* one = FindGrid(first);
    GalaxyGuildAreaLogicGrid* other = FindGrid(second);
    if (!one || !other) {
        engine::Log::Error("CheckConnection: Grid doesn't exists");
        return false;
    }
    if (!one->CheckConnection(*other)) return false;
    one->AddConnectionGrid(second);
    other->AddConnectionGrid(first);
    return true;
}

// An id stays listed even if its grid is removed before this call, so the taker must be ready for
// one that FindGrid no longer knows.
std::vector<int64_t> GalaxyGuildAreaGridPlane::GetGridsNeedToDrawLineAndClearList() {
    return std::exchange(m_GridsNeedToRegenerateLine, {});
}

// The square runs right and down from `corner`: (100, 200) with side 3 covers columns 10 to 12 and
// rows 19 down to 17. Those cells are tried first, then the ones along the four edges, here rows
// 20 and 16 and columns 9 and 13, without the diagonal corners. The first cell that reaches the
// centre ends the search.
bool GalaxyGuildAreaGridPlane::CheckSameGuildGridCoverdBySomeArea(GridPoint corner, int side,
                                                                  const std::vector<int64_t>& grids,
                                                                  GridPoint center) const {
    if (grids.empty() || side <= 0) return false;
    const int cx = corner.x / GRID_REAL_SIZE;
    const int cy = corner.y / GRID_REAL_SIZE;
    const auto isCandidate = [&](int i, int j) {
        if (!IsIndexValid(i, j)) return false;
        const int64_t value = CellValue(i, j);
        return value != 0 && std::ranges::find(grids, value) != grids.end();
    };
    const auto reaches = [&](int i, int j, bool xFirst) {
        return isCandidate(i, j) && CheckConnectToCenter({i, j}, center, grids, xFirst);
    };
    for (int i = cx; i < cx + side; ++i) {
        for (int j = cy - 1; j >= cy - side; --j) {
            if (reaches(i, j, true)) return true;
        }
    }
    for (int i = cx; i < cx + side; ++i) {
        if (reaches(i, cy, false) || reaches(i, cy - side - 1, false)) return true;
    }
    for (int j = cy - 1; j >= cy - side; --j) {
        if (reaches(cx - 1, j, true) || reaches(cx + side, j, true)) return true;
    }
    return false;
}

// Tries a single L-shaped route, not a search: from cell (10, 19) to goal (11, 18), x first steps
// through (11, 19), y first through (10, 18). Each cell stepped onto is tested, the goal included;
// the start is left to the caller.
bool GalaxyGuildAreaGridPlane::CheckConnectToCenter(GridPoint startCell, GridPoint target,
                                                    const std::vector<int64_t>& grids, bool xFirst) const {
    const GridPoint goal{target.x / GRID_REAL_SIZE, target.y / GRID_REAL_SIZE};
    GridPoint at = startCell;
    const auto passable = [&] {
        if (!IsIndexValid(at.x, at.y)) return false;
        const int64_t value = CellValue(at.x, at.y);
        return value == 0 || std::ranges::find(grids, value) != grids.end();
    };
    const auto walkX = [&] {
        while (at.x != goal.x) {
            at.x += at.x < goal.x ? 1 : -1;
            if (!passable()) return false;
        }
        return true;
    };
    const auto walkY = [&] {
        while (at.y != goal.y) {
            at.y += at.y < goal.y ? 1 : -1;
            if (!passable()) return false;
        }
        return true;
    };
    return xFirst ? walkX() && walkY() : walkY() && walkX();
}

int64_t GalaxyGuildAreaGridPlane::GetGridValueOnPlane(int x, int y) const {
    const int i = x / GRID_REAL_SIZE;
    const int j = y / GRID_REAL_SIZE;
    return IsIndexValid(i, j) ? CellValue(i, j) : -1;
}

bool GalaxyGuildAreaGridPlane::CheckIfPosInTerritory(int x, int y) {
    const int64_t value = Instance().GetGridValueOnPlane(x, y);
    return value != 0 && value != -1 && value != 1;
}

void GalaxyGuildAreaGridPlane::QueryGuildMapInfo(uint32_t guildID) {
    SysPluginMap::QueryGuildMapInfo(guildID, CoreCallback<&GalaxyGuildAreaGridPlane::OnRecvQueryGuildMapInfo>);
}

// The argument isn't used: the guild id comes from the received record, and an empty answer leaves
// the cache as it was. Storing precedes the event, so listeners can already look the record up.
void GalaxyGuildAreaGridPlane::OnRecvQueryGuildMapInfo(uint32_t) {
    const Maybe<GuildMapInfo> info = SysPluginMap::ReceiveGuildMapInfo();
    if (!info) return;
    GalaxyGuildAreaGridPlane& plane = Instance();
    plane.m_GuildMapInfoMap[info->GuildId] = *info;
    plane.OnRecvGuildMapInfoEvent(*info);
}

// The cast matches the one in GetGuildInfo, so ids above the int range are stored and found under
// the same key.
void GalaxyGuildAreaGridPlane::OnRecvQueryGuildInfo(const GuildInfo& guild) {
    m_GuildInfoMap[static_cast<int>(guild.guild_id)] = guild;
    OnRecvGuildInfoEvent(guild);
}

void GalaxyGuildAreaGridPlane::OnRecvGuildMapInfoChange(uint32_t guildID) {
    QueryGuildMapInfo(guildID);
}

Maybe<GuildInfo> GalaxyGuildAreaGridPlane::GetGuildInfo(uint32_t guildID) {
    const auto& cache = Instance().m_GuildInfoMap;
    const auto found = cache.find(static_cast<int>(guildID));
    if (found == cache.end()) return {};
    return found->second;
}

Maybe<GuildMapInfo> GalaxyGuildAreaGridPlane::GetGuildMapInfo(uint32_t guildID) const {
    const auto found = m_GuildMapInfoMap.find(guildID);
    if (found == m_GuildMapInfoMap.end()) return {};
    return found->second;
}

std::string GalaxyGuildAreaGridPlane::GetGuildName(int guildID) const {
    const Maybe<GuildInfo> guild = GetGuildInfo(static_cast<uint32_t>(guildID));
    return guild ? std::string(guild->name) : std::string();
}

std::vector<int> GalaxyGuildAreaGridPlane::GetCurrentGuildID() const {
    std::vector<int> ids;
    for (const auto& [id, guild] : m_GuildInfoMap) ids.push_back(id);
    return ids;
}

// Entry 4 is read, so at least five are needed; a shorter icon gives -1, the same as missing map
// info.
int GalaxyGuildAreaGridPlane::GetGuildIconValue(uint32_t guildID) {
    const Maybe<GuildMapInfo> info = Instance().GetGuildMapInfo(guildID);
    if (!info || info->Icon.size() <= 4) return -1;
    return info->Icon[4];
}
