/*
 * Moves the label to the pointer in OnLateFrame while it has text; SetUp must come before SetText,
 * which uses the label unchecked.
 */
#include "client/tools/map_editor/ui/UIControlValueViewer.h"

#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"

REGISTER_COMPONENT_AS("UIControlValueViewer", SV_MapEditor::UIControlValueViewer);

namespace SV_MapEditor {

void UIControlValueViewer::SetUp() {
    m_Label = Child<ui::Label>("Label");
}

void UIControlValueViewer::SetText(std::string_view text) {
    m_Label->SetText(text);
}

std::string_view UIControlValueViewer::Text() const {
    return m_Label ? std::string_view(m_Label->Text()) : std::string_view();
}

void UIControlValueViewer::OnLateFrame() {
    if (!m_Label || m_Label->Text().empty()) return;
    const Vec2 pointer = engine::Input::Pointer();
    // Turns interface units into world units by taking the screen height as 2: at a height of 720,
    // an offset of 36 moves the label by 0.1.
    const float unit = 2.f / ui::Root::ScreenSize().y;
    GetNode()->SetPosition(ui::Root::ScreenToWorld(pointer) + Vec3{Offset.x * unit, Offset.y * unit, 0});
}

}  // namespace SV_MapEditor
