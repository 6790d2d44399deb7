#pragma once

#include <array>
#include <cstdint>

#include "core_api/FixedText.h"
#include "platform/base/Fields.h"

// The galaxy map and what stands on it.

/// A cell of a map.
struct UserMapInfo {
    int16_t map_id = 0;
    int16_t map_x = 0;
    int16_t map_y = 0;

    UserMapInfo() = default;
    UserMapInfo(int mapID, int mapX, int mapY)
        : map_id(static_cast<int16_t>(mapID)), map_x(static_cast<int16_t>(mapX)), map_y(static_cast<int16_t>(mapY)) {}
    bool operator==(const UserMapInfo&) const = default;

    FIELDS(map_id, map_x, map_y);
};

/// A cell, local to a map or of the whole world.
struct Point {
    int x = 0;
    int y = 0;

    Point() = default;
    Point(int initX, int initY) : x(initX), y(initY) {}
    bool operator==(const Point&) const = default;

    FIELDS(x, y);
};

/// A kind of singularity that a technology point may hold.
struct SingularityData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;

    FIELDS(m_ID, m_NameID, m_DescriptionID);
};

/// A kind of map object, with one look for each of the four zoom levels.
struct ObjectData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    RowText m_IconName;
    int m_LV = 0;
    int m_Group = 0;
    int m_Type = 0;  ///< An `ObjectType`, which gives `m_Variable` its meaning.
    RowText m_PrefabResPathLow;
    RowText m_PrefabResPathHigh;
    std::array<int, 11> m_Variable{};
    int GetGift1 = 0;
    int GetGift2 = 0;
    int m_RefreshTime = 0;
    int m_Size = 0;  ///< Half its footprint, in cells.
    int m_Fighting = 0;
    float m_ObjRotation = 0;
    RowText m_PrefabName1;
    int m_PrefabMode1 = 0;
    float m_PrefabScale1 = 0;
    float m_PrefabHeight1 = 0;
    float m_UIHeight1 = 0;
    RowText m_PrefabName2;
    int m_PrefabMode2 = 0;
    float m_PrefabScale2 = 0;
    float m_PrefabHeight2 = 0;
    float m_UIHeight2 = 0;
    RowText m_PrefabName3;
    int m_PrefabMode3 = 0;
    float m_PrefabScale3 = 0;
    float m_PrefabHeight3 = 0;
    float m_UIHeight3 = 0;
    RowText m_PrefabName4;
    int m_PrefabMode4 = 0;
    float m_PrefabScale4 = 0;
    float m_PrefabHeight4 = 0;
    float m_UIHeight4 = 0;
    int m_LoopEffect = 0;

    std::string GetIconName() const { return "Icons/MenuIllust/" + m_IconName; }
    std::string GetResPathHigh() const { return "UI_tactic/Prefabs/" + m_PrefabResPathHigh; }

    FIELDS(m_ID, m_NameID, m_DescriptionID, m_IconName, m_LV, m_Group, m_Type, m_PrefabResPathLow, m_PrefabResPathHigh,
           m_Variable, GetGift1, GetGift2, m_RefreshTime, m_Size, m_Fighting, m_ObjRotation, m_PrefabName1,
           m_PrefabMode1, m_PrefabScale1, m_PrefabHeight1, m_UIHeight1, m_PrefabName2, m_PrefabMode2, m_PrefabScale2,
           m_PrefabHeight2, m_UIHeight2, m_PrefabName3, m_PrefabMode3, m_PrefabScale3, m_PrefabHeight3, m_UIHeight3,
           m_PrefabName4, m_PrefabMode4, m_PrefabScale4, m_PrefabHeight4, m_UIHeight4, m_LoopEffect);
};

/// An `ObjectType`.
struct ObjectTypeData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    int m_Priority = 0;
    int m_Size = 0;

    FIELDS(m_ID, m_NameID, m_DescriptionID, m_Priority, m_Size);
};

namespace core_api {

/// A map.
struct MapSettingData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    int m_MapSizeX = 0;
    int m_MapSizeY = 0;
    int m_GlobalPointX = 0;
    int m_GlobalPointY = 0;
    int m_GroundGroup = 0;
    int m_ObjectGroup = 0;

    FIELDS(m_ID, m_NameID, m_DescriptionID, m_MapSizeX, m_MapSizeY, m_GlobalPointX, m_GlobalPointY, m_GroundGroup,
           m_ObjectGroup);
};

}  // namespace core_api

namespace core_api {

/// A rectangle of ground: its look and what may stand on it.
struct NewGroundSetData {
    int m_ID = 0;
    int m_Group = 0;
    int m_PointX1 = 0;
    int m_PointY1 = 0;
    int m_PointX2 = 0;
    int m_PointY2 = 0;
    RowText m_PrefabName;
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

    FIELDS(m_ID, m_Group, m_PointX1, m_PointY1, m_PointX2, m_PointY2, m_PrefabName, m_ScaleX, m_ScaleY, m_ScaleZ,
           m_PrefabRotation, m_AreaType, m_Area, m_Resourcedensity, m_Barrier, m_AllowType1, m_AllowType2, m_AllowType3,
           m_AllowType4, m_AllowType5);
};

/// Objects to scatter over an area.
struct NewObjectArrayData {
    int m_ID = 0;
    int m_Group = 0;
    int m_CoordinateGroup = 0;
    int m_ObjectID = 0;
    float m_ObjRotation = 0;
    int m_Quantity = 0;
    int m_RefreshTime = 0;
    int m_RefreshClear = 0;
    int m_BarrierPara = 0;
    int m_Variable1 = 0;
    int m_Variable2 = 0;

    FIELDS(m_ID, m_Group, m_CoordinateGroup, m_ObjectID, m_ObjRotation, m_Quantity, m_RefreshTime, m_RefreshClear,
           m_BarrierPara, m_Variable1, m_Variable2);
};

}  // namespace core_api

/// An area of a map, by two opposite corners.
struct CoordinateGroupData {
    int m_ID = 0;
    int m_Group = 0;  ///< The map.
    int m_PointX1 = 0;
    int m_PointY1 = 0;
    int m_PointX2 = 0;
    int m_PointY2 = 0;

    FIELDS(m_ID, m_Group, m_PointX1, m_PointY1, m_PointX2, m_PointY2);
};

/// Where a map lies in the universe.
struct MapServerData {
    int m_ID = 0;
    int m_WorldID = 0;
    int m_WorldNameID = 0;
    FixedText<32> m_WorldModel;
    int m_MapID = 0;
    int m_MapNameID = 0;
    int m_AreaID = 0;
    int m_AreaNameID = 0;

    FIELDS(m_ID, m_WorldID, m_WorldNameID, m_WorldModel, m_MapID, m_MapNameID, m_AreaID, m_AreaNameID);
};

/// The state of an open map.
struct UniverseMapInfo {
    int16_t m_MapID = 0;
    int m_PopDensity = 0;
    FixedText<21> m_GuildName;
    FixedText<32> m_MasterName;
    int m_CreateTime = 0;
    uint8_t m_State = 0;
    uint8_t m_NpcSearchLv = 0;

    FIELDS(m_MapID, m_PopDensity, m_GuildName, m_MasterName, m_CreateTime, m_State, m_NpcSearchLv);
};

namespace core_api {

/// An object that stays on its cell.
struct MapObjectData {
    int64_t id = 0;  ///< Its `ObjectData`, in the low 32 bits.
    int16_t map_x = 0;
    int16_t map_y = 0;
    uint8_t type = 0;
    std::array<uint8_t, 4> state{};
    bool is_tech_obj = false;
    int value = 0;            ///< A field's stock, a guild's id, or a monster's seconds left << 16 | health in 1/10000.
    int64_t occupant_id = 0;  ///< The march on it, or when a pirate base or core leaves.
    uint32_t battle_power = 0;

    FIELDS(id, map_x, map_y, type, state, is_tech_obj, value, occupant_id, battle_power);
};

}  // namespace core_api

/// A player's base on the map.
struct MapPlayerData {
    int64_t player_id = 0;
    int16_t map_x = 0;
    int16_t map_y = 0;
    uint32_t guild_id = 0;
    FixedText<32> player_name;
    uint8_t space_base_lv = 0;  ///< Also its `ObjectData`.
    uint8_t home_flag = 0;
    int16_t win_lose = 0;  ///< The streak of its base battles.
    int64_t combat_point = 0;
    uint32_t kill_count = 0;

    FIELDS(player_id, map_x, map_y, guild_id, player_name, space_base_lv, home_flag, win_lose, combat_point,
           kill_count);
};

/// A personal or a guild bookmark.
struct BookMarkInfo {
    uint16_t id = 0;
    uint16_t page = 0;  ///< 0 mark, 1 ally, 2 enemy, 3 defence, 10 the guild's.
    int16_t map_id = 0;
    int16_t map_x = 0;
    int16_t map_y = 0;
    uint8_t type = 0;  ///< The guild's: 0 attack, 1 defence, 2 notice.
    FixedText<21> desc;

    FIELDS(id, page, map_id, map_x, map_y, type, desc);
};

/// The state of a star circle or a gate.
struct StellarInfo {
    int64_t KeyID = 0;
    uint16_t DataId = 0;
    int16_t MapId = 0;
    int16_t MapX = 0;
    int16_t MapY = 0;
    uint32_t OwnerId = 0;
    uint8_t OwnerColor = 0;
    FixedText<5> ShortName;
    uint32_t OccupyId = 0;     ///< The occupying guild, or 0.
    uint8_t TableStatus = 0;   ///< 0 quiet, 1 open to attack, 2 timed.
    uint8_t DataStatus = 0;    ///< 2 while it is being occupied.
    uint32_t Occupy_time = 0;  ///< Seconds left.
    uint32_t GuildBuildingFlag = 0;
    uint8_t IsVirgin = 0;
    uint32_t NextStateStartTime = 0;

    FIELDS(KeyID, DataId, MapId, MapX, MapY, OwnerId, OwnerColor, ShortName, OccupyId, TableStatus, DataStatus,
           Occupy_time, GuildBuildingFlag, IsVirgin, NextStateStartTime);
};

/// The state of a stellar war.
struct StellarQueryInfoBase {
    uint32_t war_id = 0;
    uint16_t round = 0;
    uint16_t wave = 0;
    uint32_t next_battle_time = 0;

    FIELDS(war_id, round, wave, next_battle_time);
};

/// A player in a stellar war.
struct StellarPlayerInfo {
    FixedText<32> player_name;
    std::array<uint16_t, 3> ship_info{};  ///< Small, medium and large ships.
    uint32_t battle_power = 0;

    FIELDS(player_name, ship_info, battle_power);
};

/// A monster of the monster event.
struct USEMonsterInfo {
    enum USESystemStatus { NONE, START, SCORE_COLLECT, USE_COMING, USE_FLUSH };

    int64_t nStarCycleID = 0;
    int nStarCycleObjectDataID = 0;
    int nStarCyclePosX = 0;
    int nStarCyclePosY = 0;
    int64_t nUSEID = 0;
    int nUSEObjectDataID = 0;
    int nTotalNum = 0;
    int nCurNum = 0;
    uint32_t nTimeout = 0;

    FIELDS(nStarCycleID, nStarCycleObjectDataID, nStarCyclePosX, nStarCyclePosY, nUSEID, nUSEObjectDataID, nTotalNum,
           nCurNum, nTimeout);
};
