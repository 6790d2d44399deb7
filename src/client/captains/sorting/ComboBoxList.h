#pragma once

#include <string>
#include <vector>

#include "client/core_bridge/TextId.h"
#include "platform/scene/Component.h"
#include "platform/ui/controls/DropDown.h"

namespace ui {
class DropDown;
}
class ComboBoxNameCtrl;

/// Fills the drop-down that sorts a captain list, and passes the player's choice to its child "NameLabel".
class ComboBoxList : public engine::Component {
public:
    void SetUp();
    void SetItemNameToPopupList();

private:
    void OnStarted() override;
    /// The open list is on the window stack, so that the back key closes it alone; closed, it drops off.
    void PutOpenListOnStack();
    void CloseList();

    Ref<ui::DropDown> m_PopupList;
    Ref<ComboBoxNameCtrl> m_NameCtrl;
    std::vector<TextId> m_ItemNameIDList;
    std::vector<std::string> m_ItemNameList;

    FIELDS(m_ItemNameIDList);
};
