#pragma once

#include <array>
#include <cstdint>

#include "core_api/FixedText.h"
#include "platform/base/Fields.h"

// Enemies, stages and the effects of battle.

/// An enemy on the map or in a stage: its cost, its troops and its drops.
struct LevelData {
    int m_ID = 0;
    int m_LevelType = 0;
    RowText m_LevelStage;  ///< The backdrop scene.
    int m_EXPLord = 0;
    int m_EXPCaptain = 0;
    int m_ActivePowerCost = 0;
    int m_CaptainMajor = 0;
    int m_CaptainMinor = 0;
    std::array<int, 10> m_NpcDataID{};  ///< Ship ids, ended by 0.
    std::array<int, 10> m_Troops{};     ///< How many of each.
    int m_DropNormal = 0;
    int m_DropFirstKill = 0;
    int m_DropSuccess = 0;
    int m_DropLastKill = 0;

    FIELDS(m_ID, m_LevelType, m_LevelStage, m_EXPLord, m_EXPCaptain, m_ActivePowerCost, m_CaptainMajor, m_CaptainMinor,
           m_NpcDataID, m_Troops, m_DropNormal, m_DropFirstKill, m_DropSuccess, m_DropLastKill);
};

/// An enemy fleet of a stage.
struct FleetData {
    int m_ID = 0;
    int m_EnemyType = 0;
    int m_IniPos = 0;  ///< Starting section, from 1.
    int m_EnemyGroup = 0;
    std::array<int, 9> m_NpcDataID{};  ///< Ended by 0.
    RowText m_LevelStage;
    int m_DropFirstKill = 0;

    FIELDS(m_ID, m_EnemyType, m_IniPos, m_EnemyGroup, m_NpcDataID, m_LevelStage, m_DropFirstKill);
};

/// An adventure stage or a race stage.
struct PveStageData {
    enum Type { TYPE_PVE = 1, TYPE_FORCE = 2 };

    int m_ID = 0;
    int m_ZoneID = 0;
    int m_ClassID = 0;
    int m_Type = 0;
    int m_Affiliation = 0;
    int m_Favorability = 0;
    int m_GroupID = 0;
    int m_StageName = 0;
    int m_DescriptionID = 0;
    int m_PlanetNameID = 0;
    int m_RaceNameID = 0;
    int m_ShipIcon = 0;                ///< A ship type.
    std::array<int, 4> m_Recommend{};  ///< Module types.
    int m_AdventurePoint = 0;
    int m_FleetID = 0;
    int m_QuestID = 0;
    int m_DropDataID = 0;

    FIELDS(m_ID, m_ZoneID, m_ClassID, m_Type, m_Affiliation, m_Favorability, m_GroupID, m_StageName, m_DescriptionID,
           m_PlanetNameID, m_RaceNameID, m_ShipIcon, m_Recommend, m_AdventurePoint, m_FleetID, m_QuestID, m_DropDataID);
};

/// An alien force.
struct ForceTypeData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_InfoID = 0;
    RowText m_IconName;
    RowText m_PicName;

    FIELDS(m_ID, m_NameID, m_InfoID, m_IconName, m_PicName);
};

/// The look and sound of an attack on the map. A sound is an id as text, "0" or empty for none.
struct NewEffect {
    int m_ID = 0;
    RowText m_MainEffectName;
    RowText m_MainEffectSound;
    RowText m_HitedEffectName;
    RowText m_HitedEffectSound;

    FIELDS(m_ID, m_MainEffectName, m_MainEffectSound, m_HitedEffectName, m_HitedEffectSound);
};

/// The look and sound of a weapon in the 3D battle, as asset paths.
struct ModuleEffect {
    int m_ID = 0;
    int m_PlayType = 0;  ///< The weapon kind, which gives the check values their meaning.
    RowText m_ChargeEffectName;
    RowText m_MainEffectName;
    RowText m_HitedEffectName;
    float m_ChargeEffectTime = 0;
    float m_HitedEffectTime = 0;
    RowText m_MainEffectSound;
    RowText m_HitedEffectSound;
    int m_CheckValue1 = 0;
    int m_CheckValue2 = 0;
    int m_CheckValue3 = 0;
    int m_CheckValue4 = 0;
    int m_CheckValue5 = 0;
    float m_ShakeLens = 0;

    FIELDS(m_ID, m_PlayType, m_ChargeEffectName, m_MainEffectName, m_HitedEffectName, m_ChargeEffectTime,
           m_HitedEffectTime, m_MainEffectSound, m_HitedEffectSound, m_CheckValue1, m_CheckValue2, m_CheckValue3,
           m_CheckValue4, m_CheckValue5, m_ShakeLens);
};

/// A unit of a stellar war.
struct WarUnit {
    int ID = 0;
    int ShipType = 0;
    int Power = 0;
    int HP = 0;

    FIELDS(ID, ShipType, Power, HP);
};
static_assert(sizeof(WarUnit) == 16);
