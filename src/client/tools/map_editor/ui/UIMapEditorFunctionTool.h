#pragma once

#include <map>
#include <string_view>

#include "platform/base/Delegate.h"
#include "platform/base/Fields.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace ui {
class Button;
class Label;
class Table;
class TextInput;
class TweenPosition;
}  // namespace ui

namespace SV_MapEditor {

/// The editor's tool panel: a page that slides in at the side with groups of buttons ("tables") for the modes, the
/// table files, the map commands and the scenery file, a find-by-id box and a map-id box. It decides nothing: the
/// editor attaches the buttons' actions and tells it what to show and highlight.
class UIMapEditorFunctionTool : public engine::Component {
public:
    enum class TableType : int32_t {
        FUNCTION_MODE,
        VIEW_MODE,
        SUPPORT_GROUP,
        OBJECT_EDIT_MODE,
        ART_EDIT_MODE,
        EDITOR_JSON,
        EDITOR_MAP,
        EDITOR_ART,
        COUNT
    };
    enum class ButtonIndexType : int32_t {
        NONE = -1,
        GROUND_SET_MODE_BUTTON = 0,
        OBJECT_ARRAY_MODE_BUTTON = 1,
        COORD_GROUP_MODE_BUTTON = 2,
        MAP_ART_MODE_BUTTON = 3,
        NORMAL_VIEW_MODE_BUTTON = 10,
        COLOR_BARRIER_VIEW_MODE_BUTTON = 11,
        COLOR_ALL_VIEW_MODE_BUTTON = 12,
        EDIT_MODE_BUTTON = 20,
        CREATE_MODE_BUTTON = 21,
        ART_CREATE_BUTTON = 30,
        ART_EDIT_POS_BUTTON = 31,
        ART_EDIT_RON_BUTTON = 32,
        ART_EDIT_SACLE_BUTTON = 33,
        ART_RANGE_CREATE_BUTTON = 34,
        OUTPUT_JSON_BUTTON = 40,
        INPUT_JSON_BUTTON = 41,
        CREATE_MAP_BUTTON = 50,
        LOAD_MAP_BUTTON = 51,
        SAVE_MAP_BUTTON = 52,
        OUTPUT_MAP_ART_BUTTON = 60
    };

    void SetUp();
    void AddTable(TableType tableType, std::string_view tableObjectName);
    void AddButton(TableType tableType, ButtonIndexType buttonType, std::string_view buttonObjectName);
    void ShowMapDataToolPage(bool enable);
    void ChangeMapDataToolPage() { ShowMapDataToolPage(!m_IsShow); }
    bool IsPageShown() const { return m_IsShow; }
    void ShowTable(TableType tableType, bool enable);
    void AddButtonEvent(ButtonIndexType indexType, Action<> onClick, bool isClear);
    void SelectButtonView(TableType tableType, ButtonIndexType buttonType);
    /// The highlighted button of a table, or NONE.
    ButtonIndexType SelectedButton(TableType tableType) const;
    void ResigerOnFindDataCallback(Action<int> callback) { _OnFindDataCallback = std::move(callback); }
    void ShowFindData(bool enable);
    void SetFindDataText(std::string_view context);
    void OnFindDataID();
    void ResigerOnChangeLoadMapIDCallback(Action<int> callback) { _OnChangeLoadMapIDCallback = std::move(callback); }
    void OnChangeLoadMapID();

private:
    Ref<ui::Button> m_PageEnableButton;
    Ref<Node> m_PageObj;
    Ref<ui::TweenPosition> m_PageTween;
    /// A table's buttons are laid out by its own `ui::Table`, when it has one.
    std::map<TableType, Ref<Node>> m_Table;
    std::map<TableType, std::map<ButtonIndexType, Ref<ui::Button>>> m_ButtonMap;
    std::map<TableType, ButtonIndexType> m_Selected;
    bool m_IsShow = false;
    Ref<Node> m_FindDataPageObj;
    Ref<ui::Label> m_FindDataViewLabel;
    Ref<ui::TextInput> m_FindDataIdInput;
    Ref<ui::Button> m_FindDataButton;
    Action<int> _OnFindDataCallback;
    Ref<ui::TextInput> m_LoadMapIdInput;
    Action<int> _OnChangeLoadMapIDCallback;
};

ENUM_NAMES(UIMapEditorFunctionTool::TableType, FUNCTION_MODE, VIEW_MODE, SUPPORT_GROUP, OBJECT_EDIT_MODE, ART_EDIT_MODE,
           EDITOR_JSON, EDITOR_MAP, EDITOR_ART, COUNT);
ENUM_NAMES(UIMapEditorFunctionTool::ButtonIndexType, NONE, GROUND_SET_MODE_BUTTON, OBJECT_ARRAY_MODE_BUTTON,
           COORD_GROUP_MODE_BUTTON, MAP_ART_MODE_BUTTON, NORMAL_VIEW_MODE_BUTTON, COLOR_BARRIER_VIEW_MODE_BUTTON,
           COLOR_ALL_VIEW_MODE_BUTTON, EDIT_MODE_BUTTON, CREATE_MODE_BUTTON, ART_CREATE_BUTTON, ART_EDIT_POS_BUTTON,
           ART_EDIT_RON_BUTTON, ART_EDIT_SACLE_BUTTON, ART_RANGE_CREATE_BUTTON, OUTPUT_JSON_BUTTON, INPUT_JSON_BUTTON,
           CREATE_MAP_BUTTON, LOAD_MAP_BUTTON, SAVE_MAP_BUTTON, OUTPUT_MAP_ART_BUTTON);

}  // namespace SV_MapEditor
