/*
 * Shows a map id and a cell, and sends a typed cell to the go-to listeners; SetUp empties the
 * listener list, so AddClickGotoCoordEvent has to come after it.
 */
#include "client/tools/map_editor/ui/UIMapEditorCoordInfo.h"

#include <fmt/format.h>

#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/controls/TextInput.h"

REGISTER_COMPONENT_AS("UIMapEditorCoordInfo", SV_MapEditor::UIMapEditorCoordInfo);

namespace SV_MapEditor {

void UIMapEditorCoordInfo::SetUp() {
    _OnClickGotoCoordEvent.Clear();
    m_GotoCoordBtn = Child("GotoCoordButton");
    ui::Listen(m_GotoCoordBtn).click = {this, &UIMapEditorCoordInfo::OnClickGotoCoord};
    m_InputX = Child<ui::TextInput>("InputX");
    m_InputY = Child<ui::TextInput>("InputY");
    m_MapIDViewLabel = Child<ui::Label>("MapIDViewLabel");
    m_MapIDViewLabel->SetText("");
}

void UIMapEditorCoordInfo::UpdateCoordView(int mapID, int coordX, int coordY) {
    m_MapIDViewLabel->SetText(fmt::format("Map ID : {0}", mapID));
    // Replaces whatever the inputs hold, including a cell that is still being typed.
    m_InputX->SetValue(std::to_string(coordX));
    m_InputY->SetValue(std::to_string(coordY));
}

void UIMapEditorCoordInfo::OnClickGotoCoord() {
    const std::optional<int> x = engine::TryParse<int>(m_InputX->Value());
    const std::optional<int> y = engine::TryParse<int>(m_InputY->Value());
    // "12" beside an empty input stops here without a message. The pair is not compared with the
    // map's size, so listeners can receive a cell outside it.
    if (!x || !y) return;
    _OnClickGotoCoordEvent(Point(*x, *y));
}

}  // namespace SV_MapEditor
