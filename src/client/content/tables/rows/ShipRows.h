/*
 * Describes ships, modules, their quality grades, effects and blueprints as plain table rows. Each
 * struct yields its ID as an unsigned dictionary key and lists its members in FIELDS, which lets
 * generic code visit them by name. Repeating data such as costs, buffs and effects is spread over
 * numbered members instead of arrays, so the number or the shared name stem is what holds a group
 * together. Apart from the key, the only derived value is the hull's model path.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Fields.h"

/// A ship hull: kind, quality, force, tonnage, base module slots, model and map values.
struct Designer_NewShipData {
    int ID = 0;
    int NameID = 0;
    int DescriptionID = 0;
    int ShowFlag = 0;
    int ShipType = 0;  ///< Ship kind (5: fortress).
    int Quality = 0;
    int ForceType = 0;
    int Group = 0;
    int LV = 0;
    int Tonnage = 0;
    int Policy = 0;
    // Designer_NewShipQualityData also has a BaseModuleSlot3, next to a BaseModuleSlot4. They are
    // separate members of separate rows, so changing one does not affect the other.
    int BaseModuleSlot1 = 0, BaseModuleSlot2 = 0, BaseModuleSlot3 = 0;
    int ProduceID = 0;
    int Uturn = 0;
    std::string PrefabResPathHigh;
    // An integer here, while the column of the same name in Designer_ObjectData is text.
    int PrefabHighSize = 0;
    std::string UIStaticDisplay;
    int UIDisplaySize = 0;
    int MapMoveSpeed = 0;
    int Shipradius = 0;
    int DeadEff = 0;
    int ShieldBreakEff = 0;
    int TimeDiscount = 0;

    uint32_t GetDictionaryKey() const { return ID; }
    // Uses the name twice, once for the folder and once for the file: "A1" gives
    // "DiyShip/3D/Ship_A1/A1". An empty name still yields "DiyShip/3D/Ship_/", so test
    // PrefabResPathHigh itself to learn whether the hull has a model.
    std::string GetResPathHigh() const { return "DiyShip/3D/Ship_" + PrefabResPathHigh + "/" + PrefabResPathHigh; }

    // Members and list have to be kept in step; one missing here is skipped by any code that walks
    // the row.
    FIELDS(ID, NameID, DescriptionID, ShowFlag, ShipType, Quality, ForceType, Group, LV, Tonnage, Policy,
           BaseModuleSlot1, BaseModuleSlot2, BaseModuleSlot3, ProduceID, Uturn, PrefabResPathHigh, PrefabHighSize,
           UIStaticDisplay, UIDisplaySize, MapMoveSpeed, Shipradius, DeadEff, ShieldBreakEff, TimeDiscount);
};

/// A ship quality grade.
struct Designer_NewShipQualityData {
    int ID = 0;
    // Grades are keyed by ID alone. Finding the grade of a given group and quality means comparing
    // those columns, not computing a key from them.
    int Group = 0;
    int ShipType = 0;
    int Quality = 0;
    int PreQuality = 0;
    int ProTime = 0;
    int ReqItemID = 0;
    int DrawNumbers = 0;
    // Three type and value pairs tied by number: UpCostValue2 is the amount for UpCostType2.
    // Unused pairs stay 0 and 0.
    int UpCostType1 = 0, UpCostValue1 = 0, UpCostType2 = 0, UpCostValue2 = 0, UpCostType3 = 0, UpCostValue3 = 0;
    int BaseModuleSlot3 = 0, BaseModuleSlot4 = 0;
    int ModuleSlotNum = 0;
    int AttributeType3 = 0;
    int AttributeValue3 = 0;
    // Six separate members, so a loop over the buffs has to name them one by one or pick them out
    // of a VisitFields walk.
    int BuffID1 = 0, BuffID2 = 0, BuffID3 = 0, BuffID4 = 0, BuffID5 = 0, BuffID6 = 0;
    int CombatFix = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, Group, ShipType, Quality, PreQuality, ProTime, ReqItemID, DrawNumbers, UpCostType1, UpCostValue1,
           UpCostType2, UpCostValue2, UpCostType3, UpCostValue3, BaseModuleSlot3, BaseModuleSlot4, ModuleSlotNum,
           AttributeType3, AttributeValue3, BuffID1, BuffID2, BuffID3, BuffID4, BuffID5, BuffID6, CombatFix);
};

/// A ship module (weapon or equipment) at one level.
struct Designer_NewModuleData {
    int ID = 0;
    int NameID = 0;
    int DescriptionID = 0;
    int ShowFlag = 0;
    int ShowType = 0;
    // The row describes one level of a module, so the rows of one module share this group and
    // differ in LV, while ID tells them apart as the key.
    int Group = 0;
    int LV = 0;
    int ProduceID = 0;
    int Type = 0;
    int AtkTarget = 0;
    int Dmg = 0;
    int Def = 0;
    int AtkRange = 0;
    int AtkRate = 0;
    int Speed = 0;
    int PT = 0;
    int SkillID = 0;
    // The one fractional value in this row. Sum it in a floating-point variable: adding 1.5 twice
    // to an int total gives 1 and then 2, not 3.
    float CombatPoint = 0;
    int Durable = 0;
    int DurableRecovery = 0;
    int Shield = 0;
    int ShieldCharge = 0;
    int Precise = 0;
    int Dodge = 0;
    int CannonDef = 0;
    int LaserDef = 0;
    int MissileDef = 0;
    int BrokenWeight = 0;
    int ResourceLoading = 0;
    int DeployTime = 0;
    // The bare name as stored; unlike the map object row, this row has no method that adds a
    // folder.
    std::string IconName;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, NameID, DescriptionID, ShowFlag, ShowType, Group, LV, ProduceID, Type, AtkTarget, Dmg, Def, AtkRange,
           AtkRate, Speed, PT, SkillID, CombatPoint, Durable, DurableRecovery, Shield, ShieldCharge, Precise, Dodge,
           CannonDef, LaserDef, MissileDef, BrokenWeight, ResourceLoading, DeployTime, IconName);
};

/// A module quality grade: upgrade requirements and costs, buffs, bullet model.
struct Designer_NewModuleQualityData {
    int ID = 0;
    int Group = 0;
    int ModuleType = 0;
    int Quality = 0;
    int PreQuality = 0;
    int ProTime = 0;
    int ReqItemID = 0;
    int DrawNumbers = 0;
    // Has the same layout as the cost pairs of Designer_NewShipQualityData, but the structs share
    // no base, so common code has to be a template or work through field names.
    int UpCostType1 = 0, UpCostValue1 = 0, UpCostType2 = 0, UpCostValue2 = 0, UpCostType3 = 0, UpCostValue3 = 0;
    int BuffID1 = 0, BuffID2 = 0, BuffID3 = 0, BuffID4 = 0, BuffID5 = 0, BuffID6 = 0;
    // Stored as it is, with no method here that completes it, unlike the hull's path. Empty means
    // the row names no bullet model.
    std::string BulletPrefabResPath;
    int BulletPrefabHighSize = 0;
    int CombatFix = 0;
    int NewEffectID = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, Group, ModuleType, Quality, PreQuality, ProTime, ReqItemID, DrawNumbers, UpCostType1, UpCostValue1,
           UpCostType2, UpCostValue2, UpCostType3, UpCostValue3, BuffID1, BuffID2, BuffID3, BuffID4, BuffID5, BuffID6,
           BulletPrefabResPath, BulletPrefabHighSize, CombatFix, NewEffectID);
};

/// A ship kind.
struct Designer_ShipTypeData {
    int ID = 0;
    int NameID = 0;
    // Five text columns, so they need parsing before use as numbers.
    std::string TypeResult1, TypeResult2, TypeResult3, TypeResult4, TypeResult5;
    std::string IconName;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, NameID, TypeResult1, TypeResult2, TypeResult3, TypeResult4, TypeResult5, IconName);
};

/// A ship policy.
struct Designer_NewPolicyData {
    int ID = 0;
    int NameID = 0;
    int DescriptionID = 0;
    // Read together with FrontValue: the type says how the value is to be understood, so neither
    // is useful alone.
    int FrontType = 0;
    int FrontValue = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, NameID, DescriptionID, FrontType, FrontValue);
};

/// An effect with its sounds.
struct Designer_NewEffectData {
    int ID = 0;
    // Three pairs of an effect and its sound, tied by name stem instead of a number. Each string
    // can be empty on its own, so check the effect and the sound separately.
    std::string MainEffectName;
    std::string MainEffectSound;
    std::string HitedEffectName;
    std::string HitedEffectSound;
    std::string LaserTypeEffectName;
    std::string LaserTypeEffectSound;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, MainEffectName, MainEffectSound, HitedEffectName, HitedEffectSound, LaserTypeEffectName,
           LaserTypeEffectSound);
};

/// A blueprint (drawing): prerequisites and the costs and times of producing, repairing, refunding, levelling and
/// converting.
struct Designer_DrawingData {
    int ID = 0;
    int Type = 0;
    int SearchID = 0;
    int LV = 0;
    int Group = 0;
    // Three kinds of prerequisite with two slots each; a slot that is not filled stays 0.
    int FrontBuildID1 = 0, FrontBuildID2 = 0;
    int FrontTechID1 = 0, FrontTechID2 = 0;
    int FrontDrawID1 = 0, FrontDrawID2 = 0;
    // The first of five blocks with one layout: five type and value pairs followed by a time.
    // Within a block the number ties the pair, so ProCostValue3 is the amount for ProCostType3.
    int ProCostType1 = 0, ProCostValue1 = 0, ProCostType2 = 0, ProCostValue2 = 0, ProCostType3 = 0, ProCostValue3 = 0,
        ProCostType4 = 0, ProCostValue4 = 0, ProCostType5 = 0, ProCostValue5 = 0;
    int ProTime = 0;
    int FixCostType1 = 0, FixCostValue1 = 0, FixCostType2 = 0, FixCostValue2 = 0, FixCostType3 = 0, FixCostValue3 = 0,
        FixCostType4 = 0, FixCostValue4 = 0, FixCostType5 = 0, FixCostValue5 = 0;
    int FixTime = 0;
    // What refunding involves, in the same pair layout as the costs. Keep it out of code that sums
    // costs over all blocks.
    int ReGetType1 = 0, ReGetValue1 = 0, ReGetType2 = 0, ReGetValue2 = 0, ReGetType3 = 0, ReGetValue3 = 0,
        ReGetType4 = 0, ReGetValue4 = 0, ReGetType5 = 0, ReGetValue5 = 0;
    int ReGetTime = 0;
    int LvUpType1 = 0, LvUpValue1 = 0, LvUpType2 = 0, LvUpValue2 = 0, LvUpType3 = 0, LvUpValue3 = 0, LvUpType4 = 0,
        LvUpValue4 = 0, LvUpType5 = 0, LvUpValue5 = 0;
    int LvUpTime = 0;
    // The block for converting, with its own pairs and time; the levelling values before it are
    // not shared with it.
    int ChangeType1 = 0, ChangeValue1 = 0, ChangeType2 = 0, ChangeValue2 = 0, ChangeType3 = 0, ChangeValue3 = 0,
        ChangeType4 = 0, ChangeValue4 = 0, ChangeType5 = 0, ChangeValue5 = 0;
    int ChangeTime = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    // Lists the blocks in declaration order, each closed by its time. A sixth pair in a block
    // needs its two members above and its two names here, or walks over the row will miss it.
    FIELDS(ID, Type, SearchID, LV, Group, FrontBuildID1, FrontBuildID2, FrontTechID1, FrontTechID2, FrontDrawID1,
           FrontDrawID2, ProCostType1, ProCostValue1, ProCostType2, ProCostValue2, ProCostType3, ProCostValue3,
           ProCostType4, ProCostValue4, ProCostType5, ProCostValue5, ProTime, FixCostType1, FixCostValue1, FixCostType2,
           FixCostValue2, FixCostType3, FixCostValue3, FixCostType4, FixCostValue4, FixCostType5, FixCostValue5,
           FixTime, ReGetType1, ReGetValue1, ReGetType2, ReGetValue2, ReGetType3, ReGetValue3, ReGetType4, ReGetValue4,
           ReGetType5, ReGetValue5, ReGetTime, LvUpType1, LvUpValue1, LvUpType2, LvUpValue2, LvUpType3, LvUpValue3,
           LvUpType4, LvUpValue4, LvUpType5, LvUpValue5, LvUpTime, ChangeType1, ChangeValue1, ChangeType2, ChangeValue2,
           ChangeType3, ChangeValue3, ChangeType4, ChangeValue4, ChangeType5, ChangeValue5, ChangeTime);
};
