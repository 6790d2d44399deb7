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
struct NewGroundSetData {
    void Set(const Designer_NewGroundSetData& data);

    int m_ID = 0;
    int m_Group = 0;
    int m_PointX1 = 0;
    int m_PointY1 = 0;
    int m_PointX2 = 0;
    int m_PointY2 = 0;
    std::string m_PrefabName;
    float m_ScaleX = 0;
    float m_ScaleY = 0;
    float m_ScaleZ = 0;
    float m_PrefabRotation = 0;
    int m_AreaType = 0;
    int m_Area = 0;
    int m_Resourcedensity = 0;
    int m_Barrier = 0;
    int m_AllowType1 = 0;
    int m_AllowType2 = 0;
    int m_AllowType3 = 0;
    int m_AllowType4 = 0;
    int m_AllowType5 = 0;
};
