#pragma once

#include "core_api/records/MapRecords.h"

// The map's rows, which come from the core or, through `Set`, from the client's own tables.

struct Designer_MapSettingData;
struct Designer_NewGroundSetData;
struct Designer_NewObjectArrayData;

/// A map.
struct MapSettingData : core_api::MapSettingData {
    /// Leaves the description as it is. Throws when a global point is neither empty nor a whole number.
    void Set(const Designer_MapSettingData& data);
};

/// Objects to scatter over an area.
struct NewObjectArrayData : core_api::NewObjectArrayData {
    void Set(const Designer_NewObjectArrayData& data);
};

/// A rectangle of ground: its look and what may stand on it.
struct NewGroundSetData : core_api::NewGroundSetData {
    void Set(const Designer_NewGroundSetData& data);
};
