/*
 * Runs a grid of colour cells and a strip of titled tabs. A click travels from the cell's
 * OnClickEvent to IconColorHint::OnClickItem, which marks the matching cell, clears the others and
 * passes the index to the registered callback. SetUp must come first, since it attaches the item
 * to each cell that the other methods look up.
 */
#include "client/guild/IconColorHint.h"

#include "client/galaxy/territory/GalaxyGuildAreaLogicGridList.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Arranger.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(IconColorItem);
REGISTER_COMPONENT(IconColorHint);
REGISTER_COMPONENT(IconHorizontalTab);

namespace {
constexpr TextId kFirstTabTitle{208000025};
}

void IconColorItem::SetUp(int index) {
    m_SelObj = Child("Select");
    m_ColorObj = Child("Color");
    m_Index = index;
    // A cell without a sprite keeps working, only without a tint.
    if (const Ref<ui::Sprite> swatch = m_ColorObj->Find<ui::Sprite>(".")) {
        swatch->SetColor(GalaxyGuildAreaLogicGridList::GenterateColorByIconID(static_cast<uint32_t>(index)));
    }
    GetNode()->GetOrAddComponent<ui::Button>()->onClick.Set({this, &IconColorItem::OnClickItem});
}

void IconColorItem::EnableSelected(bool show) {
    m_IsSelected = show;
    m_SelObj->SetActive(show);
}

void IconColorItem::OnClickItem() {
    if (OnClickEvent) OnClickEvent(m_Index);
}

void IconColorHint::SetUp() {
    m_Table = Child<ui::Arranger>("Table");
    int index = 0;
    // The order of the children gives each cell its index, and with it its colour and the number
    // it reports.
    for (const Ref<Node>& cell : m_Table->GetNode()->Children()) {
        const Ref<IconColorItem> item = cell->GetOrAddComponent<IconColorItem>();
        item->SetUp(index++);
        item->OnClickEvent = {this, &IconColorHint::OnClickItem};
    }
}

void IconColorHint::OnClickItem(int index) {
    for (const Ref<Node>& cell : m_Table->GetNode()->Children()) cell->Child<IconColorItem>(".")->SetSelected(index);
    if (OnSelectIndex) OnSelectIndex(index);
}

// Goes through the click path, so choosing from code also fires the callback.
void IconColorHint::SelectIndex(int index) {
    m_SelectedIndex = index;
    OnClickItem(index);
}

void IconColorHint::Reposition() {
    for (const Ref<Node>& cell : m_Table->GetNode()->Children()) cell->Child<IconColorItem>(".")->EnableSelected(false);
    if (const Ref<ui::Table> table = m_Table->GetNode()->Find<ui::Table>(".")) table->gap = {};
    m_Table->Reposition();
}

void IconHorizontalTab::SetUp() {
    m_Table = Child<ui::Arranger>(".");
    int tab = 0;
    for (const Ref<Node>& button : m_Table->GetNode()->Children()) {
        // Children 0 to 3 take texts 208000025 to 208000028; a fifth would keep its own label.
        if (tab >= kMostTabs) break;
        SetTextAt(button, "Label", Format::GetTextData(kFirstTabTitle + tab++));
    }
}
