#pragma once

#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

/// An item's cell in a store, with a line whose meaning depends on the store's tab.
class UI_SV_Item_Store : public engine::Component {
public:
    enum StoreType { STORE_TYPE_RESOURCE, STORE_TYPE_SPEEDUP, STORE_TYPE_POWERUP, STORE_TYPE_ELSE };

    void Setup();
    /// An id that is no item changes nothing.
    void SetData(int itemId, int tabType);
    void SetCount_Store(const ItemData& item, int tabType);
    void SetClick(Action<> handler);

private:
    Ref<ui::Label> Label_Count;
    Ref<ui::Button> m_Button;
};
