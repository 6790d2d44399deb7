#pragma once

#include "client/galaxy/territory/GalaxyGuildAreaGridPlane.h"
#include "support/CoreTest.h"

/// A signed-in player and an empty territory plane, with squares of the two sizes that guild buildings hold.
class TerritoryTest : public CoreTest {
public:
    static constexpr uint16_t kGuildBase = 20201;  // 15 cells a side
    static constexpr uint16_t kSatellite = 20301;  // 9 cells a side

protected:
    void SetUp() override {
        CoreTest::SetUp();
        Plane().ClearData();
    }
    void TearDown() override { Plane().ClearData(); }

    static GalaxyGuildAreaGridPlane& Plane() { return GalaxyGuildAreaGridPlane::Instance(); }

    /// A holder whose square covers the columns from `left` and the rows below `top`, all in cells.
    static Shared<GuildBuildingObjInfo> Holder(uint16_t design, uint32_t guild, uint32_t serial, int left, int top,
                                               uint32_t flags = 2) {
        GuildBuildingObjInfo info;
        info.DataId = design;
        info.GuildId = guild;
        info.Sn = serial;
        info.ScopeX = static_cast<int16_t>(left * 10);
        info.ScopeY = static_cast<int16_t>(top * 10);
        info.Flag = flags;
        return MakeShared<GuildBuildingObjInfo>(info);
    }
};
