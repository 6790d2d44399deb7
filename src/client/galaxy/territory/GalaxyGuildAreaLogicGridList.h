#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "client/galaxy/GridPoint.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/base/Shared.h"

namespace engine {
class Node;
}

/// One guild's territory on the shown map: its grids, grouped into connected pieces, each outlined in the guild's
/// colour, or in grey where the piece is not connected. New grids wait in a queue until the territory manager files
/// them in a batch; nothing here runs per frame.
class GalaxyGuildAreaLogicGridList {
public:
    static constexpr std::string_view GUILD_AREA_LINE_OBJ_PATH = "Prefabs/NewGalaxy/GuildAreaLineObject";

    /// One outline and the pooled object that draws it, if the pool gave one.
    struct LineGroup {
        std::vector<GridPoint> m_Points;
        Ref<engine::Node> m_LineRenderer;
        Color m_color;
    };

    /// One connected piece of territory.
    class SingleList {
    public:
        SingleList(uint32_t guildID, Color color, bool debugMode)
            : m_Color(color), m_GuildID(guildID), m_DebugMode(debugMode) {}

        void MarkListDirty() { m_IsDirty = true; }
        bool ContainsGrid(int64_t id) const;
        /// Traces, draws and colours the piece again when it is dirty.
        void RefreshDataOnChanged();
        /// The points that outlines may begin at, in the order found.
        std::vector<GridPoint> GetAllValidPointToScan(bool outside) const;
        /// The outer starts and the inner starts, found in one look at each vertex.
        std::pair<std::vector<GridPoint>, std::vector<GridPoint>> AllStartPoints() const;
        void DrawArea();
        /// Colours the piece by the guild's colour index, and marks its star circles and gates connected or not.
        void CheckValidAndSetColor(int colorIndex);
        void ResetLineColor();
        void ResetLineWidthByZoomLevel();
        /// Gives every outline object back to the pool.
        void Release();

        std::vector<int64_t> m_grids;
        std::vector<LineGroup> m_OutsideLine;
        std::vector<LineGroup> m_InsideLine;
        Color m_Color;
        uint32_t m_GuildID = 0;
        bool m_IsDirty = false;
        bool m_DebugMode = false;
    };

    /// A guild's territory begins with its first grid, which is drawn at the next batch.
    GalaxyGuildAreaLogicGridList(int64_t firstGrid, const GuildBuildingObjInfo& info, bool debugMode);

    /// Queues a grid that the plane holds already.
    bool AddGrid(int64_t id);
    /// Files the queued grids into pieces, joining the pieces they connect, and redraws what changed.
    void ProcessNodesWaitingQueue();
    /// Takes the grid off the plane and out of its piece, which may fall apart; false when no piece held it.
    bool RemoveGrid(int64_t id);
    void ReGenerateOutline(int64_t id);
    bool ContainsGrid(int64_t id) const;
    std::vector<int64_t> GetAllGrids() const;
    /// The grids whose record says they are connected.
    std::vector<int64_t> GenerateValidGridList() const;
    void ResetOutlineColor(int colorIndex);
    void ResetLineWidthByZoomLevel();
    void Release();

    void CreateNewList(int64_t id);
    /// For each piece, how many of its grids the grid connects to; the connections are recorded on both sides.
    std::vector<int> CheckConnectionBetweenGridAndList(int64_t id);
    void MergeMultipleList(int64_t id, const std::vector<int>& counts);
    /// Numbers the grids of one piece by the connected group they fall into, in the piece's order.
    std::vector<std::pair<int64_t, int>> GenerateGridGroupMap(int& groups, size_t listIndex);

    /// A guild's main colour, by the low four bits of its colour index.
    static constexpr Color GenterateColorByIconID(uint32_t colorIndex) {
        constexpr std::array<uint32_t, 16> kColors{0xC20325, 0xA03D3D, 0xEE8034, 0xF9BC8C, 0xEDCB47, 0xF3DDA4,
                                                   0xB98B1B, 0xAEE930, 0x48981E, 0x00A79B, 0x2C82CD, 0x80CFF2,
                                                   0x191D99, 0x7E246E, 0x735ABA, 0xF6A1B5};
        return Color::Rgb(kColors[colorIndex & 15]);
    }
    /// The colour of the guild's small flag.
    static constexpr Color GenterateFlagColorByIconID(uint32_t colorIndex) {
        constexpr std::array<uint32_t, 16> kColors{0xFFAEB4, 0xDC9494, 0x923A00, 0xC85647, 0xCD6F00, 0xCD7C12,
                                                   0xF7E4B5, 0x3F5C00, 0x0B5E00, 0x004D47, 0x002E60, 0x016997,
                                                   0x9AB9FF, 0xCE93C4, 0xCAB8FE, 0xE92554};
        return Color::Rgb(kColors[colorIndex & 15]);
    }

    uint32_t m_GuildID = 0;
    std::vector<int64_t> m_GridsWaitingQueue;
    std::vector<SingleList> m_MainLists;
    Color m_Color = Color::Red();
    bool m_DebugMode = false;

private:
    void RefreshAll();
};
