/*
 * Forwards a speed-up row's item calls to the UI_ItemData widget on its ItemData child. SetUp must
 * run first, since it finds the widget that the other methods use without a check.
 */
#include "client/shop/UI_SpeedUpItemData.h"

#include "client/ui/widgets/icons/UI_ItemData.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_SpeedUpItemData);

void UI_SpeedUpItemData::SetUp(int showModuleType) {
    // Looked up once; a later SetUp reuses the widget and only passes the flag again.
    if (!ui_ItemData_) ui_ItemData_ = Child<UI_ItemData>("ItemData");
    // The type shrinks to a flag: 1 and 2 both give true.
    ui_ItemData_->SetUp(showModuleType != 0);
}

void UI_SpeedUpItemData::SetItemData(const ItemData& item) {
    ui_ItemData_->SetItemData(item);
}

void UI_SpeedUpItemData::SetItemNoLimit() {
    ui_ItemData_->SetItemNoLimit();
}

void UI_SpeedUpItemData::SetItemCount(int count, bool visible) {
    ui_ItemData_->SetItemCount(count, visible);
}

void UI_SpeedUpItemData::ShowItemDescribtion(bool shown) {
    ui_ItemData_->ShowItemDescription(shown);
}

void UI_SpeedUpItemData::SetDragWidgetHeight(int height) {
    ui_ItemData_->SetDragWidgetHeight(height);
}
