#pragma once

#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ObjectType.h"
#include "core_api/records/MapRecords.h"
#include "offline_core/frame/Table.h"

namespace offline {

/// One area of one map of one world.
struct AreaRow {
    int m_ID = 0;
    int m_WorldID = 0;
    int m_WorldNameID = 0;
    std::string m_WorldModel;
    int m_MapID = 0;
    int m_MapNameID = 0;
    int m_AreaID = 0;
    int m_AreaName = 0;
    int m_AreaPointX = 0;  ///< The tile round which bases arrive.
    int m_AreaPointY = 0;
    FIELDS(m_ID, m_WorldID, m_WorldNameID, m_WorldModel, m_MapID, m_MapNameID, m_AreaID, m_AreaName, m_AreaPointX,
           m_AreaPointY);
};

inline Table<AreaRow> areaTable{"AreaData"};
inline Table<CoordinateGroupData> coordinateGroupTable{"CoordinateGroup"};
inline Table<core_api::MapSettingData> mapSettingTable{"MapSetting"};
inline Table<core_api::NewGroundSetData> groundSetTable{"NewGroundSet"};
inline Table<core_api::NewObjectArrayData> objectArrayTable{"NewObjectArray"};
inline Table<ObjectData> objectTable{"ObjectData"};
inline Table<ObjectTypeData> objectTypeTable{"ObjectType"};
inline Table<SingularityData> singularityTable{"SingularityData"};

// What the entries of an object row's `m_Variable` mean.
constexpr int kLevelRowVariable = 0;  ///< Whatever fights: its row of `LevelData`.
constexpr int kResourceVariable = 0;  ///< Fields: what they yield.
constexpr int kRateVariable = 1;      ///< Fields: the amount gathered in an hour.
constexpr int kReservesVariable = 2;  ///< Fields: the amount they start with. Cores: their charges.
constexpr int kDurationVariable = 1;  ///< Cores and stellar objects: the seconds it takes to claim them.
constexpr int kCoreBuffVariable = 3;
constexpr int kPriceVariable = 1;  ///< Space bases: their cost in iron.
/// Whatever fights: the points for defeating it on the hunting ground. A relic: its points, once handed in.
constexpr int kHuntPointsVariable = 5;
/// The finds of the hunting ground (chests, ruins, drifting cargo, power cores): their points are a roll from the one
/// above to this one.
constexpr int kHuntPointsMostVariable = 6;

/// The row of an object kind at a level; `resource` matters for fields only. Null when there is none.
const ObjectData* FindObjectRow(int type, int level, int resource = 0);
int HighestObjectLevel(int type, int resource = 0);
/// How many tiles an object takes up on each side of its own; 0 for an unknown row.
int SizeOfObject(int dataId);

}  // namespace offline
