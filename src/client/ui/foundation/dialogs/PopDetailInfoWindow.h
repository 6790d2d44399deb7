#pragma once

#include "client/ui/foundation/TweenWindow.h"

namespace ui {
class Label;
class ScrollView;
class Table;
}  // namespace ui

/// The shared pop-up with a scrolling list of headed paragraphs.
class PopDetailInfoWindow : public TweenWindow {
public:
    void SetUp() override;
    void OnClose() override;
    /// One block for each heading.
    void PopUp(std::string_view title, const std::vector<std::string>& titleArray,
               const std::vector<std::string>& contentArray);
    void Close();
    /// Runs once.
    void RegisterOnCloseCallback(Action<> callback) { _OnCloseCallback = std::move(callback); }

private:
    Ref<Node> BlockAt(size_t index);

    Ref<ui::Label> _Title;
    Ref<ui::ScrollView> _Scrollview;
    Ref<ui::Table> _Table;
    Ref<Node> _InfoCloner;
    std::vector<Ref<Node>> _InfoList;
    Action<> _OnCloseCallback;
};
