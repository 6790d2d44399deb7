#pragma once

#include <array>
#include <cstdint>

#include "core_api/FixedText.h"
#include "platform/base/Fields.h"

// Research and blueprints.

/// One level of one technology. The levels of a group have consecutive ids; 0 is an empty entry in every list.
struct TechData {
    int m_ID = 0;
    int m_TechType = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    RowText m_AtlasName;
    RowText m_IconName;
    int m_Gather = 0;  ///< The page: 201 to 203 are the guild's.
    int m_SubGather = 0;
    int m_LV = 0;
    int m_Group = 0;
    int m_GroupPosition = 0;  ///< Cell in the tree from 1, five to a row.
    std::array<int, 5> m_FrontTechID{};
    std::array<int, 5> m_BackTechID{};
    std::array<int, 3> m_FrontBuildID{};
    int m_ProTime = 0;
    std::array<int, 5> m_TechCostType{};
    std::array<int, 5> m_TechCostValue{};
    std::array<int, 5> m_ReGetType{};
    std::array<int, 5> m_ReGetValue{};
    std::array<int, 4> m_TechGetGift{};
    std::array<int, 3> m_TechBuff{};
    int m_TechExpNeed = 0;
    std::array<int, 5> m_RewardType{};
    std::array<int, 5> m_RewardValue{};
    int m_CombatPoint = 0;

    FIELDS(m_ID, m_TechType, m_NameID, m_DescriptionID, m_AtlasName, m_IconName, m_Gather, m_SubGather, m_LV, m_Group,
           m_GroupPosition, m_FrontTechID, m_BackTechID, m_FrontBuildID, m_ProTime, m_TechCostType, m_TechCostValue,
           m_ReGetType, m_ReGetValue, m_TechGetGift, m_TechBuff, m_TechExpNeed, m_RewardType, m_RewardValue,
           m_CombatPoint);
};

/// A technology that the player has researched.
struct TechInfo {
    uint16_t ID = 0;  ///< The `TechData` of the level held.

    FIELDS(ID);
};

/// A category of the research menu, with up to six sub-pages.
struct TechTypeData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    RowText m_IconName;
    RowText m_PicName;
    RowText m_SubIconName1;
    int m_SubNameID1 = 0;
    RowText m_SubIconName2;
    int m_SubNameID2 = 0;
    RowText m_SubIconName3;
    int m_SubNameID3 = 0;
    RowText m_SubIconName4;
    int m_SubNameID4 = 0;
    RowText m_SubIconName5;
    int m_SubNameID5 = 0;
    RowText m_SubIconName6;
    int m_SubNameID6 = 0;

    FIELDS(m_ID, m_NameID, m_DescriptionID, m_IconName, m_PicName, m_SubIconName1, m_SubNameID1, m_SubIconName2,
           m_SubNameID2, m_SubIconName3, m_SubNameID3, m_SubIconName4, m_SubNameID4, m_SubIconName5, m_SubNameID5,
           m_SubIconName6, m_SubNameID6);
};

/// A blueprint: what it needs, and what making, repairing, scrapping and raising its product cost.
struct DrawingData {
    int m_ID = 0;
    int m_Type = 0;  ///< A `DrawingType::UI_DrawingType`.
    int m_NameID = 0;
    int m_SearchID = 0;  ///< The ship or module that it makes.
    int m_LV = 0;
    int m_Group = 0;
    int m_Quality = 0;
    std::array<int, 2> m_FrontBuildID{};
    std::array<int, 2> m_FrontTechID{};
    std::array<int, 2> m_FrontDrawID{};
    std::array<int, 5> m_ProCostType{};
    std::array<int, 5> m_ProCostValue{};
    int m_ProTime = 0;
    std::array<int, 5> m_FixCostType{};
    std::array<int, 5> m_FixCostValue{};
    int m_FixTime = 0;
    std::array<int, 5> m_ReGetType{};
    std::array<int, 5> m_ReGetValue{};
    int m_ReGetTime = 0;
    std::array<int, 5> m_LvUpType{};
    std::array<int, 5> m_LvUpValue{};
    int m_LvUpTime = 0;
    std::array<int, 5> m_ChangeType{};
    std::array<int, 5> m_ChangeValue{};
    int m_ChangeTime = 0;

    FIELDS(m_ID, m_Type, m_NameID, m_SearchID, m_LV, m_Group, m_Quality, m_FrontBuildID, m_FrontTechID, m_FrontDrawID,
           m_ProCostType, m_ProCostValue, m_ProTime, m_FixCostType, m_FixCostValue, m_FixTime, m_ReGetType,
           m_ReGetValue, m_ReGetTime, m_LvUpType, m_LvUpValue, m_LvUpTime, m_ChangeType, m_ChangeValue, m_ChangeTime);
};

/// A blueprint that the player holds.
struct DrawingTechInfo {
    uint16_t ID = 0;

    FIELDS(ID);
};
