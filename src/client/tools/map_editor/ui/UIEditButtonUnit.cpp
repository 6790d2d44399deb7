/*
 * Ties a button to a text value and a callback that Set stores and a click brings together; SetUp
 * finds the child widgets that the other methods use unchecked, so it comes first.
 */
#include "client/tools/map_editor/ui/UIEditButtonUnit.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT_AS("UIEditButtonUnit", SV_MapEditor::UIEditButtonUnit);

namespace SV_MapEditor {

void UIEditButtonUnit::SetUp() {
    m_Button = Child<ui::Button>("Button");
    m_Label = Child<ui::Label>("Button/Label");
    // Clearing first keeps a repeated SetUp from making one click run OnClick twice.
    m_Button->onClick.Clear();
    m_Button->onClick += Action<>{this, &UIEditButtonUnit::OnClick};
}

void UIEditButtonUnit::Set(const std::string& content, const std::string& ID, Action<std::string> onClick) {
    m_Label->SetText(content);
    m_ReturnValue = ID;
    _OnClickCallback = std::move(onClick);
}

void UIEditButtonUnit::SetButtonWidth(int targetWidth) {
    m_Label->SetWidth(static_cast<float>(targetWidth));
    // The face is 20 wider than its label: a width of 100 gives a face of 120.
    if (const Ref<ui::Widget> face = m_Button->GetNode()->GetComponent<ui::Widget>())
        face->SetWidth(static_cast<float>(targetWidth + 20));
}

void UIEditButtonUnit::SetSelected(bool isSelected) {
    m_IsSelected = isSelected;
    const Color color = isSelected ? Color::Bytes(147, 248, 152) : Color::White();
    // Hover and pressed share the normal colour, so pointing at the button does not hide whether
    // it is chosen.
    m_Button->hoverColor = color;
    m_Button->pressedColor = color;
    m_Button->SetNormalColor(color);
}

void UIEditButtonUnit::OnClick() {
    if (_OnClickCallback) _OnClickCallback(m_ReturnValue);
}

}  // namespace SV_MapEditor
