/*
 * Holds the table rows that describe the galaxy map and PvE content: objects, layouts, ground
 * blocks, placement rectangles, fleets, levels and stages. The structs are passive data with zero
 * or empty defaults; ID supplies the dictionary key, and the FIELDS list exposes the members by
 * name to generic code. The map object row does more than store values: it builds resource paths
 * and converts itself into the core's ObjectData, where some fields are copied by name and others
 * need explicit handling. Columns that look alike may be text in one struct and numbers in
 * another, so check the type before sharing code between rows.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Fields.h"

// Declared only, since ToObjectData merely names it as a return type here; a caller needs the
// complete type.
struct ObjectData;

/// A galaxy map object kind (planet, resource, monster, station and others): texts, values, up to four models and
/// effects.
struct Designer_ObjectData {
    int ID = 0;
    int NameID = 0;
    int DescriptionID = 0;
    std::string IconName;
    int LV = 0;
    int Group = 0;
    int Type = 0;
    // ToObjectData gathers these eleven fields, in number order, into the record's single
    // m_Variable, with Variable1 first and Variable11 last. The by-name copy cannot do this
    // because "Variable" equals none of the numbered names, so another variable also needs an
    // entry in that list.
    int Variable1 = 0, Variable2 = 0, Variable3 = 0, Variable4 = 0, Variable5 = 0, Variable6 = 0, Variable7 = 0,
        Variable8 = 0, Variable9 = 0, Variable10 = 0, Variable11 = 0;
    // Kept as text and parsed by ToObjectData: "300" becomes 300, and an empty cell becomes 0
    // instead of throwing.
    std::string RefreshTime;
    int Size = 0;
    int Fighting = 0;
    int ObjRotation = 0;
    // Each model is a set of five fields tied by the number at the end: name, mode, scale, height
    // and UI height. An unfilled scale reads 0, not 1, so check that the set is in use before
    // applying its scale.
    std::string PrefabName1;
    int PrefabMode1 = 0;
    float PrefabScale1 = 0;
    float PrefabHeight1 = 0;
    float UIHeight1 = 0;
    std::string PrefabName2;
    int PrefabMode2 = 0;
    float PrefabScale2 = 0;
    float PrefabHeight2 = 0;
    float UIHeight2 = 0;
    std::string PrefabName3;
    int PrefabMode3 = 0;
    float PrefabScale3 = 0;
    float PrefabHeight3 = 0;
    float UIHeight3 = 0;
    std::string PrefabName4;
    int PrefabMode4 = 0;
    float PrefabScale4 = 0;
    float PrefabHeight4 = 0;
    float UIHeight4 = 0;
    // Plain numbers, although the names read like getters.
    int GetGift1 = 0, GetGift2 = 0;
    std::string Area;
    std::string Occupation;
    std::string Moving;
    std::string Chasing;
    std::string PrefabResPathLow;
    // The size columns of this row are text, so they must be parsed before any arithmetic. The
    // by-name copy skips a text source when the target is a number.
    std::string PrefabLowSize;
    std::string PrefabResPathHigh;
    std::string PrefabHighSize;
    std::string UIStaticDisplay;
    std::string UIDisplaySize;
    // The numbered paths are separate columns from PrefabResPathLow and PrefabResPathHigh above; a
    // by-name match treats "PrefabResPathLow" and "PrefabResPathLow1" as unrelated.
    std::string PrefabResPathLow1, PrefabResPathHigh1, PrefabResPathLow2, PrefabResPathHigh2;
    // ToObjectData sets the record's m_LoopEffect to 0 whatever this holds, so code that wants the
    // effect has to read it from the row.
    int LoopEffect = 0;  ///< Loop effect id (0: none).

    uint32_t GetDictionaryKey() const { return ID; }
    // Prefixes the icon folder: "planet" gives "Icons/MenuIllust/planet". An empty IconName still
    // gives the bare folder, so test the field itself to learn whether the row has an icon.
    std::string GetIconName() const { return "Icons/MenuIllust/" + IconName; }
    // The result is a folder with its closing slash and is the same for every row;
    // PrefabResPathHigh does not enter into it.
    std::string GetResPathHigh() const { return "UI_tactic/Prefabs/"; }
    /// Throws when `RefreshTime` is no number.
    ObjectData ToObjectData() const;

    // ToObjectData sees the row through this list, so a member left out of it is not copied even
    // when the record has a field of the same name.
    FIELDS(ID, NameID, DescriptionID, IconName, LV, Group, Type, Variable1, Variable2, Variable3, Variable4, Variable5,
           Variable6, Variable7, Variable8, Variable9, Variable10, Variable11, RefreshTime, Size, Fighting, ObjRotation,
           PrefabName1, PrefabMode1, PrefabScale1, PrefabHeight1, UIHeight1, PrefabName2, PrefabMode2, PrefabScale2,
           PrefabHeight2, UIHeight2, PrefabName3, PrefabMode3, PrefabScale3, PrefabHeight3, UIHeight3, PrefabName4,
           PrefabMode4, PrefabScale4, PrefabHeight4, UIHeight4, GetGift1, GetGift2, Area, Occupation, Moving, Chasing,
           PrefabResPathLow, PrefabLowSize, PrefabResPathHigh, PrefabHighSize, UIStaticDisplay, UIDisplaySize,
           PrefabResPathLow1, PrefabResPathHigh1, PrefabResPathLow2, PrefabResPathHigh2, LoopEffect);
};

/// A map object kind.
struct Designer_ObjectTypeData {
    int ID = 0;
    int NameID = 0;
    int DescriptionID = 0;
    int Size = 0;
    // Text, so comparing two priorities directly goes character by character and puts "10" before
    // "9". Parse them first if numeric order is wanted.
    std::string Priority;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, NameID, DescriptionID, Size, Priority);
};

/// An area of a map of a world (the universe browser).
struct Designer_AreaData {
    int ID = 0;
    // World and map values are repeated in each area row instead of being held once, so rows of
    // the same world or map need to agree. The key is ID; AreaID is a separate column and must not
    // be used in its place.
    int WorldID = 0;
    int WorldNameID = 0;
    std::string WorldModel;
    int MapID = 0;
    int MapNameID = 0;
    int AreaID = 0;
    // A number despite its name, so it cannot be shown as the area's text directly.
    int AreaName = 0;
    int AreaPointX = 0;
    int AreaPointY = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, WorldID, WorldNameID, WorldModel, MapID, MapNameID, AreaID, AreaName, AreaPointX, AreaPointY);
};

/// A galaxy map layout.
struct Designer_MapSettingData {
    int ID = 0;
    int NameID = 0;
    int MapSizeX = 0;
    int MapSizeY = 0;
    int GroundGroup = 0;
    int ObjectGroup = 0;
    std::string MapFileName;
    // Text here, while the points of Designer_AreaData are integers.
    std::string GlobalPointX;
    std::string GlobalPointY;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, NameID, MapSizeX, MapSizeY, GroundGroup, ObjectGroup, MapFileName, GlobalPointX, GlobalPointY);
};

/// A ground block of a galaxy map: a rectangle of cells with its art object and its rules.
struct Designer_NewGroundSetData {
    int ID = 0;
    int Group = 0;
    // Two opposite corners of the rectangle, in cells. The row does not put them in order, so take
    // the smaller and larger value of each axis unless the data is known to be ordered.
    int PointX1 = 0, PointY1 = 0, PointX2 = 0, PointY2 = 0;
    std::string PrefabName;
    // The three axes scale independently and default to 0, which would flatten the art object to
    // nothing if an unfilled row were drawn.
    float ScaleX = 0;
    float ScaleY = 0;
    float ScaleZ = 0;
    float PrefabRotation = 0;
    int AreaType = 0;
    int Area = 0;
    int Resourcedensity = 0;
    int Barrier = 0;  ///< 1: the block is an obstacle.
    int AllowType1 = 0, AllowType2 = 0, AllowType3 = 0, AllowType4 = 0, AllowType5 = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, Group, PointX1, PointY1, PointX2, PointY2, PrefabName, ScaleX, ScaleY, ScaleZ, PrefabRotation, AreaType,
           Area, Resourcedensity, Barrier, AllowType1, AllowType2, AllowType3, AllowType4, AllowType5);
};

/// A set of map objects placed in a coordinate rectangle.
struct Designer_NewObjectArrayData {
    int ID = 0;
    int Group = 0;
    // The row holds no corners itself, only this number. Rectangles live in
    // Designer_CoordinateGroupData rows, which have their own Group beside the ID that keys them.
    int CoordinateGroup = 0;
    int ObjectID = 0;
    int ObjRotation = 0;
    int Quantity = 0;
    // An integer here, unlike the text column of the same name in Designer_ObjectData, so it needs
    // no parsing.
    int RefreshTime = 0;
    int RefreshClear = 0;
    int Variable1 = 0, Variable2 = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, Group, CoordinateGroup, ObjectID, ObjRotation, Quantity, RefreshTime, RefreshClear, Variable1,
           Variable2);
};

/// A rectangle of map cells that a group of map objects uses.
struct Designer_CoordinateGroupData {
    int ID = 0;
    // Not the key, so several rectangles can carry the same group; expect more than one match when
    // selecting by it.
    int Group = 0;
    int PointX1 = 0, PointY1 = 0, PointX2 = 0, PointY2 = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, Group, PointX1, PointY1, PointX2, PointY2);
};

/// A force (faction) kind.
struct Designer_ForceTypeData {
    int ID = 0;
    int NameID = 0;
    int InfoID = 0;
    std::string IconName;
    std::string PicName;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, NameID, InfoID, IconName, PicName);
};

/// An NPC fleet.
struct Designer_FleetData {
    int ID = 0;
    int EnemyType = 0;
    int IniPos = 0;
    int EnemyGroup = 0;
    // Nine slots, one fewer than in Designer_LevelData, and without troop counts, so a loop
    // written for one row does not fit the other.
    int NpcDataID1 = 0, NpcDataID2 = 0, NpcDataID3 = 0, NpcDataID4 = 0, NpcDataID5 = 0, NpcDataID6 = 0, NpcDataID7 = 0,
        NpcDataID8 = 0, NpcDataID9 = 0;
    int DropFirstKill = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, EnemyType, IniPos, EnemyGroup, NpcDataID1, NpcDataID2, NpcDataID3, NpcDataID4, NpcDataID5, NpcDataID6,
           NpcDataID7, NpcDataID8, NpcDataID9, DropFirstKill);
};

/// A PvE level or map NPC level: texts, rewards in experience, cost, captains and up to ten NPC troops with drops.
struct Designer_LevelData {
    int ID = 0;
    int LevelType = 0;
    std::string NPCImage;
    std::string LevelStage;
    int EXPLord = 0;
    int EXPCaptain = 0;
    int ActivePowerCost = 0;
    int CaptainMajor = 0;
    int CaptainMinor = 0;
    // Ten pairs tied by number: Troops4 is the count for NpcDataID4. They alternate here and in
    // the FIELDS list, so extend both places together.
    int NpcDataID1 = 0, Troops1 = 0, NpcDataID2 = 0, Troops2 = 0, NpcDataID3 = 0, Troops3 = 0, NpcDataID4 = 0,
        Troops4 = 0, NpcDataID5 = 0, Troops5 = 0, NpcDataID6 = 0, Troops6 = 0, NpcDataID7 = 0, Troops7 = 0,
        NpcDataID8 = 0, Troops8 = 0, NpcDataID9 = 0, Troops9 = 0, NpcDataID10 = 0, Troops10 = 0;
    int DropNormal = 0;
    int DropFirstKill = 0;
    int DropSuccess = 0;
    int TimeDiscount = 0;
    int DropLastKill = 0;
    // Text, unlike the numeric drop columns before it.
    std::string GuildGiftItemId;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, LevelType, NPCImage, LevelStage, EXPLord, EXPCaptain, ActivePowerCost, CaptainMajor, CaptainMinor,
           NpcDataID1, Troops1, NpcDataID2, Troops2, NpcDataID3, Troops3, NpcDataID4, Troops4, NpcDataID5, Troops5,
           NpcDataID6, Troops6, NpcDataID7, Troops7, NpcDataID8, Troops8, NpcDataID9, Troops9, NpcDataID10, Troops10,
           DropNormal, DropFirstKill, DropSuccess, TimeDiscount, DropLastKill, GuildGiftItemId);
};

/// A PvE stage.
struct Designer_StageData {
    int ID = 0;
    int ZoneID = 0;
    int Type = 0;
    int Affiliation = 0;
    int Favorability = 0;
    int ClassID = 0;
    int GroupID = 0;
    // Holds a number, not the name's text.
    int StageName = 0;
    int DescriptionID = 0;
    int PlanetNameID = 0;
    int RaceNameID = 0;
    int ShipIcon = 0;
    int Recommend1 = 0, Recommend2 = 0, Recommend3 = 0, Recommend4 = 0;
    int AdventurePoint = 0;
    int FleetID = 0;
    int QuestID = 0;
    int ProduceObject = 0;
    int DropDataID = 0;
    int Force1 = 0, Force2 = 0, Force3 = 0, Force4 = 0, Force5 = 0;
    int UnLockedIllustration = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, ZoneID, Type, Affiliation, Favorability, ClassID, GroupID, StageName, DescriptionID, PlanetNameID,
           RaceNameID, ShipIcon, Recommend1, Recommend2, Recommend3, Recommend4, AdventurePoint, FleetID, QuestID,
           ProduceObject, DropDataID, Force1, Force2, Force3, Force4, Force5, UnLockedIllustration);
};
