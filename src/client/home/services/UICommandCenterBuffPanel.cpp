/*
 * Fills a scrolling list with one entry for each bonus handed in, and lays it out again when an
 * entry folds. SetUp must run first, as it finds the nodes and templates that UpdatePanelList
 * copies from. Entries are pooled in m_mainItemList, where entry i shows datas[i], and each calls
 * back into OnItemCollapsed with its own index.
 */
#include "client/home/services/UICommandCenterBuffPanel.h"

#include "client/core_bridge/TextId.h"
#include "client/home/services/UICommandCenterBuffItem.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UICommandCenterBuffPanel);

namespace {

constexpr TextId kTip{203010010};

}  // namespace

void UICommandCenterBuffPanel::SetUp() {
    LabelTip = Child<ui::Label>("Label");
    ScrollView = Child<ui::ScrollView>("Panel_List/ScrollView");
    Table = Child<ui::Table>("Panel_List/ScrollView/Table");
    GoMainItem = Child("Panel_List/MainItem");
    GoMainItem->SetActive(false);
    GoSubItem = Child("Panel_List/SubItem");
}

void UICommandCenterBuffPanel::UpdatePanelList(const std::vector<CommandCenterMgr::SBuffViewData>& datas) {
    LabelTip->SetText(Format::GetTextData(kTip));
    ScrollView->ResetPosition();
    for (size_t i = 0; i < datas.size(); ++i) {
        if (i == m_mainItemList.size()) {
            const Ref<Node> node = ui::AddChild(Table->GetNode(), GoMainItem);
            const Ref<UICommandCenterBuffItem> item = node->GetComponent<UICommandCenterBuffItem>();
            // The callback holds the index by value, so an entry must keep its place in
            // m_mainItemList; the list only grows at its end, which keeps this true.
            item->SetUp(GoSubItem, {this, [this, i] { OnItemCollapsed(i); }});
            m_mainItemList.push_back(item);
        }
        m_mainItemList[i]->UpdateItems(datas[i]);
        m_mainItemList[i]->SetActive(true);
    }
    // With 8 entries made and 5 bonuses given, entries 5 to 7 are hidden and wait for a longer
    // list.
    for (size_t i = datas.size(); i < m_mainItemList.size(); ++i) m_mainItemList[i]->SetActive(false);
    Table->Reposition();
    // The start is where the laid out table begins.
    ScrollView->ResetPosition();
}

void UICommandCenterBuffPanel::OnItemCollapsed(size_t index) {
    Table->Reposition();
    // The list shows what the tap did: the sources unfolded, or the line that now follows one folded, as at the list's
    // foot, where they lay out of sight.
    const Ref<UICommandCenterBuffItem> item = m_mainItemList.at(index);
    // Hidden entries of the pool may follow the last shown one, so the neighbour must be active as
    // well as exist.
    const bool nextShown = index + 1 < m_mainItemList.size() && m_mainItemList[index + 1]->IsActive();
    const Ref<Node> shown = item->IsCollapsed() && nextShown ? m_mainItemList[index + 1]->GetNode() : item->GetNode();
    ScrollView->Reveal(shown, false);
}

int UICommandCenterBuffPanel::ShownCount() const {
    return static_cast<int>(std::ranges::count_if(m_mainItemList, [](const auto& item) { return item->IsActive(); }));
}
