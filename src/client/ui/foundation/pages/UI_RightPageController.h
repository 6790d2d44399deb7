#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Grid;
class TweenPosition;
}  // namespace ui

/// The column of tabs down the right edge of a page (template "UI/Common/RightPage").
class UI_RightPageController : public engine::Component {
public:
    /// A tab for each title; those beyond the sprites keep the template's icon.
    void SetUp(const std::vector<std::string>& listTitleName, const std::vector<std::string>& listSpriteName,
               int startIndex);
    /// A tab from each template.
    void SetUp(const std::vector<Ref<Node>>& listPrefab, int startIndex);
    /// It runs before the selection changes.
    void RegisterOnClickPage(Action<int> OnClick) { OnClick_ = std::move(OnClick); }

    /// Selects without telling the page.
    void SetStartIndex(int startIndex);
    int GetCurrentIndex() const { return currSelectedIndex; }
    /// The red dots.
    void SetHint(int tabIndex, bool bShow);
    void ClearHint();

private:
    void OnCreated() override { ResetPos_(); }
    void Init_();
    void ResetPos_();
    Ref<Node> TabAt(int index) const;
    void Activate(Ref<Node> tab, Ref<Node> button, int index);
    void Select(int index);
    void SetSelectedPos(int toIndex);
    void PlaySelectedAnim(int toIndex);
    void ChangeSelectedColor(int changedIndex, bool bSelected);
    void OnPageClick(int index);

    Ref<ui::Grid> grid;
    Ref<Node> iconPrefab, deco_Top;
    std::vector<Ref<Node>> iconList;
    Ref<ui::TweenPosition> Anim_Right_BG;
    int currSelectedIndex = 0;
    Action<int> OnClick_;
};
