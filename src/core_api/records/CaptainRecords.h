#pragma once

#include <array>
#include <cstdint>

#include "core_api/FixedText.h"
#include "platform/base/Fields.h"

// Captains and their skills.

enum class CaptainState { CAPTAIN_STATE_IDLE, CAPTAIN_STATE_IN_USE, CAPTAIN_STATE_IN_BATTLE };

/// A captain.
struct CaptainTypeData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    int m_Quality = 0;  ///< 3 blue, 4 purple, 5 orange.
    int m_Type1 = 0;
    int m_Type2 = 0;
    int m_Type3 = 0;
    RowText m_Portrait;
    int m_MedalItem = 0;
    int m_MedalSourceGroup = 0;
    int m_InitiativeSkill = 0;
    int m_PassiveSkill1 = 0;
    int m_PassiveSkill2 = 0;
    int m_PassiveSkill3 = 0;
    int m_PassiveSkill4 = 0;
    int m_AwakeningType = 0;
    int m_AwakeningSkill = 0;
    int m_ReplaceSkill = 0;
    int m_CombatPoint = 0;
    int m_DialogueID1 = 0;
    int m_DialogueID2 = 0;
    int m_DialogueID3 = 0;

    /// The skill group of slot 0 (initiative), 1 to 4 (passive) or 5 (awakening); 0 for any other slot.
    int GetSkillIdByIndex(int index) const {
        const std::array skills{m_InitiativeSkill, m_PassiveSkill1, m_PassiveSkill2,
                                m_PassiveSkill3,   m_PassiveSkill4, m_AwakeningSkill};
        return index >= 0 && index < std::ssize(skills) ? skills[index] : 0;
    }

    FIELDS(m_ID, m_NameID, m_DescriptionID, m_Quality, m_Type1, m_Type2, m_Type3, m_Portrait, m_MedalItem,
           m_MedalSourceGroup, m_InitiativeSkill, m_PassiveSkill1, m_PassiveSkill2, m_PassiveSkill3, m_PassiveSkill4,
           m_AwakeningType, m_AwakeningSkill, m_ReplaceSkill, m_CombatPoint, m_DialogueID1, m_DialogueID2,
           m_DialogueID3);
};

/// A captain at one level and rank.
struct CaptainData {
    enum SkillType { SLG, MODULE, SUPPORT, SKILL3, MASTERY1, MASTERY2, MASTERY3, MAX };

    int m_ID = 0;
    int m_CaptainType = 0;
    int m_Lv = 0;
    int m_Rank = 0;
    std::array<int, 7> m_SkillID{};  ///< By `SkillType`, 0 for a locked slot.
    int m_Tonnage = 0;
    int m_CombatPoint = 0;

    FIELDS(m_ID, m_CaptainType, m_Lv, m_Rank, m_SkillID, m_Tonnage, m_CombatPoint);
};

/// A captain that the player owns.
struct CaptainInstance {
    int m_DataID = 0;
    int m_Exp = 0;
    int m_StarExp = 0;
    std::array<uint32_t, 6> m_SkillGroup{};
    std::array<uint16_t, 6> m_SkillLv{};  ///< 0 while not learned.

    FIELDS(m_DataID, m_Exp, m_StarExp, m_SkillGroup, m_SkillLv);
};

/// What raising a captain of one quality takes.
struct CaptainQuality {
    int m_ID = 0;
    int m_NameID = 0;
    int m_CallValue = 0;  ///< Medals needed to summon.
    int m_SkillUpgradeGroup = 0;
    int m_SkillCommonItem = 0;
    int m_StarMaterialType = 0;
    int m_StarSourceGroup = 0;
    int m_StarMedalsType = 0;

    FIELDS(m_ID, m_NameID, m_CallValue, m_SkillUpgradeGroup, m_SkillCommonItem, m_StarMaterialType, m_StarSourceGroup,
           m_StarMedalsType);
};

/// A captain's rank.
struct CaptainRankData {
    int m_Rank = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    RowText m_IconName;
    int m_RankItemValue = 0;
    int m_RankUpTime = 0;

    FIELDS(m_Rank, m_NameID, m_DescriptionID, m_IconName, m_RankItemValue, m_RankUpTime);
};

/// A captain's level; each quality has a table of its own.
struct CaptainLevel {
    uint16_t m_LV = 0;
    int m_TroopsCapacity = 0;
    int m_TotalEXP = 0;

    FIELDS(m_LV, m_TroopsCapacity, m_TotalEXP);
};

using CaptainBlueLV = CaptainLevel;
using CaptainPurpleLV = CaptainLevel;
using CaptainOrangeLV = CaptainLevel;

/// A captain's star.
struct StarExperienceLV {
    uint16_t m_LV = 0;
    int m_StarLimit = 0;  ///< The level needed for the next star.
    int m_TotalExp = 0;

    FIELDS(m_LV, m_StarLimit, m_TotalExp);
};

/// A skill at one level. The levels of a group have consecutive ids.
struct SkillData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    RowText m_IconAtlas;
    RowText m_IconName;
    int m_Group = 0;
    int m_LV = 0;
    int m_SkillType = 0;  ///< 1 initiative, 2 passive.
    int m_RageValue = 0;
    int m_ConditionID = 0;
    int m_ConditionValue = 0;
    int m_Probability = 0;
    int m_SkillCheckValue = 0;
    int m_EffectType = 0;
    int m_EffectValue = 0;
    int m_NewEffectID = 0;
    std::array<int, 4> m_BuffConditionValue{};
    std::array<int, 4> m_BuffProbability{};
    std::array<int, 4> m_BuffSkillCheckValue{};
    std::array<int, 4> m_BuffTriggerValue{};
    float m_HitForceDelay = 0;  ///< Seconds, or -1 for no jolt.

    FIELDS(m_ID, m_NameID, m_DescriptionID, m_IconAtlas, m_IconName, m_Group, m_LV, m_SkillType, m_RageValue,
           m_ConditionID, m_ConditionValue, m_Probability, m_SkillCheckValue, m_EffectType, m_EffectValue,
           m_NewEffectID, m_BuffConditionValue, m_BuffProbability, m_BuffSkillCheckValue, m_BuffTriggerValue,
           m_HitForceDelay);
};

/// The price in medals of a captain's next skill level.
struct SkillUpgrade {
    int m_ID = 0;
    int m_Quality = 0;
    int m_LevelSum = 0;
    int m_ItemValue = 0;

    FIELDS(m_ID, m_Quality, m_LevelSum, m_ItemValue);
};
