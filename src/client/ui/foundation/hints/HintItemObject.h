#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Label;
}  // namespace ui
class UIItemIcon;

struct ItemData;

/// A row of a hint with an item's icon, name and count.
class HintItemObject : public engine::Component {
public:
    void SetUp();
    void SetItemData(const ItemData& data, int cnt);
    void SetLabelColor(Color color);
    void SetOtherItemIcon(const std::string& ImgName);
    void SetOtherItemName(std::string_view aName);

private:
    Ref<ui::Label> label_Name_, label_Count_;
    Ref<UIItemIcon> m_ItemIcon;
};
