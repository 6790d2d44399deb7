#pragma once

#include <array>
#include <cstdint>

#include "core_api/FixedText.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/enums/StoreType.h"
#include "platform/base/Fields.h"

// Items, resources, stores and what else is bought or owned.

/// An item. A row whose id is a resource type names that resource.
struct ItemData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    int m_ResourceType = 0;
    int m_ResourceGrade = 0;
    int m_Value1 = 0;  ///< The buff that holds its amount, or a box's drop group.
    int m_Value2 = 0;
    int m_Value3 = 0;
    int m_Value4 = 0;
    int m_ResourceLimit = 0;  ///< The most a player may hold.
    RowText m_IconName;
    int m_Usable = 0;  ///< 0 usable with a count, 1 not usable, 2 usable one at a time.

    std::string GetIconPath() const { return "Icons/Item/" + m_IconName; }

    FIELDS(m_ID, m_NameID, m_DescriptionID, m_ResourceType, m_ResourceGrade, m_Value1, m_Value2, m_Value3, m_Value4,
           m_ResourceLimit, m_IconName, m_Usable);
};

/// A resource type.
struct ResTypeData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    int m_Tabs = 0;  ///< Bag tab from 1, or 0 when the bag does not list it.
    int m_Search = 0;
    int m_ResultCheck = 0;
    RowText m_IconName1;
    RowText m_IconName2;
    RowText m_IconName3;
    int m_Position = 0;
    RowText m_FontColor;  ///< RRGGBB.
    int m_IconInfo = 0;   ///< What an item's icon adds: 1 a buff value, 2 a duration, 4 nothing.

    FIELDS(m_ID, m_NameID, m_DescriptionID, m_Tabs, m_Search, m_ResultCheck, m_IconName1, m_IconName2, m_IconName3,
           m_Position, m_FontColor, m_IconInfo);
};

/// A place where an item can be got.
struct SourceData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    RowText m_IconName;
    int m_Group = 0;
    int m_GotoType = 0;
    int m_GotoRef = 0;

    FIELDS(m_ID, m_NameID, m_DescriptionID, m_IconName, m_Group, m_GotoType, m_GotoRef);
};

/// One offer of a store.
struct TableStoreData {
    int m_ID = 0;
    int m_SellGroup = 0;  ///< The store type.
    int m_SellItemID = 0;
    int m_SellItemValue = 0;
    int m_TradeItemValue = 0;  ///< Price in the store's first currency.
    int m_TradeItemValue2 = 0;
    int m_Switch = 0;  ///< 1 when on sale.

    FIELDS(m_ID, m_SellGroup, m_SellItemID, m_SellItemValue, m_TradeItemValue, m_TradeItemValue2, m_Switch);
};

/// One store page.
struct TableStoreTypeData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    int m_TradeResurceType = 0;
    int m_TradeResurceType2 = 0;
    int m_TradeGroup = 0;
    int m_ResType1 = 0;
    int m_ResType2 = 0;
    int m_BuffType = 0;
    int m_TabIndex = 0;
    RowText m_TradeBanner;

    /// The store that sells a resource, or `StoreType::NONE`.
    static constexpr StoreType GetRefStoreTypeByResType(int resType) {
        switch (resType) {
            case ResourceType::HE3: return StoreType::HE3_ADD;
            case ResourceType::IRON: return StoreType::IRON_ADD;
            case ResourceType::GOLD: return StoreType::GOLD_ADD;
            case ResourceType::DARMATTER: return StoreType::DARK_MATTER_ADD;
            case ResourceType::VIP_POINTS_COUPON: return StoreType::VIP_POINT_ADD;
            case ResourceType::SPECIAL_CAPTAIN_EXP: return StoreType::CAPTAIN_EXP_ADD;
            case ResourceType::ACTION_POINT: return StoreType::ACTION_POINT_ADD;
            default: return StoreType::NONE;
        }
    }

    FIELDS(m_ID, m_NameID, m_DescriptionID, m_TradeResurceType, m_TradeResurceType2, m_TradeGroup, m_ResType1,
           m_ResType2, m_BuffType, m_TabIndex, m_TradeBanner);
};

/// One pool of the merit lottery.
struct MeritLotteryData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    int m_CostResourceType = 0;
    int m_Cost = 0;
    int m_DropGroupID = 0;
    int m_ScheduleDataID = 0;
    RowText m_IconName;
    int m_Sequence = 0;

    FIELDS(m_ID, m_NameID, m_DescriptionID, m_CostResourceType, m_Cost, m_DropGroupID, m_ScheduleDataID, m_IconName,
           m_Sequence);
};

namespace core_api {

/// One VIP level.
struct VIPData {
    int m_LV = 0;
    int m_EXP = 0;
    int m_DailyGift = 0;
    int m_CashPack = 0;
    FixedText<40> m_NewSign;  ///< Positions (from 1) of the buffs new at this level, separated by semicolons.
    std::array<int, 30> m_BuffDataID{};

    FIELDS(m_LV, m_EXP, m_DailyGift, m_CashPack, m_NewSign, m_BuffDataID);
};

}  // namespace core_api
