#pragma once

#include "client/tools/map_editor/MapDataRecords.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class TextInput;
}  // namespace ui

namespace SV_MapEditor {

/// The editor's coordinate box: the open map's id and the cell under the camera, and a go-to for a typed cell.
class UIMapEditorCoordInfo : public engine::Component {
public:
    void SetUp();
    void AddClickGotoCoordEvent(Action<Point> onEvent) { _OnClickGotoCoordEvent += std::move(onEvent); }
    void UpdateCoordView(int mapID, int coordX, int coordY);
    /// Nothing unless both inputs hold a whole number.
    void OnClickGotoCoord();

private:
    Ref<Node> m_GotoCoordBtn;
    Ref<ui::TextInput> m_InputX;
    Ref<ui::TextInput> m_InputY;
    Ref<ui::Label> m_MapIDViewLabel;
    MapCoordEvent _OnClickGotoCoordEvent;
};

}  // namespace SV_MapEditor
