#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/ui/widgets/tabs/TabButton.h"
#include "platform/base/Checked.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/scrolling/ScrollView.h"

/// A row of equal tabs, from its node to the right, with a line under the chosen one.
class HorizontalTab : public engine::Component {
public:
    Ref<Node> tabButtonPrefab;
    Vec2 tabBtnSize;
    /// Between tabs.
    int padding = 0;

    void RegisterOnClickTab(Action<int> OnClickTab) { OnClickTab_ = OnClickTab; }
    /// Does not call the callback. It may be called again with other titles.
    void SetUp(const std::vector<std::string>& tabBtnTitles, int startIndex);
    /// Chooses a tab and calls the callback.
    void SetTabToIndex(int tabIndex);
    /// Shows a tab as chosen, and calls nothing.
    void Select(int index);
    void SetHint(int tabIndex, bool bShow);
    void ClearHint();
    void UpdateTitle(int index, std::string_view title, std::string_view spriteName = {});
    void setShowNumBtn(int num);
    /// Hidden tabs too.
    int GetTabCount() const { return engine::Count(tabBtnList_); }
    /// Lets a drag on a tab scroll that view.
    void AddUIDragScrollViewInTableObjs(Ref<ui::ScrollView> scrollView);

private:
    bool HasTab(int index) const { return index >= 0 && index < GetTabCount(); }
    float MiddleOf(int index) const { return tabBtnSize.x / 2 + index * (tabBtnSize.x + padding); }
    void OnTabClicked(int index);

    Ref<ui::Sprite> tabSelect_;
    std::vector<Ref<TabButton>> tabBtnList_;
    Action<int> OnClickTab_;
    FIELDS(tabButtonPrefab, tabBtnSize, padding);
};
