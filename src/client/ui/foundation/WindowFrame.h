#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Label;
class Widget;
}  // namespace ui

/// The frame of a dialog, with the children "TitleLabel" and "CloseButton". The kit element of this name has both.
class WindowFrame : public engine::Component {
public:
    void SetUp();
    void RegisterOnClickCloseBtn(Action<> OnClickCloseBtn) { OnClickCloseBtn_ = std::move(OnClickCloseBtn); }

    bool EnableCloseBtn() const { return closeButtonGO && closeButtonGO->IsActive(); }
    void SetEnableCloseBtn(bool enable);
    void SetTitle(std::string_view titleText);
    void SetSize(int width, int height);

private:
    void OnClickClose();

    int spriteDepth = 0;
    int labelDepth = 1;
    Ref<ui::Widget> widget_;
    Ref<ui::Label> titleLabel_;
    Ref<Node> closeButtonGO;
    Action<> OnClickCloseBtn_;
    FIELDS(spriteDepth, labelDepth);
};
