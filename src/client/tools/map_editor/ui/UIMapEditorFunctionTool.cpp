/*
 * Drives the editor's tool page: a sliding panel with tables of buttons, a box to find data by id
 * and a box for the map to load. SetUp fills a map of tables and a map of buttons from the two
 * constant lists, and the later calls address both by enum value instead of by node path. Actions
 * are attached from outside through AddButtonEvent, so SetUp has to run before it. The selection
 * shown in a table is kept apart from the clicks and changes only through SelectButtonView.
 */
#include "client/tools/map_editor/ui/UIMapEditorFunctionTool.h"

#include "client/tools/map_editor/MapEditorMain.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT_AS("UIMapEditorFunctionTool", SV_MapEditor::UIMapEditorFunctionTool);

namespace SV_MapEditor {
namespace {

using Table = UIMapEditorFunctionTool::TableType;
using Button = UIMapEditorFunctionTool::ButtonIndexType;

// A table and the path of its node, counted from the tool's own node.
struct TableSpec {
    Table type;
    const char* path;
};
// The view mode and object edit tables are children of the SUPPORT_GROUP node, so hiding that
// group hides them as well, whatever their own state.
constexpr TableSpec kTables[] = {{Table::FUNCTION_MODE, "Page/EditorModeTable"},
                                 {Table::VIEW_MODE, "Page/SupportTable/EditorViewModeTable"},
                                 {Table::SUPPORT_GROUP, "Page/SupportTable"},
                                 {Table::OBJECT_EDIT_MODE, "Page/SupportTable/EditorObjectEditModeTable"},
                                 {Table::ART_EDIT_MODE, "Page/EditorArtObjectModeTable"},
                                 {Table::EDITOR_JSON, "Page/EditorJsonTable"},
                                 {Table::EDITOR_MAP, "Page/EditorMapTable"},
                                 {Table::EDITOR_ART, "Page/EditorMapArtTable"}};

// A button, the table it belongs to and its path below that table's node.
struct ButtonSpec {
    Table table;
    Button button;
    const char* path;
};
// LOAD_MAP_BUTTON is thus found at "Page/EditorMapTable/LoadMapPage/LoadMapDataButton". The
// strings are looked up as node names, so their spelling has to match the scene exactly.
constexpr ButtonSpec kButtons[] = {
    {Table::FUNCTION_MODE, Button::GROUND_SET_MODE_BUTTON, "GroundSetModeButton"},
    {Table::FUNCTION_MODE, Button::OBJECT_ARRAY_MODE_BUTTON, "ObjectArrayModeButton"},
    {Table::FUNCTION_MODE, Button::COORD_GROUP_MODE_BUTTON, "CoordinateGroupButton"},
    {Table::FUNCTION_MODE, Button::MAP_ART_MODE_BUTTON, "MapArtModeButton"},
    {Table::VIEW_MODE, Button::NORMAL_VIEW_MODE_BUTTON, "NormalViewModeButton"},
    {Table::VIEW_MODE, Button::COLOR_BARRIER_VIEW_MODE_BUTTON, "ColorBarriarViewModeButton"},
    {Table::VIEW_MODE, Button::COLOR_ALL_VIEW_MODE_BUTTON, "ColorAllViewModeButton"},
    {Table::OBJECT_EDIT_MODE, Button::EDIT_MODE_BUTTON, "EditModeButton"},
    {Table::OBJECT_EDIT_MODE, Button::CREATE_MODE_BUTTON, "CreateModeButton"},
    {Table::ART_EDIT_MODE, Button::ART_CREATE_BUTTON, "ArtCreateButton"},
    {Table::ART_EDIT_MODE, Button::ART_EDIT_POS_BUTTON, "ArtEditPosButton"},
    {Table::ART_EDIT_MODE, Button::ART_EDIT_RON_BUTTON, "ArtEditRonButton"},
    {Table::ART_EDIT_MODE, Button::ART_EDIT_SACLE_BUTTON, "ArtEditScaleButton"},
    {Table::ART_EDIT_MODE, Button::ART_RANGE_CREATE_BUTTON, "ArtRangeCreateButton"},
    {Table::EDITOR_JSON, Button::OUTPUT_JSON_BUTTON, "OutputJsonButton"},
    {Table::EDITOR_JSON, Button::INPUT_JSON_BUTTON, "InputJsonButton"},
    {Table::EDITOR_MAP, Button::CREATE_MAP_BUTTON, "CreateMapDataButton"},
    {Table::EDITOR_MAP, Button::LOAD_MAP_BUTTON, "LoadMapPage/LoadMapDataButton"},
    {Table::EDITOR_MAP, Button::SAVE_MAP_BUTTON, "SaveMapDataButton"},
    {Table::EDITOR_ART, Button::OUTPUT_MAP_ART_BUTTON, "OutputMapArtButton"}};

/// Nothing for an empty box or "0"; the boxes take digits only.
std::optional<int> IdIn(const ui::TextInput& input) {
    const std::string& text = input.Value();
    if (text.empty() || text == "0") return {};
    // A failed parse also comes back as no value, so callers need just one check.
    return engine::TryParse<int>(text);
}

// Hover and pressed follow the normal colour; otherwise a dimmed button would look chosen while
// the pointer is on it.
void Paint(ui::Button& button, Color color) {
    button.hoverColor = color;
    button.pressedColor = color;
    button.SetNormalColor(color);
}

}  // namespace

void UIMapEditorFunctionTool::SetUp() {
    m_PageEnableButton = Child<ui::Button>("PageEanbleButton");
    m_PageEnableButton->onClick += Action<>{this, &UIMapEditorFunctionTool::ChangeMapDataToolPage};
    m_PageObj = Child("Page");
    m_PageTween = m_PageObj->GetComponent<ui::TweenPosition>();
    // Puts the page at the start of its slide and then stops the tween, so it rests there until
    // ShowMapDataToolPage.
    m_PageTween->Rewind();
    m_PageTween->SetCurrentValueToStart();
    m_PageTween->SetEnabled(false);
    m_FindDataPageObj = Child("Page/FindDataPage");
    m_FindDataViewLabel = Child<ui::Label>("Page/FindDataPage/FindLabel");
    m_FindDataIdInput = Child<ui::TextInput>("Page/FindDataPage/FindInput");
    m_FindDataIdInput->SetValue("0");
    m_FindDataButton = Child<ui::Button>("Page/FindDataPage/FindButton");
    m_FindDataButton->onClick += Action<>{this, &UIMapEditorFunctionTool::OnFindDataID};
    m_LoadMapIdInput = Child<ui::TextInput>("Page/EditorMapTable/LoadMapPage/LoadMapIDInput");
    // The handler is attached before the first value is set. If that reports a change,
    // OnChangeLoadMapID still does nothing as long as no callback has been given.
    m_LoadMapIdInput->onChange += Action<>{this, &UIMapEditorFunctionTool::OnChangeLoadMapID};
    m_LoadMapIdInput->SetValue("1");
    // The tables go first because AddButton looks its table up in m_Table; in the other order
    // every button would be logged as an error and left out.
    for (const TableSpec& table : kTables) AddTable(table.type, table.path);
    for (const ButtonSpec& button : kButtons) AddButton(button.table, button.button, button.path);
}

void UIMapEditorFunctionTool::AddTable(TableType tableType, std::string_view tableObjectName) {
    m_Table[tableType] = Child(tableObjectName);
}

void UIMapEditorFunctionTool::AddButton(TableType tableType, ButtonIndexType buttonType,
                                        std::string_view buttonObjectName) {
    const auto table = m_Table.find(tableType);
    if (table == m_Table.end()) {
        engine::Log::Error("[UIMapDataTool] Add button failed. Not found target table = {}", EnumText(tableType));
        return;
    }
    // Keyed by table and then by button, so the same button value can stand in more than one
    // table.
    m_ButtonMap[tableType][buttonType] = table->second->Child<ui::Button>(buttonObjectName);
}

void UIMapEditorFunctionTool::ShowMapDataToolPage(bool enable) {
    // Holds the last request, not whether the slide has finished.
    m_IsShow = enable;
    m_PageTween->SetEnabled(true);
    m_PageTween->Play(enable);
}

void UIMapEditorFunctionTool::ShowTable(TableType tableType, bool enable) {
    const auto table = m_Table.find(tableType);
    // An unregistered table is ignored without a log entry, unlike in AddButton.
    if (table == m_Table.end()) return;
    table->second->SetActive(enable);
    const Ref<ui::Table> layout = table->second->GetComponent<ui::Table>();
    // A layout is optional, and hiding needs none. When shown, the table is activated first and
    // then laid out, so its children are placed while they are visible.
    if (!enable || !layout) return;
    layout->SetEnabled(true);
    layout->Reposition();
}

void UIMapEditorFunctionTool::AddButtonEvent(ButtonIndexType indexType, Action<> onClick, bool isClear) {
    // The search goes on after a match, since several tables may hold the button; the error is
    // logged only if none does.
    bool found = false;
    for (auto& [table, buttons] : m_ButtonMap) {
        const auto button = buttons.find(indexType);
        if (button == buttons.end()) continue;
        found = true;
        // With isClear the new action replaces the earlier ones; without it the action joins them
        // and a click runs both.
        if (isClear) button->second->onClick.Clear();
        // The action is copied, not moved, because a later table in the loop may need it too.
        button->second->onClick += onClick;
    }
    if (!found) {
        engine::Log::Error("[UIMapDataTool] Add button event failed. Not found target button = {}",
                           EnumText(indexType));
    }
}

void UIMapEditorFunctionTool::SelectButtonView(TableType tableType, ButtonIndexType buttonType) {
    const auto buttons = m_ButtonMap.find(tableType);
    // A button that is not in this table changes neither the stored choice nor the colours.
    if (buttons == m_ButtonMap.end() || !buttons->second.contains(buttonType)) return;
    // Stored by table, so a choice in VIEW_MODE leaves the one in OBJECT_EDIT_MODE alone.
    m_Selected[tableType] = buttonType;
    for (const auto& [type, button] : buttons->second) {
        // The chosen button is opaque white and the others are half transparent: choosing one of
        // the three view modes dims the other two.
        if (button) Paint(*button, type == buttonType ? Color::White() : Color(1, 1, 1, 0.5f));
    }
}

UIMapEditorFunctionTool::ButtonIndexType UIMapEditorFunctionTool::SelectedButton(TableType tableType) const {
    const auto found = m_Selected.find(tableType);
    // NONE means that SelectButtonView has not yet succeeded for this table.
    return found == m_Selected.end() ? ButtonIndexType::NONE : found->second;
}

void UIMapEditorFunctionTool::ShowFindData(bool enable) {
    m_FindDataPageObj->SetActive(enable);
}

void UIMapEditorFunctionTool::SetFindDataText(std::string_view context) {
    m_FindDataViewLabel->SetText(context);
}

void UIMapEditorFunctionTool::OnFindDataID() {
    // An empty box or "0", the value SetUp puts in, makes the click do nothing.
    const std::optional<int> id = IdIn(*m_FindDataIdInput);
    if (id && _OnFindDataCallback) _OnFindDataCallback(*id);
}

void UIMapEditorFunctionTool::OnChangeLoadMapID() {
    // This is bound to onChange, so the callback can receive ids on the way to the one meant:
    // typing 12 may report 1 first.
    const std::optional<int> id = IdIn(*m_LoadMapIdInput);
    if (id && _OnChangeLoadMapIDCallback) _OnChangeLoadMapIDCallback(*id);
}

}  // namespace SV_MapEditor
