/*
 * Describes the rows for buffs, buildings, research and early warnings as plain structs. Each one
 * gives its key through GetDictionaryKey(), which DesignerTable requires, and lists its members in
 * FIELDS, through which generic code such as DataTableManager::LoadData visits them by name. A new
 * row starts with zeros and empty strings, so a value that is not filled in reads as 0. A new
 * column needs both a member and an entry in FIELDS.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Fields.h"

/// A buff (timed or permanent modifier): level in its group, texts, stacking, duration and up to two results.
struct Designer_BuffData {
    int ID = 0;
    int GroupID = 0;
    int LV = 0;
    // Name and description are numbers here; the wording itself is not part of the row.
    int NameID = 0;
    int DescriptionID = 0;
    std::string IconName;
    int Overlying = 0;
    int OverlyingCount = 0;
    int Probability = 0;
    // The suffix is no position: ConversionType3 is declared first, then 0, 1 and 2. Go by the
    // name and not by the order.
    int ConversionType3 = 0;
    int ContinueType = 0;
    int ContinueValue = 0;
    int ConversionType0 = 0;
    int RepeatIntervalTime = 0;
    int ResultTypeID1 = 0;
    // The two result values are the only floats in this row, so storing them in an int would cut
    // off fractions.
    float ResultTypeValue1 = 0;
    int ConversionType1 = 0;
    int ResultTypeID2 = 0;
    float ResultTypeValue2 = 0;
    int ConversionType2 = 0;
    int BuffStyle = 0;
    int NewEffectID = 0;
    int Type = 0;
    int EffectDisplay = 0;
    int ShowType = 0;

    // The concept DataIDInterFace wants exactly uint32_t, so returning int would not compile as a
    // table row. A negative ID wraps: -1 becomes 4294967295. A lookup with the int -1 wraps the
    // same way and still matches.
    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, GroupID, LV, NameID, DescriptionID, IconName, Overlying, OverlyingCount, Probability, ConversionType3,
           ContinueType, ContinueValue, ConversionType0, RepeatIntervalTime, ResultTypeID1, ResultTypeValue1,
           ConversionType1, ResultTypeID2, ResultTypeValue2, ConversionType2, BuffStyle, NewEffectID, Type,
           EffectDisplay, ShowType);
};

/// An item that grants a buff.
struct Designer_BuffItemData {
    int ID = 0;
    int NameID = 0;
    int DescriptionID = 0;
    int BuffItemType = 0;
    int SellGroup = 0;
    std::string IconName;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, NameID, DescriptionID, BuffItemType, SellGroup, IconName);
};

/// A buff style.
struct Designer_BuffStyleData {
    int ID = 0;
    // A number in spite of its name, unlike IconName below.
    int StyleName = 0;
    std::string IconName;
    int UsingType = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, StyleName, IconName, UsingType);
};

/// One line of the command centre's buff overview.
struct Designer_BuffViewData {
    int ID = 0;
    int BuffViewType = 0;
    int BuffType = 0;
    int BuffType2 = 0;
    // Also a number and not a text.
    int BuffTypeName = 0;
    int ViewPercent = 0;  ///< Non-zero: show the sum as a percentage.

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, BuffViewType, BuffType, BuffType2, BuffTypeName, ViewPercent);
};

/// A building at one level: prerequisites, five upgrade costs, build time, five returned resources, buffs.
struct Designer_BuildData {
    int ID = 0;
    int BuildType = 0;
    int BuildLimit = 0;
    int BuildPosition = 0;
    int BuildOpen = 0;
    int NameID = 0;
    int DescriptionID = 0;
    // Each level is a row of its own with its own ID. Levels 1 and 2 of one BuildType are two
    // rows, so finding a level by type means matching both fields.
    int BuildLV = 0;
    // Prerequisites are separate members and not an array, so a check must name all four buildings
    // and both technologies.
    int FrontBuildID1 = 0, FrontBuildID2 = 0, FrontBuildID3 = 0, FrontBuildID4 = 0;
    int FrontTechID1 = 0, FrontTechID2 = 0;
    // Type and value belong together by suffix: UpCostValue2 is the amount for UpCostType2.
    int UpCostType1 = 0, UpCostValue1 = 0, UpCostType2 = 0, UpCostValue2 = 0, UpCostType3 = 0, UpCostValue3 = 0,
        UpCostType4 = 0, UpCostValue4 = 0, UpCostType5 = 0, UpCostValue5 = 0;
    int BuildTime = 0;
    // Refunds are figures of their own and are not worked out from the costs, so a changed cost
    // leaves them as they are.
    int ReGetType1 = 0, ReGetValue1 = 0, ReGetType2 = 0, ReGetValue2 = 0, ReGetType3 = 0, ReGetValue3 = 0,
        ReGetType4 = 0, ReGetValue4 = 0, ReGetType5 = 0, ReGetValue5 = 0;
    int BuildBuffID1 = 0, BuildBuffID2 = 0, BuildBuffID3 = 0, BuildBuffID4 = 0, BuildBuffID5 = 0;
    // A second, shorter series beside BuildBuffID1 to 5, easy to mix up: BuildBuffIDA1 is not
    // BuildBuffID1. The odd spelling of BuildBuffIDisplay1 is also the name that FIELDS gives out,
    // so renaming the member changes what matches it.
    int BuildBuffIDA1 = 0, BuildBuffIDisplay1 = 0, BuildBuffIDA2 = 0, BuildBuffIDisplay2 = 0;
    int BuildItemID = 0;
    int BuildEffectID = 0;
    int TimeDiscount = 0;
    int Tag = 0;
    int CombatPoint = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, BuildType, BuildLimit, BuildPosition, BuildOpen, NameID, DescriptionID, BuildLV, FrontBuildID1,
           FrontBuildID2, FrontBuildID3, FrontBuildID4, FrontTechID1, FrontTechID2, UpCostType1, UpCostValue1,
           UpCostType2, UpCostValue2, UpCostType3, UpCostValue3, UpCostType4, UpCostValue4, UpCostType5, UpCostValue5,
           BuildTime, ReGetType1, ReGetValue1, ReGetType2, ReGetValue2, ReGetType3, ReGetValue3, ReGetType4,
           ReGetValue4, ReGetType5, ReGetValue5, BuildBuffID1, BuildBuffID2, BuildBuffID3, BuildBuffID4, BuildBuffID5,
           BuildBuffIDA1, BuildBuffIDisplay1, BuildBuffIDA2, BuildBuffIDisplay2, BuildItemID, BuildEffectID,
           TimeDiscount, Tag, CombatPoint);
};

/// A research at one level: tree position, prerequisites and follow-ups, five costs, five refunds, rewards, buffs.
struct Designer_TechnologyData {
    int ID = 0;
    int TechType = 0;
    int NameID = 0;
    int DescriptionID = 0;
    std::string AtlasName;
    std::string IconName;
    int Gather = 0;
    int SubGather = 0;
    int LV = 0;
    int Group = 0;
    int GroupPosition = 0;
    int FrontTechID1 = 0, FrontTechID2 = 0, FrontTechID3 = 0, FrontTechID4 = 0, FrontTechID5 = 0;
    // Follow-ups are stored as well as prerequisites. A link between two technologies thus stands
    // in both rows, and changing one side does not update the other.
    int BackTechID1 = 0, BackTechID2 = 0, BackTechID3 = 0, BackTechID4 = 0, BackTechID5 = 0;
    int FrontBuildID1 = 0, FrontBuildID2 = 0, FrontBuildID3 = 0;
    int TechCostType1 = 0, TechCostValue1 = 0, TechCostType2 = 0, TechCostValue2 = 0, TechCostType3 = 0,
        TechCostValue3 = 0, TechCostType4 = 0, TechCostValue4 = 0, TechCostType5 = 0, TechCostValue5 = 0;
    int ProTime = 0;
    int ReGetType1 = 0, ReGetValue1 = 0, ReGetType2 = 0, ReGetValue2 = 0, ReGetType3 = 0, ReGetValue3 = 0,
        ReGetType4 = 0, ReGetValue4 = 0, ReGetType5 = 0, ReGetValue5 = 0;
    // A single time beside the five refund pairs; it has no type that goes with it.
    int ReGetTime = 0;
    int TechExpNeed = 0;
    int TechQuestGroup = 0;
    int TechGetGift1 = 0, TechGetGift2 = 0, TechGetGift3 = 0, TechGetGift4 = 0;
    int TechBuffData1 = 0, TechBuffData2 = 0, TechBuffData3 = 0;
    // Paired by suffix like the costs, RewardType1 with RewardValue1 up to the fifth.
    int RewardType1 = 0, RewardValue1 = 0, RewardType2 = 0, RewardValue2 = 0, RewardType3 = 0, RewardValue3 = 0,
        RewardType4 = 0, RewardValue4 = 0, RewardType5 = 0, RewardValue5 = 0;
    int CombatPoint = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, TechType, NameID, DescriptionID, AtlasName, IconName, Gather, SubGather, LV, Group, GroupPosition,
           FrontTechID1, FrontTechID2, FrontTechID3, FrontTechID4, FrontTechID5, BackTechID1, BackTechID2, BackTechID3,
           BackTechID4, BackTechID5, FrontBuildID1, FrontBuildID2, FrontBuildID3, TechCostType1, TechCostValue1,
           TechCostType2, TechCostValue2, TechCostType3, TechCostValue3, TechCostType4, TechCostValue4, TechCostType5,
           TechCostValue5, ProTime, ReGetType1, ReGetValue1, ReGetType2, ReGetValue2, ReGetType3, ReGetValue3,
           ReGetType4, ReGetValue4, ReGetType5, ReGetValue5, ReGetTime, TechExpNeed, TechQuestGroup, TechGetGift1,
           TechGetGift2, TechGetGift3, TechGetGift4, TechBuffData1, TechBuffData2, TechBuffData3, RewardType1,
           RewardValue1, RewardType2, RewardValue2, RewardType3, RewardValue3, RewardType4, RewardValue4, RewardType5,
           RewardValue5, CombatPoint);
};

/// A research tree page.
struct Designer_TechnologyTypeData {
    int ID = 0;
    int NameID = 0;
    int DescriptionID = 0;
    std::string IconName;
    std::string PictureName;
    // Six pairs of icon and name follow. The icon is a string and the name a number, so one loop
    // over the pairs has to handle two types.
    std::string SubIconName1;
    int SubNameID1 = 0;
    std::string SubIconName2;
    int SubNameID2 = 0;
    std::string SubIconName3;
    int SubNameID3 = 0;
    std::string SubIconName4;
    int SubNameID4 = 0;
    std::string SubIconName5;
    int SubNameID5 = 0;
    std::string SubIconName6;
    int SubNameID6 = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, NameID, DescriptionID, IconName, PictureName, SubIconName1, SubNameID1, SubIconName2, SubNameID2,
           SubIconName3, SubNameID3, SubIconName4, SubNameID4, SubIconName5, SubNameID5, SubIconName6, SubNameID6);
};

/// A value that depends on a technology.
struct Designer_PrometheusData {
    int ID = 0;
    int TypeID = 0;
    int Value1 = 0, Value2 = 0;
    int TechnologyID = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, TypeID, Value1, Value2, TechnologyID);
};

/// An early-warning kind (incoming attack and similar).
struct Designer_EarlyWarningData {
    // The key is this ID. Finding a row by WarningType and CampType means walking the table.
    int ID = 0;
    int WarningType = 0;
    int CampType = 0;
    std::string IconName;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, WarningType, CampType, IconName);
};
