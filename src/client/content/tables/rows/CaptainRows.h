/*
 * Describes the rows for captains, skills and the lord's portraits. Most are keyed by ID, but the
 * level, rank and star tables use the level or rank itself, so a level can be looked up directly
 * there. Elsewhere a search by captain kind, quality or level has to walk the rows. Repeated
 * columns are numbered members and not arrays, and FIELDS lists them for code that visits them by
 * name.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Fields.h"

/// A captain (hero) kind: texts, voices, quality, model and skills.
struct Designer_CaptainTypeData {
    int ID = 0;
    int NameID = 0;
    int DescriptionID = 0;
    // Three sets follow, each with a voice in a CH_ and an EN_ form and one dialogue number for
    // both. The row does not choose the language; that is left to its user.
    std::string CH_VoiceID1;
    std::string EN_VoiceID1;
    int DialogueID1 = 0;
    std::string CH_VoiceID2;
    std::string EN_VoiceID2;
    int DialogueID2 = 0;
    std::string CH_VoiceID3;
    std::string EN_VoiceID3;
    int DialogueID3 = 0;
    int Quality = 0;
    int Type1 = 0, Type2 = 0, Type3 = 0;
    std::string Portrait;
    // A string in spite of the ID in its name.
    std::string ModelID;
    std::string TextureHero;
    int RaceType = 0;
    int MedalItem = 0;
    int MedalSourceGroup = 0;
    int Ragelimit = 0;
    int InitiativeSkill = 0;
    int UpgradeProbability = 0;
    // Each passive skill shares its suffix with its probability, PassiveSkill3 with
    // UpgradeProbability3. The UpgradeProbability without a suffix stands apart, beside
    // InitiativeSkill.
    int PassiveSkill1 = 0, UpgradeProbability1 = 0, PassiveSkill2 = 0, UpgradeProbability2 = 0, PassiveSkill3 = 0,
        UpgradeProbability3 = 0, PassiveSkill4 = 0, UpgradeProbability4 = 0;
    int AwakeningType = 0;
    int AwakeningSkill = 0;
    int ReplaceSkill = 0;
    int CombatPoint = 0;

    uint32_t GetDictionaryKey() const { return ID; }
    /// Slot 0 is the active skill, 1 to 4 the passive ones and 5 the awakening; any other gives 0.
    int GetSkillIdByIndex(int skillIdx) const;
    int SkillCount() const;

    FIELDS(ID, NameID, DescriptionID, CH_VoiceID1, EN_VoiceID1, DialogueID1, CH_VoiceID2, EN_VoiceID2, DialogueID2,
           CH_VoiceID3, EN_VoiceID3, DialogueID3, Quality, Type1, Type2, Type3, Portrait, ModelID, TextureHero,
           RaceType, MedalItem, MedalSourceGroup, Ragelimit, InitiativeSkill, UpgradeProbability, PassiveSkill1,
           UpgradeProbability1, PassiveSkill2, UpgradeProbability2, PassiveSkill3, UpgradeProbability3, PassiveSkill4,
           UpgradeProbability4, AwakeningType, AwakeningSkill, ReplaceSkill, CombatPoint);
};

/// Captain level table, keyed by `LV`.
struct Designer_CaptainLVData {
    int LV = 0;
    int TroopsCapacity = 0;
    int TotalExp1 = 0, TotalExp2 = 0, TotalExp3 = 0;

    // The level is the key, so find(10) gives the row whose LV is 10. Two rows for one level would
    // clash, as the table has one place for each key.
    uint32_t GetDictionaryKey() const { return LV; }

    FIELDS(LV, TroopsCapacity, TotalExp1, TotalExp2, TotalExp3);
};

/// Captain data per captain kind and level.
struct Designer_CaptainDataLVData {
    // Keyed by ID, so the row for a captain kind at a level is found by comparing CaptainType and
    // Lv. The store gives this table no kind, so it has no rows to walk.
    int ID = 0;
    int CaptainType = 0;
    // Written Lv here but LV in other rows. Names are case-sensitive, so code that looks for a
    // field called LV passes this one by.
    int Lv = 0;
    int SLGSkillID = 0;
    int ModuleSkillID1 = 0, ModuleSkillID2 = 0, ModuleSkillID3 = 0;
    int CombatPointAdd = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, CaptainType, Lv, SLGSkillID, ModuleSkillID1, ModuleSkillID2, ModuleSkillID3, CombatPointAdd);
};

/// Captain data per captain kind and rank.
struct Designer_CaptainDataRankData {
    // The key is again ID and not the rank, unlike Designer_CaptainRankData. This table has no
    // file either.
    int ID = 0;
    int CaptainType = 0;
    int Rank = 0;
    int MasteryID1 = 0, MasteryID2 = 0, MasteryID3 = 0;
    int Tonnage = 0;
    int CombatPointAdd = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, CaptainType, Rank, MasteryID1, MasteryID2, MasteryID3, Tonnage, CombatPointAdd);
};

/// Captain quality grade.
struct Designer_CaptainQualityData {
    int ID = 0;
    int NameID = 0;
    int CallValue = 0;
    int SkillUpgradeGroup = 0;
    int SkillCommonItem = 0;
    int StarMaterialType = 0;
    int StarSourceGroup = 0;
    int StarMedalsType = 0;
    std::string BackGround;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, NameID, CallValue, SkillUpgradeGroup, SkillCommonItem, StarMaterialType, StarSourceGroup, StarMedalsType,
           BackGround);
};

/// Captain rank, keyed by `Rank`.
struct Designer_CaptainRankData {
    int Rank = 0;
    int NameID = 0;
    int DescriptionID = 0;
    std::string IconName;
    int RankItemValue = 0;
    int RankUpTime = 0;

    // Rank is the key, and there is no ID member to fall back on.
    uint32_t GetDictionaryKey() const { return Rank; }

    FIELDS(Rank, NameID, DescriptionID, IconName, RankItemValue, RankUpTime);
};

/// Captain star levels, keyed by `LV`.
struct Designer_StarExperienceData {
    int LV = 0;
    int StarLimit = 0;
    int TotalExp = 0;

    // One row for each star level; the conversion to uint32_t leaves levels of 0 and above
    // unchanged.
    uint32_t GetDictionaryKey() const { return LV; }

    FIELDS(LV, StarLimit, TotalExp);
};

/// A skill at one level: main effect and up to four triggered effects.
struct Designer_SkillData {
    int ID = 0;
    int NameID = 0;
    int DescriptionID = 0;
    std::string IconAtlas;
    std::string IconName;
    // Group and LV are ordinary fields. Each level has its own ID, so going from one level to the
    // next means finding the row with the same Group and the next LV.
    int Group = 0;
    int LV = 0;
    int SkillType = 0;
    int RageValue = 0;
    int ConditionID = 0;
    int ConditionValue = 0;
    int Probability = 0;
    int SkillLogic = 0;
    int SkillCheckValue = 0;
    int EffectType = 0;
    int EffectValue = 0;
    int NewEffectID = 0;
    // Four blocks of eight members, one for each triggered effect, with the block's number as
    // suffix. They do not mirror the main effect above: they have Target, TriggerType and
    // TriggerValue, while SkillLogic, EffectType and EffectValue exist only without a suffix.
    int ConditionID1 = 0, ConditionValue1 = 0, Probability1 = 0, Target1 = 0, SkillCheckValue1 = 0, TriggerType1 = 0,
        TriggerValue1 = 0, NewEffectID1 = 0, ConditionID2 = 0, ConditionValue2 = 0, Probability2 = 0, Target2 = 0,
        SkillCheckValue2 = 0, TriggerType2 = 0, TriggerValue2 = 0, NewEffectID2 = 0, ConditionID3 = 0,
        ConditionValue3 = 0, Probability3 = 0, Target3 = 0, SkillCheckValue3 = 0, TriggerType3 = 0, TriggerValue3 = 0,
        NewEffectID3 = 0, ConditionID4 = 0, ConditionValue4 = 0, Probability4 = 0, Target4 = 0, SkillCheckValue4 = 0,
        TriggerType4 = 0, TriggerValue4 = 0, NewEffectID4 = 0;
    // Kept as text, so it must be parsed before it can be used as a number.
    std::string HitForceDelay;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, NameID, DescriptionID, IconAtlas, IconName, Group, LV, SkillType, RageValue, ConditionID, ConditionValue,
           Probability, SkillLogic, SkillCheckValue, EffectType, EffectValue, NewEffectID, ConditionID1,
           ConditionValue1, Probability1, Target1, SkillCheckValue1, TriggerType1, TriggerValue1, NewEffectID1,
           ConditionID2, ConditionValue2, Probability2, Target2, SkillCheckValue2, TriggerType2, TriggerValue2,
           NewEffectID2, ConditionID3, ConditionValue3, Probability3, Target3, SkillCheckValue3, TriggerType3,
           TriggerValue3, NewEffectID3, ConditionID4, ConditionValue4, Probability4, Target4, SkillCheckValue4,
           TriggerType4, TriggerValue4, NewEffectID4, HitForceDelay);
};

/// Skill upgrade cost by quality and level sum.
struct Designer_SkillUpgradeData {
    int ID = 0;
    // Quality and LevelSum together pick the cost, but the key is ID, so a lookup has to compare
    // both fields row by row.
    int Quality = 0;
    int LevelSum = 0;
    int ItemValue = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, Quality, LevelSum, ItemValue);
};

/// A commander portrait that the lord can unlock.
struct Designer_CommanderData {
    int ID = 0;
    int UnlockCondition = 0;
    // Three values here against two in Designer_LordData, so code shared by both rows cannot use
    // UnlockValue3.
    int UnlockValue1 = 0, UnlockValue2 = 0, UnlockValue3 = 0;
    std::string Portrait;
    int NameID = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, UnlockCondition, UnlockValue1, UnlockValue2, UnlockValue3, Portrait, NameID);
};

/// A lord portrait or avatar.
struct Designer_LordData {
    int ID = 0;
    int NameID = 0;
    int UnlockCondition = 0;
    int UnlockValue1 = 0, UnlockValue2 = 0;
    int TargetBuffID1 = 0, TargetBuffID2 = 0, TargetBuffID3 = 0, TargetBuffID4 = 0, TargetBuffID5 = 0;
    std::string SquareIconAtlas;
    // Breaks the naming pattern of its neighbours, but FIELDS gives out this exact spelling, so a
    // rename would change the field's name there too.
    std::string Icon_player_s;
    std::string SquareIcon;
    std::string RectangleIconSAtlas;
    std::string RectangleIcon;
    // A number, while the other picture members of this row are strings.
    int SpineName = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, NameID, UnlockCondition, UnlockValue1, UnlockValue2, TargetBuffID1, TargetBuffID2, TargetBuffID3,
           TargetBuffID4, TargetBuffID5, SquareIconAtlas, Icon_player_s, SquareIcon, RectangleIconSAtlas, RectangleIcon,
           SpineName);
};
