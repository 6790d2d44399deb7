#pragma once

#include "client/ui/foundation/TweenWindow.h"

namespace ui {
class Label;
}
class WindowFrame;

/// The shared pop-up with a title and one text.
class PopInfoWindw : public TweenWindow {
public:
    void SetUp() override;
    void OnClose() override;
    void PopInfoWindow(std::string_view title, std::string_view Content);

private:
    Ref<WindowFrame> _frame;
    Ref<ui::Label> _content;
};
