#include "Figure.h"
#include "client/galaxy/territory/GalaxyGuildAreaGridPlane.h"
#include "client/galaxy/territory/GalaxyGuildAreaLogicGridList.h"
#include "support/CoreSession.h"

namespace {

constexpr uint16_t kSatellite = 20301;  // nine cells a side
constexpr int kSide = 9;

Shared<GuildBuildingObjInfo> Satellite(uint32_t serial, int column, int row) {
    GuildBuildingObjInfo info;
    info.DataId = kSatellite;
    info.GuildId = 1;
    info.Sn = serial;
    info.ScopeX = static_cast<int16_t>(column * kSide * 10);
    info.ScopeY = static_cast<int16_t>((row + 1) * kSide * 10);
    info.Flag = 2;
    return MakeShared<GuildBuildingObjInfo>(info);
}

}  // namespace

// One guild's territory of 500 satellites, 25 by 20, all one piece; a building joins at its edge and the piece is
// traced and drawn again. Leaving takes it away, untimed.
FIGURE(TerritoryRefresh, "territory.refresh_ms") {
    CoreSession session;
    session.Boot();
    GalaxyGuildAreaGridPlane& plane = GalaxyGuildAreaGridPlane::Instance();
    plane.ClearData();
    plane.AddGrid(-1, Satellite(1, 1, 1));
    GalaxyGuildAreaLogicGridList territory(-1, *plane.FindGrid(-1)->BuildingInfo(), false);
    for (int k = 1; k < 500; ++k) {
        const int64_t id = -1 - k;
        plane.AddGrid(id, Satellite(static_cast<uint32_t>(k + 1), 1 + k % 25, 1 + k / 25));
        territory.AddGrid(id);
    }
    territory.ProcessNodesWaitingQueue();
    constexpr int64_t kNewcomer = -9999;
    for (auto _ : state) {
        plane.AddGrid(kNewcomer, Satellite(1000, 26, 10));
        territory.AddGrid(kNewcomer);
        territory.ProcessNodesWaitingQueue();
        state.PauseTiming();
        territory.RemoveGrid(kNewcomer);
        state.ResumeTiming();
    }
    territory.Release();
    plane.ClearData();
}
