#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Grid;
class ScrollSpring;
class ScrollView;
class Table;
}  // namespace ui

/// Fills the grid of a scroll view below it, and reports a drag that ends with the content pulled past an edge.
class UI_ScrollviewController : public engine::Component {
public:
    /// Empties the grid and the table.
    void SetUp();
    void AddItem(Ref<Node> itemObj);
    void RemoveAll();
    void RefreshLayout();
    /// Lays out, and springs to where the spring last pointed.
    void ResetPosition();

    void RegisterOnScrollRight(Action<> callback) { OnScrollRight_ = std::move(callback); }
    void RegisterOnScrollLeft(Action<> callback) { OnScrollLeft_ = std::move(callback); }
    void RegisterOnScrollTop(Action<> callback) { OnScrollTop_ = std::move(callback); }
    void RegisterOnScrollBottom(Action<> callback) { OnScrollBottom_ = std::move(callback); }

private:
    void OnDragFinished_();

    Ref<ui::ScrollView> ui_scrollView_;
    Ref<ui::ScrollSpring> ui_SpringPanel_;
    Ref<ui::Grid> ui_Grid_;
    Ref<ui::Table> ui_Table_;
    std::vector<Ref<Node>> itemList_;
    Action<> OnScrollRight_, OnScrollLeft_, OnScrollTop_, OnScrollBottom_;
    /// Where the template put the scroll view.
    Vec2 m_Origin;
};
