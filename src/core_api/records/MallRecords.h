#pragma once

#include "core_api/FixedText.h"
#include "platform/base/Fields.h"

/// A pack of the cash shop.
struct MallCashPackData {
    enum SellType {
        DAILY_OFFER = 1,
        SPECIAL_OFFER = 2,
        MONTH_CARD = 3,
        GEM_STORE = 4,
        VIP_PACK = 5,
        TRIGGERED_BOX = 6,
        FIRST_TOP_UP = 7,
        SUPER_VALUE = 8,
        GROWTH_FUND = 9,
        SEASON_PASS = 10,
        KEY_POINT_OFFER = 11,
    };

    int m_ID = 0;
    int m_PCID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    int m_SellType = 0;
    int m_NextCashPack = 0;
    int m_DailyReset = 0;  ///< 1 when the purchase count starts again every day.
    int m_ResetTime = 0;   ///< Seconds after which the purchase count starts again; below 1 for never.
    int m_ScheduleDataID = 0;
    int m_CashDataID = 0;
    int m_PurchaseTimes = 0;  ///< Below 1 for no limit.
    int m_CashOffSet = 0;
    int m_DiscountCashID = 0;  ///< The price row of an offer price, if 1 or more.
    int m_GetGem = 0;
    int m_BonusGemRate = 0;
    int m_GroupDataID = 0;  ///< The drop group of its contents.
    int m_GiftID = 0;
    int m_AddedGoods = 0;
    int m_Disposable = 0;  ///< 1 for a pack that is sold once.
    int m_GoodsRate = 0;
    int m_Tag = 0;
    int m_Sequence = 0;
    RowText m_AtlasName;
    RowText m_IconName;

    FIELDS(m_ID, m_PCID, m_NameID, m_DescriptionID, m_SellType, m_NextCashPack, m_DailyReset, m_ResetTime,
           m_ScheduleDataID, m_CashDataID, m_PurchaseTimes, m_CashOffSet, m_DiscountCashID, m_GetGem, m_BonusGemRate,
           m_GroupDataID, m_GiftID, m_AddedGoods, m_Disposable, m_GoodsRate, m_Tag, m_Sequence, m_AtlasName,
           m_IconName);
};
static_assert(sizeof(MallCashPackData) == 288);

/// A drop group, without its contents.
struct DropGroupData {
    int m_ID = 0;
    int m_RandTimes = 0;  ///< Non-zero when it drops at random.
    int m_FilterRestrictions = 0;
};
static_assert(sizeof(DropGroupData) == 12);

/// A price of the cash shop.
struct CashData {
    int m_ID = 0;
    int m_CashID = 0;  ///< The product of the store payment.
    int m_Diamond = 0;

    FIELDS(m_ID, m_CashID, m_Diamond);
};
