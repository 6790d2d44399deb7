#pragma once

#include <array>
#include <cstdint>

#include "core_api/FixedText.h"
#include "platform/base/Fields.h"

// Buildings of the home base, and the queues that work in it.

/// One building type at one level. The levels of a type have consecutive ids; 0 is an empty entry in every list.
struct BuildData {
    int m_ID = 0;
    int m_BuildType = 0;
    int m_BuildLimit = 0;     ///< How many of the type may stand.
    int m_BuildPosition = 0;  ///< The first of its positions.
    int m_BuldOpen = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    bool m_ShowFlag = false;
    int m_BuildLV = 0;
    RowText m_IconName;
    std::array<int, 4> m_FrontBuildID{};  ///< Required buildings.
    std::array<int, 2> m_FrontTechID{};
    std::array<int, 5> m_UpCostType{};
    std::array<int, 5> m_UpCostValue{};
    int m_BuildTime = 0;
    std::array<int, 5> m_ReGetType{};
    std::array<int, 5> m_ReGetValue{};
    std::array<int, 5> m_BuildBuffType{};
    std::array<int, 2> m_BuildBuffTypePlus{};
    std::array<uint8_t, 2> m_BuildBuffIDisplay{};
    int m_BuildEffectID = 0;
    int m_TimeDiscount = 0;
    int m_Tag = 0;  ///< 0 on a first level: the building has no name label.
    int m_CombatPoint = 0;

    FIELDS(m_ID, m_BuildType, m_BuildLimit, m_BuildPosition, m_BuldOpen, m_NameID, m_DescriptionID, m_ShowFlag,
           m_BuildLV, m_IconName, m_FrontBuildID, m_FrontTechID, m_UpCostType, m_UpCostValue, m_BuildTime, m_ReGetType,
           m_ReGetValue, m_BuildBuffType, m_BuildBuffTypePlus, m_BuildBuffIDisplay, m_BuildEffectID, m_TimeDiscount,
           m_Tag, m_CombatPoint);
};

/// How a building looks.
struct BuildEffectData {
    int m_ID = 0;
    RowText m_IdlePrefab;
    float m_IdleSize = 0;
    float m_WorkingSize = 0;
    RowText m_WorkingMaterial;
    RowText m_SelectPrefabName;
    float m_SelectSize = 0;

    FIELDS(m_ID, m_IdlePrefab, m_IdleSize, m_WorkingSize, m_WorkingMaterial, m_SelectPrefabName, m_SelectSize);
};

/// One area of the home base and the building types it offers, in parallel lists.
struct BuildAreaData {
    int m_ID = 0;
    int m_AreaBuildLimit = 0;  ///< Entries in use.
    std::array<int, 14> m_BuildType{};
    std::array<int, 14> m_BuildLimit{};
    std::array<int, 14> m_BuildPosition{};  ///< Slot index + 1.

    FIELDS(m_ID, m_AreaBuildLimit, m_BuildType, m_BuildLimit, m_BuildPosition);
};

/// One building type.
struct BuildTypeData {
    int m_ID = 0;
    int m_UseType = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    int m_Grid = 0;
    int m_TotalSize = 0;
    int m_GroundSize = 0;
    int m_Limit = 0;

    FIELDS(m_ID, m_UseType, m_NameID, m_DescriptionID, m_Grid, m_TotalSize, m_GroundSize, m_Limit);
};

/// What stands on one slot.
struct BuildSlotInfo {
    uint16_t data_id = 0;  ///< A `BuildData` id.

    FIELDS(data_id);
};

/// One running queue job.
struct SequenceData {
    uint16_t id = 0;
    uint32_t value = 0;
    uint32_t time = 0;  ///< Server time at which it ends.
    int total_time = 0;

    FIELDS(id, value, time, total_time);
};
