#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/galaxy/territory/GalaxyGuildAreaLogicGrid.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Event.h"
#include "platform/base/Maybe.h"

/// Which guild holds which cell of the shown galaxy map. The map is a fixed plane of 1200 x 1200 cells of 10 map units;
/// every holder of territory is a grid that stamps its id into the cells of its square. Where squares of different
/// guilds overlap, the grid with the smaller serial number wins the cell, and the contest is recorded so that the
/// losers take the cells back, and are outlined again, when the winner goes.
///
/// The plane also traces the outlines of a set of grids' cells, keeps the latest guild info and map info of each guild,
/// and answers the territory lookups of the map's windows. One plane lives for the whole run; the territory manager
/// sets it up and releases it with the galaxy scene. No grid id may be 0, 1 or -1, which the lookups use as markers.
class GalaxyGuildAreaGridPlane {
public:
    static constexpr int GRID_REAL_SIZE = 10;
    static constexpr int INT_MAX_X = 1200;
    static constexpr int INT_MAX_Y = 1200;

    /// The four cells round a cell corner: above right, above left, below left, below right; 1 for a held cell.
    using CornerPattern = std::array<int, 4>;
    /// The grids whose cells count as held. Neighbouring cells mostly name the same grid, so it remembers its last
    /// answer; a free cell is never held.
    class GridIdSet {
    public:
        GridIdSet() = default;
        GridIdSet(std::initializer_list<int64_t> ids) : GridIdSet(ids.begin(), ids.end()) {}
        template <class Iterator>
        GridIdSet(Iterator first, Iterator last) : m_Ids(first, last) {
            Sort();
        }
        void insert(int64_t id) {
            m_Ids.push_back(id);
            Sort();
        }
        bool contains(int64_t id) const {
            if (id == 0) return false;
            if (id == m_Asked[0]) return m_Answers[0];
            if (id == m_Asked[1]) return m_Answers[1];
            m_Asked[1] = std::exchange(m_Asked[0], id);
            m_Answers[1] = std::exchange(m_Answers[0], std::ranges::binary_search(m_Ids, id));
            return m_Answers[0];
        }
        auto begin() const { return m_Ids.begin(); }
        auto end() const { return m_Ids.end(); }

    private:
        void Sort() {
            std::ranges::sort(m_Ids);
            m_Ids.erase(std::ranges::unique(m_Ids).begin(), m_Ids.end());
            m_Asked = {};
            m_Answers = {};
        }

        std::vector<int64_t> m_Ids;
        /// The last two answers, newest first; 0 is never asked.
        mutable std::array<int64_t, 2> m_Asked{};
        mutable std::array<bool, 2> m_Answers{};
    };

    enum class EScanDirection { None = 0, Right = 1, Left = 2, Up = 3, Down = 4 };

    static constexpr CornerPattern m_vTopLeftPoint{0, 0, 0, 1};
    static constexpr CornerPattern m_vTopRightPoint{0, 0, 1, 0};
    static constexpr CornerPattern m_vDownRightPoint{0, 1, 0, 0};
    static constexpr CornerPattern m_vDownLeftPoint{1, 0, 0, 0};
    static constexpr CornerPattern m_vInTopLeftPoint{1, 1, 1, 0};
    static constexpr CornerPattern m_vInTopRightPoint{1, 1, 0, 1};
    static constexpr CornerPattern m_vInDownRightPoint{1, 0, 1, 1};
    static constexpr CornerPattern m_vInDownLeftPoint{0, 1, 1, 1};
    static constexpr CornerPattern m_vRight_Right{0, 0, 1, 1};
    static constexpr CornerPattern m_vRight_Up{1, 0, 1, 1};
    static constexpr CornerPattern m_vRight_Down{0, 0, 1, 0};
    static constexpr CornerPattern m_vRight_Down_2{1, 0, 1, 0};
    static constexpr CornerPattern m_vDown_Down{0, 1, 1, 0};
    static constexpr CornerPattern m_vDown_Right{0, 1, 1, 1};
    static constexpr CornerPattern m_vDown_Left_2{0, 1, 0, 1};
    static constexpr CornerPattern m_vDown_Left{0, 1, 0, 0};
    static constexpr CornerPattern m_vLeft_Left{1, 1, 0, 0};
    static constexpr CornerPattern m_vLeft_Down{1, 1, 1, 0};
    static constexpr CornerPattern m_vLeft_Up_2{1, 0, 1, 0};
    static constexpr CornerPattern m_vLeft_Up{1, 0, 0, 0};
    static constexpr CornerPattern m_vUp_Up{1, 0, 0, 1};
    static constexpr CornerPattern m_vUp_Left{1, 1, 0, 1};
    static constexpr CornerPattern m_vUp_Right{0, 0, 0, 1};
    static constexpr CornerPattern m_vUp_Right_2{0, 1, 0, 1};

    static GalaxyGuildAreaGridPlane& Instance();

    /// Listens to the guild manager's guild info answers, a single slot that the guild list window also takes.
    void SetUp();
    void Release();
    /// Forgets every grid, contest and guild, and frees every cell.
    void ClearData();
    /// A change of map is handled by ClearData.
    void OnChangeMap() {}

    /// False when the id is filed already; otherwise files and stamps the grid.
    bool AddGrid(int64_t id, Shared<GuildBuildingObjInfo> info);
    void DrawGrid(int64_t id);
    /// Takes a grid off the plane. `connections` is the grid's own connection list as it stood before it was taken out
    /// of its neighbours' lists. Every grid whose square overlaps it is stamped again, so each cell falls to the
    /// claimant with the smallest serial number.
    void RemoveGrid(int64_t id, const std::vector<int64_t>& connections);
    /// Drops the grid from the contests of its square, and gives the other claimants.
    std::vector<int64_t> RemoveGridOverlapAndGetCoverdGrid(int64_t id);
    void CleanGridPlane(int64_t id);
    bool ContainsGrid(int64_t id) const { return m_Grids.contains(id); }
    GalaxyGuildAreaLogicGrid* FindGrid(int64_t id);
    bool RemoveGridRelationInOtherGrid(int64_t sourceID, int64_t removeID);
    /// Records the connection on both grids when there is one.
    bool CheckConnectionBetweenTwoGrids(int64_t first, int64_t second);
    /// The grids whose outline a contest changed since the last call.
    std::vector<int64_t> GetGridsNeedToDrawLineAndClearList();

    // The outline tracer. Vertices are cell corners; held cells stay on the tracer's right, so an outer outline runs
    // clockwise and a hole's counter-clockwise.

    CornerPattern ScanOnePlanePoint(GridPoint vertex, const GridIdSet& held) const;
    static EScanDirection CheckStartScanOutsideDirection(const CornerPattern& pattern);
    static EScanDirection CheckStartScanInsideDirection(const CornerPattern& pattern);
    static EScanDirection CheckChangeDirection(EScanDirection direction, const CornerPattern& pattern);
    static GridPoint GetNextPos(GridPoint vertex, EScanDirection direction);
    /// The corners of one outline in map units, in tracing order and ending at the start; empty when the start point's
    /// corner begins no outline.
    std::vector<GridPoint> GenerateOutlinePointListByPlane(GridPoint start, const GridIdSet& held, bool outside) const;
    /// The vertices of the grid's square that begin an outline, in map units.
    std::vector<GridPoint> GenerateStartScanePoint(int64_t id, const GridIdSet& held, bool outside) const;
    /// Both kinds of start at once, appended, for one look at each vertex.
    void GenerateStartScanePoints(int64_t id, const GridIdSet& held, std::vector<GridPoint>& outside,
                                  std::vector<GridPoint>& inside) const;

    /// Whether a square (top left corner and centre in map units, side in cells) reaches a cell of the listed grids
    /// from which a walk to the centre crosses no foreign cell.
    bool CheckSameGuildGridCoverdBySomeArea(GridPoint corner, int side, const std::vector<int64_t>& grids,
                                            GridPoint center) const;
    bool CheckConnectToCenter(GridPoint startCell, GridPoint target, const std::vector<int64_t>& grids,
                              bool xFirst) const;

    bool IsIndexValid(int i, int j) const { return i >= 0 && i < m_GridPlaneWidth && j >= 0 && j < m_GridPlaneHeight; }
    /// The cell's holder, 0 when free, -1 outside the plane.
    int64_t GetGridValueOnPlane(int x, int y) const;
    /// The point's cell is held by some grid. Reads the one plane.
    static bool CheckIfPosInTerritory(int x, int y);

    /// Sends a query every time; the answer fills the cache.
    void QueryGuildMapInfo(uint32_t guildID);
    bool CheckGuildQueryed(int guildID) const { return m_GuildInfoMap.contains(guildID); }
    bool CheckGuildMapInfoQueryed(uint32_t guildID) const { return m_GuildMapInfoMap.contains(guildID); }
    /// The cached guild info of the one plane.
    static Maybe<GuildInfo> GetGuildInfo(uint32_t guildID);
    Maybe<GuildMapInfo> GetGuildMapInfo(uint32_t guildID) const;
    std::string GetGuildName(int guildID) const;
    std::vector<int> GetCurrentGuildID() const;
    /// The guild's colour index, 0 to 255; -1 without map info. Reads the one plane.
    static int GetGuildIconValue(uint32_t guildID);

    Event<int64_t> RedrawGridCompletedEvent;
    Event<const GuildInfo&> OnRecvGuildInfoEvent;
    Event<const GuildMapInfo&> OnRecvGuildMapInfoEvent;

private:
    struct CellHash {
        size_t operator()(GridPoint cell) const { return std::hash<int64_t>()((int64_t{cell.x} << 32) ^ cell.y); }
    };

    GalaxyGuildAreaGridPlane();
    int64_t& Cell(int i, int j) { return m_drawGridPlane[static_cast<size_t>(i) * INT_MAX_Y + j]; }
    int64_t CellValue(int i, int j) const { return m_drawGridPlane[static_cast<size_t>(i) * INT_MAX_Y + j]; }
    /// Whether the cell is inside the plane and held by one of the set.
    int IsHeld(int i, int j, const GridIdSet& held) const;
    void AddToRedrawList(int64_t id);
    /// The filed grids other than this one whose squares share a cell with its square.
    std::vector<int64_t> OverlappingGrids(const GalaxyGuildAreaLogicGrid& grid) const;

    void OnRecvQueryGuildInfo(const GuildInfo& guild);
    void OnRecvGuildMapInfoChange(uint32_t guildID);
    static void OnRecvQueryGuildInfo_(const GuildInfo& guild) { Instance().OnRecvQueryGuildInfo(guild); }
    static void OnRecvGuildMapInfoChange_(uint32_t guildID) { Instance().OnRecvGuildMapInfoChange(guildID); }
    static void OnRecvQueryGuildMapInfo(uint32_t guildID);

    /// Indexed [i, j]: 0 for a free cell, else the id of the grid holding it. 11.5 MB, allocated once.
    static inline std::vector<int64_t> m_drawGridPlane;

    int m_GridPlaneWidth = INT_MAX_X;
    int m_GridPlaneHeight = INT_MAX_Y;
    std::map<int64_t, GalaxyGuildAreaLogicGrid> m_Grids;
    /// Only cells that at least two guilds claim.
    std::unordered_map<GridPoint, std::vector<int64_t>, CellHash> m_GridOvelapRecord;
    std::vector<int64_t> m_GridsNeedToRegenerateLine;
    std::map<int, GuildInfo> m_GuildInfoMap;
    std::map<uint32_t, GuildMapInfo> m_GuildMapInfoMap;
};
