#pragma once

#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"

class UI_ItemData;

/// The item block of a speed-up row: icon, name, owned count and description.
class UI_SpeedUpItemData : public engine::Component {
public:
    void SetUp(int showModuleType);
    void SetItemData(const ItemData& item);
    void SetItemNoLimit();
    void SetItemCount(int count, bool visible);
    void ShowItemDescribtion(bool shown);
    void SetDragWidgetHeight(int height);

private:
    Ref<UI_ItemData> ui_ItemData_;
};
