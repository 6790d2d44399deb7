#pragma once

#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "core_api/enums/ResourceType.h"
#include "support/CoreTest.h"

/// A new player on the map, among neighbours who keep still unless a test sends them out.
class GalaxyTest : public CoreTest {
protected:
    using Galaxy = SysPluginGalaxy;

    static constexpr int kAlly = 0;
    static constexpr int kRival = 1;

    void SetUp() override {
        CoreTest::SetUp();
        Offline("NeighbourLife", 0);
    }

    /// The cell that lies so many tiles from the player's base.
    static UserMapInfo Near(int dx, int dy) {
        const UserMapInfo home = *Galaxy::GetUserMapInfo();
        return {home.map_id, home.map_x + dx * SysPluginMap::GetMapScaleX(),
                home.map_y + dy * SysPluginMap::GetMapScaleY()};
    }

    static void LookAt(UserMapInfo cell, int level = 0) {
        Galaxy::ReqQueryObjInfo(cell.map_id, cell.map_x, cell.map_y, level);
        Step(2);
    }

    static Maybe<MarchObjectData> OwnMarch() {
        for (const Maybe<MarchObjectData>& march : Galaxy::GetMarchObjectDataList()) {
            if (march->obj_type == ObjectType::TROOP && march->owner_id == kUserId) return march;
        }
        return {};
    }

    /// Lets time pass, a second at a time, until the player's march is in that state; `IN_HOME` until it is gone.
    static void AwaitState(FreeGoState state) {
        for (int seconds = 0; OwnMarch().Or({}).free_go_state != state; ++seconds) {
            if (seconds > 2000) throw std::runtime_error("The march never reached state " + std::to_string(state));
            Skip(1);
        }
    }
};
