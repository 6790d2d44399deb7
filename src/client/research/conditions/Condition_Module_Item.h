#pragma once

#include "client/research/conditions/Condition_Module_Base.h"
#include "core_api/records/ItemRecords.h"

/// Requires an amount of an item. Its go button does nothing.
class Condition_Module_Item : public Condition_Module_Base {
public:
    void SetItemID(int itemID, int needValue);
    void RefreshCondition() override;

private:
    int currItemID = 0;
    int currNeedValue = -1;
    int currHaveValue = 0;
    Maybe<ItemData> currItemData;
};
