#pragma once

#include "client/core_bridge/TextId.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
}

/// A plain YES/NO box that a template carries itself. It stays off the window stack and keeps its actions.
class Pop_CheckWindow : public engine::Component {
public:
    void SetUp();
    void Pop();
    void SetTitle(std::string_view title);
    void SetMsg(std::string_view message);
    void RegisterOnClickYES(Action<> action) { OnClickYES_ = std::move(action); }
    void RegisterOnClickNO(Action<> action) { OnClickNO_ = std::move(action); }

private:
    void SetUpButton(std::string_view path, TextId text, Action<> onClick);
    void ClickYES_();
    void ClickNO_();
    void Hide() { SetActive(false); }

    Ref<ui::Label> titleLabel_, msgLabel_;
    Action<> OnClickNO_, OnClickYES_;
};
