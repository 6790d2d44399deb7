#pragma once

#include <array>
#include <cstdint>

#include "core_api/FixedText.h"
#include "platform/base/Fields.h"

// Buffs: their rows and the ones the player has.

enum class EBuffItemType { MOVE_HOME, WAR, DEFENSE, FIGHTING, MILITARY, RESOURCES };

/// A timed or permanent modifier with up to two results.
struct BuffData {
    int m_ID = 0;
    int m_GroupID = 0;  ///< Buffs of one group add up.
    int m_LV = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    RowText m_IconName;
    int m_Overlying = 0;
    int m_OverlyingCount = 0;
    int m_Probability = 0;
    int m_ContinueType = 0;     ///< 0 permanent, 1 timed.
    float m_ContinueValue = 0;  ///< Duration in seconds.
    int m_ResultTypeID1 = 0;
    float m_ResultTypeValue1 = 0;
    int m_ResultTypeID2 = 0;
    float m_ResultTypeValue2 = 0;
    std::array<int, 4> m_ConversionType{};  ///< How each placeholder of the description is shown.
    int m_BuffStyle = 0;
    int m_NewEffectID = 0;
    int m_Type = 0;
    int m_ShowType = 0;

    FIELDS(m_ID, m_GroupID, m_LV, m_NameID, m_DescriptionID, m_IconName, m_Overlying, m_OverlyingCount, m_Probability,
           m_ContinueType, m_ContinueValue, m_ResultTypeID1, m_ResultTypeValue1, m_ResultTypeID2, m_ResultTypeValue2,
           m_ConversionType, m_BuffStyle, m_NewEffectID, m_Type, m_ShowType);
};

/// A kind of buff.
struct BuffTypeData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    RowText m_IconName;
    int m_ValueType = 0;
    int m_UsingType = 0;
    int m_UsingGroup = 0;

    FIELDS(m_ID, m_NameID, m_DescriptionID, m_IconName, m_ValueType, m_UsingType, m_UsingGroup);
};

/// A family of items that give one buff.
struct BuffItemData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    int m_BuffItemType = 0;  ///< An `EBuffItemType`.
    int m_SellGroup = 0;     ///< The store type that sells them, or 0.
    RowText m_IconName;

    FIELDS(m_ID, m_NameID, m_DescriptionID, m_BuffItemType, m_SellGroup, m_IconName);
};

/// How a family of buffs is shown.
struct BuffStyleData {
    int m_ID = 0;
    int m_StyleName = 0;
    RowText m_IconName;
    int m_UsingType = 0;

    FIELDS(m_ID, m_StyleName, m_IconName, m_UsingType);
};

/// An active buff as the core reports it.
struct BuffInfo_Base {
    uint8_t num = 0;
    uint32_t vaild_time = 0;  ///< Server time at which it ends, or 0 when it never does.

    FIELDS(num, vaild_time);
};

/// An active buff with its id.
struct BuffInfo : BuffInfo_Base {
    int ID = 0;

    FIELDS(num, vaild_time, ID);
};
