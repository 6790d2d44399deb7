#pragma once

#include "platform/base/Fields.h"

/// An offer of one of the stores that ration their goods.
struct TradeData {
    int m_ID = 0;
    int m_TradeGroup = 0;
    int m_ItemID = 0;
    int m_ItemValue = 0;       ///< How many one purchase gives.
    int m_TradeItemValue = 0;  ///< The price, in the group's currency.
    int m_TradeItemValue2 = 0;
    int m_TradeValue = 0;  ///< The most purchases between two resets.
    int m_ResetType = 0;
    int m_ScheduleID = 0;
    int m_VIPValue = 0;
    int m_ShowDiscount = 0;

    FIELDS(m_ID, m_TradeGroup, m_ItemID, m_ItemValue, m_TradeItemValue, m_TradeItemValue2, m_TradeValue, m_ResetType,
           m_ScheduleID, m_VIPValue, m_ShowDiscount);
};
