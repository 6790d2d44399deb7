/*
 * Compares the held amount of an item with the needed one and shows both after the item's name.
 * SetItemID stores the two inputs and refreshes at once.
 */
#include "client/research/conditions/Condition_Module_Item.h"
#include "platform/ui/Sprite.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"

void Condition_Module_Item::SetItemID(int itemID, int needValue) {
    currItemID = itemID;
    currNeedValue = needValue;
    Init();
    Icon->SetSprite("icon_con_item");
    RefreshCondition();
}

void Condition_Module_Item::RefreshCondition() {
    // The needed amount starts at -1, which means unset; 0 is a valid need.
    if (currItemID < 0 || currNeedValue < 0) return;
    currItemData = SysPluginData::GetItemData(currItemID);
    if (!currItemData) return;
    currHaveValue = SysPlugin::instance->Resource->GetResourceValue(currItemID);
    // Holding 5 of 5 meets the condition, 4 of 5 does not.
    ShowCondition(Format::Fill("{0}   {1}", TableValueFormat::_TableValueFormat_ItemData_Name(currItemID),
                               Format::Text(kHeldOfNeeded, currHaveValue, currNeedValue)),
                  currHaveValue >= currNeedValue);
}
