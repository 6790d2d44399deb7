#pragma once

#include <vector>

#include "client/home/services/CommandCenterMgr.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ScrollView;
class Table;
}  // namespace ui
class UICommandCenterBuffItem;

/// The list of bonuses of the command centre's economic and military pages: an entry for each line, which folds its
/// sources away when tapped. Entries are kept and hidden, never destroyed.
class UICommandCenterBuffPanel : public engine::Component {
public:
    void SetUp();
    void UpdatePanelList(const std::vector<CommandCenterMgr::SBuffViewData>& datas);
    void ShowPanelList() { SetActive(true); }
    void HidePanelList() { SetActive(false); }
    /// Lays the list out again after the line at the index folded or unfolded its sources.
    void OnItemCollapsed(size_t index);

    int ShownCount() const;

private:
    std::vector<Ref<UICommandCenterBuffItem>> m_mainItemList;
    Ref<ui::Label> LabelTip;
    Ref<Node> GoMainItem;
    Ref<Node> GoSubItem;
    Ref<ui::Table> Table;
    Ref<ui::ScrollView> ScrollView;
};
