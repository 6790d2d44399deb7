#pragma once

#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ObjectType.h"
#include "core_api/records/MapRecords.h"
#include "core_api/records/MarchRecords.h"

/// A march order, handed on as a `Shared` from the screen that picks the target to the one that sends the troop.
struct FreeGoInfo {
    ObjectType m_TargetObjectType = ObjectType::PLAYER_BASE;
    FreeGoState m_FreeGoState = FreeGoState::GO_HOME;
    /// 0 until a troop is chosen.
    uint8_t m_TroopID = 0;
    /// The target, if it moves; otherwise its cell is the next field.
    MarchObjectData m_TargetMarchObjData;
    UserMapInfo m_TargetMapInfo;
    int64_t m_TargetID = 0;
    int m_RallyID = 0;
    int m_ReinforceID = 0;
};
