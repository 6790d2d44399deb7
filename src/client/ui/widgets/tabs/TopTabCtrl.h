#pragma once

#include <span>
#include <vector>

#include "client/core_bridge/TextId.h"
#include "platform/scene/Component.h"
#include "platform/ui/controls/Button.h"

/// A row of tabs that the scene has placed, each with a button at "TabButton_02".
class TopTabCtrl : public engine::Component {
public:
    /// Hides the tabs that get no name, and chooses none.
    void SetUp(std::span<const TextId> NameIDList, Action<int> OnSelectCallback);
    void OnTabSelect(int index) { ClickType(index); }
    /// Does nothing for the chosen tab.
    void ClickType(int idx);
    void Select(int index);
    void UnSelect(int index);
    /// A red point, with a number when that is above 0.
    void SetHint(int index, bool showHint, int value);

private:
    static constexpr int kNone = -1;

    std::vector<Ref<Node>> m_TabObjectList;
    std::vector<Ref<ui::Button>> m_TabButtonList;
    int m_SelectedType = kNone;
    Action<int> m_OnSelect;
    FIELDS(m_TabObjectList);
};
