/*
 * Fills a drop-down with the texts of a list of ids and wires its events: a choice goes to the
 * name control, and an opening puts the menu on the UI manager's stack with a way to close it.
 */
#include "client/captains/sorting/ComboBoxList.h"

#include "client/captains/sorting/ComboBoxNameCtrl.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/controls/DropDown.h"

REGISTER_COMPONENT(ComboBoxList);

void ComboBoxList::OnStarted() {
    // This finds the drop-down that the next call fills.
    SetUp();
    SetItemNameToPopupList();
}

void ComboBoxList::SetUp() {
    m_PopupList = GetComponent<ui::DropDown>();
    m_NameCtrl = Child<ComboBoxNameCtrl>("NameLabel");
    if (!m_PopupList) return;
    m_PopupList->onChosen += {m_NameCtrl, &ComboBoxNameCtrl::DetectSelectComboBoxItem};
    m_PopupList->onOpened += {this, &ComboBoxList::PutOpenListOnStack};
}

void ComboBoxList::PutOpenListOnStack() {
    UIManager::Instance().AddUI(m_PopupList->menu, {this, &ComboBoxList::CloseList});
}

void ComboBoxList::CloseList() {
    if (m_PopupList) m_PopupList->Close();
}

void ComboBoxList::SetItemNameToPopupList() {
    if (!m_PopupList) return;
    // Cleared first, so that a repeated call does not double the entries.
    m_ItemNameList.clear();
    for (const TextId id : m_ItemNameIDList) m_ItemNameList.push_back(Format::GetTextData(id));
    m_PopupList->items = m_ItemNameList;
}
