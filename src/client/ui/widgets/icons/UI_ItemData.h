#pragma once

#include "client/ui/widgets/icons/UIItemIcon.h"
#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"
#include "platform/ui/Widget.h"

/// An item's row in a store or the bag: its icon, name, description and count.
class UI_ItemData : public engine::Component {
public:
    void SetUp(bool showModuleType = false);
    /// The line that says how long the item's effect lasts.
    void ShowModuleType(bool active) { Child("ModuleTypeLabel")->SetActive(active); }
    void SetItemData(const ItemData& itemData);
    void SetItemCount(int itemCount, bool visable = true);
    void SetItemNoLimit();
    void ShowNew(bool bShow);
    void ShowItemDescription(bool bShow) { Child("DescriptionLabel")->SetActive(bShow); }
    void SetDragWidgetHeight(int height) { Child<ui::Widget>("DragCollider")->SetHeight(height); }
    int GetItemDataID() const { return itemDataID_; }

private:
    void ShowDuration(const ItemData& item);

    Ref<UIItemIcon> m_ItemIcon;
    Ref<Node> obj_new;
    int itemDataID_ = -1;
    FIELDS(m_ItemIcon, obj_new);
};
