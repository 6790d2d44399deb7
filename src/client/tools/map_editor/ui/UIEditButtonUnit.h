#pragma once

#include <string>

#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace SV_MapEditor {

/// A list button of the editor's windows that hands its value to a callback when clicked, and shows whether it is
/// chosen.
class UIEditButtonUnit : public engine::Component {
public:
    void SetUp();
    void Set(const std::string& content, const std::string& ID, Action<std::string> onClick);
    void SetButtonWidth(int targetWidth);
    void SetSelected(bool isSelected);
    bool IsSelected() const { return m_IsSelected; }
    void OnClick();

private:
    Ref<ui::Button> m_Button;
    Ref<ui::Label> m_Label;
    std::string m_ReturnValue = "0";
    Action<std::string> _OnClickCallback;
    bool m_IsSelected = false;
};

}  // namespace SV_MapEditor
