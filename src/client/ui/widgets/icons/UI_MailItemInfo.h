/*
 * Passes the item and its number on to a large icon and writes the name in a label. SetUp creates
 * the icon, so it comes before SetItemData and SetItemNum.
 */
#pragma once

#include <string_view>

#include "client/ui/widgets/icons/UIItemIcon.h"
#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

/// An attachment of a mail: a large icon and a name.
class UI_MailItemInfo : public engine::Component {
public:
    void SetUp();
    void SetItemData(const Maybe<ItemData>& itemData) { m_ItemIcon->SetItemData(itemData); }
    void SetItemNum(int num) { m_ItemIcon->SetCount(num); }
    void SetItemName(std::string_view itemName) { m_labelName->SetText(itemName); }

private:
    Ref<UIItemIcon> m_ItemIcon;
    // Comes in through FIELDS; SetUp does not look for it.
    Ref<ui::Label> m_labelName;
    FIELDS(m_labelName);
};
