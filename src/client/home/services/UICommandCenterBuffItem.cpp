/*
 * Shows one bonus with its total and, beneath it, a line for each source that a tap folds away or
 * brings back. SetUp finds the parts and takes the line template; UpdateItems then fills the
 * lines, adding copies only when there are too few. Lines are kept for reuse, with m_inUse telling
 * those that carry data from the spare ones.
 */
#include "client/home/services/UICommandCenterBuffItem.h"

#include <fmt/format.h>

#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UICommandCenterBuffItem);

UICommandCenterBuffItem::SubItem::SubItem(Ref<Node> go)
    : Go(go), Label_Title(go->Child<ui::Label>("Label_Title")), Label_Percent(go->Child<ui::Label>("Label_Percent")) {}

void UICommandCenterBuffItem::SubItem::Update(int nameId, float percent, bool showPercent) {
    Label_Title->SetText(Format::GetTextData(nameId));
    Label_Percent->SetText(ValueText(percent, showPercent));
}

void UICommandCenterBuffItem::SubItem::SetActive(bool active, bool inUse) {
    Go->SetActive(active);
    // Kept apart from visibility, because a folded line is hidden and yet in use.
    m_inUse = inUse;
}

std::string UICommandCenterBuffItem::ValueText(float value, bool showPercent) {
    // A plain value shows up to seven significant digits without trailing zeros: 1500.25 stays
    // 1500.25, and 1500 gets no decimals.
    return showPercent ? Format::Percent(value, Format::kDecimalsAsNeeded) : fmt::format("{:.7g}", value);
}

void UICommandCenterBuffItem::SetUp(Ref<Node> subItem, Action<> onItemCollapsed) {
    Label_Title = Child<ui::Label>("Label_Title");
    Label_Percent = Child<ui::Label>("Label_Percent");
    SubTable = Child<ui::Table>("SubTable");
    // Lets folded and spare lines take no room in the layout.
    SubTable->skipHidden = true;
    Obj_SubItem = subItem;
    // The template itself stays hidden; UpdateItems switches on each copy it fills.
    Obj_SubItem->SetActive(false);
    m_OnItemCollapsed = std::move(onItemCollapsed);
    ui::Listen(GetNode()).click = {this, &UICommandCenterBuffItem::OnClickCollapse};
    m_isCollapsed = false;
}

void UICommandCenterBuffItem::UpdateItems(const CommandCenterMgr::SBuffViewData& data) {
    Label_Title->SetText(Format::GetTextData(data.nameId));
    Label_Percent->SetText(ValueText(data.totalValue, data.showPercent));
    for (size_t i = 0; i < data.subDataList.size(); ++i) {
        // Copies are made only past the end of the list, which never shrinks: after 5 sources, a
        // refresh with 2 fills the first two and the loop below hides the other three.
        if (i == m_subItemList.size()) m_subItemList.emplace_back(ui::AddChild(SubTable->GetNode(), Obj_SubItem));
        m_subItemList[i].Update(data.subDataList[i].nameId, data.subDataList[i].value, data.showPercent);
        m_subItemList[i].SetActive(true, true);
    }
    for (size_t i = data.subDataList.size(); i < m_subItemList.size(); ++i) m_subItemList[i].SetActive(false, false);
    SubTable->Reposition();
    // Its sources stand shown again, so that the next tap folds them away: a fold kept over the refresh left that tap
    // showing what was already shown.
    m_isCollapsed = false;
    // A bonus with no source has nothing to fold, and takes no tap; a drag on it still moves the list.
    ui::Listener& listener = ui::Listen(GetNode());
    if (data.subDataList.empty()) {
        listener.click.Clear();
    } else {
        listener.click = {this, &UICommandCenterBuffItem::OnClickCollapse};
    }
}

void UICommandCenterBuffItem::OnClickCollapse() {
    m_isCollapsed = !m_isCollapsed;
    for (SubItem& sub : m_subItemList) {
        // Spare lines are passed over, or unfolding would show them with old data.
        if (sub.m_inUse) sub.Go->SetActive(!m_isCollapsed);
    }
    SubTable->Reposition();
    // Called after the table has been laid out, so the receiver can work with the item's new
    // height.
    m_OnItemCollapsed();
}

int UICommandCenterBuffItem::SubItemsInUse() const {
    // Counts the lines that are showing, so a folded item gives 0 although its lines are in use.
    return static_cast<int>(
        std::ranges::count_if(m_subItemList, [](const SubItem& sub) { return sub.m_inUse && sub.Go->IsActive(); }));
}
