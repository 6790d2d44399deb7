#pragma once

#include "client/core_bridge/records/MapObjectData.h"
#include "platform/base/Maybe.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Shared.h"

/// A star circle or a gate: where the tables put it, and what the galaxy scene last knew of it.
struct StellarBuilding {
    int64_t ObjID = 0;
    int MapID = 0;
    int MapX = 0;
    int MapY = 0;
    Maybe<ObjectData> ObjData;
    float OccupyTimer = -1;  ///< Seconds until it is occupied; -1 while nobody is occupying it.
    float TempPrevOccupyRealtime = 0;
    Maybe<::MapObjectData> MapObjectData;
    Maybe<StellarInfo> ServerStellarInfo;
};

/// The stellar objects of one map, by key.
using StellarBuildings = OrderedMap<int64_t, Shared<StellarBuilding>>;
