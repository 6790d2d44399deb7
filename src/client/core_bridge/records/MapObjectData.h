#pragma once

#include "core_api/enums/ObjectType.h"
#include "core_api/records/MapRecords.h"

/// An object that stays on its cell.
struct MapObjectData : core_api::MapObjectData {
    MapObjectData() = default;
    explicit MapObjectData(const core_api::MapObjectData& object) : core_api::MapObjectData(object) {}

    /// The seconds that a monster has left, counted down from when `value` was first seen as it is now.
    void GetMonsterTime(int& time) const;
    /// The same, and its health in hundredths of a percent.
    void GetMonsterValue(int& time, int& hp) const;

private:
    mutable int m_SeenValue = 0;
    mutable int m_SeenAt = 0;
};
