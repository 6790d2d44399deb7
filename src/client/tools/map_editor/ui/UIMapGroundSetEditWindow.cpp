/*
 * Edits one record as a form of text inputs, for three row types: map settings, ground sets and
 * object arrays. The public ShowMapSettingWindow, ShowGroundSetDataWindow and
 * ShowObjectArrayDataWindow each store a save callback and go through Show, which has Input build
 * one unit per FormLine. From then on the values live as text in those units, until OnEditSave
 * parses them into a new row, checks it and hands it to the callback. m_EditDataName, set by Show,
 * decides which row type saving and copying work on. SetUp must run before a form is shown.
 */
#include "client/tools/map_editor/ui/UIMapGroundSetEditWindow.h"

#include <fmt/format.h>

#include <span>

#include "client/tools/map_editor/MapDataCreater.h"
#include "client/tools/map_editor/MapEditorMain.h"
#include "client/tools/map_editor/MapEditorTableMain.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextInput.h"

REGISTER_COMPONENT_AS("UIMapGroundSetEditWindow", SV_MapEditor::UIMapGroundSetEditWindow);

namespace SV_MapEditor {
namespace {

using Kind = DataFieldUnitType;
using Type = MapDataCreater::MapDataType;

// One line of a form, with one field name for each of its inputs: a VECTOR2_INT line names two, a
// VECTOR3_FLOAT line three. The names must be those that the row's VisitFields reports, because a
// misspelt one shows as empty and is dropped on saving without a message.
struct FormLine {
    const char* label;
    Kind kind;
    std::vector<std::string> fields;
};

// Declared without a body, so using the window with a row type that has no specialization below
// fails to compile.
template <class Row>
struct Form;

template <>
struct Form<Designer_MapSettingData> {
    static constexpr const char* kName = "Designer_MapSettingData";
    static std::span<const FormLine> Lines() {
        // Static, because the returned span only points at the lines and they have to outlive the
        // call.
        static const FormLine kLines[] = {{"ID", Kind::INT, {"ID"}},
                                          {"NameID", Kind::INT, {"NameID"}},
                                          {"地圖尺寸(格)", Kind::VECTOR2_INT, {"MapSizeX", "MapSizeY"}},
                                          {"地塊群組 GroupID", Kind::INT, {"GroundGroup"}},
                                          {"物件群組 GroupID", Kind::INT, {"ObjectGroup"}},
                                          {"地圖套用背景檔名", Kind::STRING, {"MapFileName"}},
                                          {"GlobalPointX", Kind::STRING, {"GlobalPointX"}},
                                          {"GlobalPointY", Kind::STRING, {"GlobalPointY"}}};
        return kLines;
    }
};

template <>
struct Form<Designer_NewGroundSetData> {
    static constexpr const char* kName = "Designer_NewGroundSetData";
    static std::span<const FormLine> Lines() {
        static const FormLine kLines[] = {{"ID", Kind::INT, {"ID"}},
                                          {"地塊群組 ID", Kind::INT, {"Group"}},
                                          {"地塊起始座標", Kind::VECTOR2_INT, {"PointX1", "PointY1"}},
                                          {"地塊終點座標", Kind::VECTOR2_INT, {"PointX2", "PointY2"}},
                                          {"美術物件名稱", Kind::STRING, {"PrefabName"}},
                                          {"美術物件縮放", Kind::VECTOR3_FLOAT, {"ScaleX", "ScaleY", "ScaleZ"}},
                                          {"美術物件轉軸方向", Kind::FLOAT, {"PrefabRotation"}},
                                          {"地塊功能類別", Kind::INT, {"AreaType"}},
                                          {"地塊所屬分區", Kind::INT, {"Area"}},
                                          {"地塊資源密度", Kind::INT, {"Resourcedensity"}},
                                          {"是否為障礙地塊", Kind::INT, {"Barrier"}},
                                          {"允許躍遷", Kind::INT, {"AllowType1"}},
                                          {"允許開啟防護力場", Kind::INT, {"AllowType2"}},
                                          {"允許隨機躍遷", Kind::INT, {"AllowType3"}},
                                          {"允許物件生成", Kind::INT, {"AllowType4"}},
                                          {"允許攻擊", Kind::INT, {"AllowType5"}}};
        return kLines;
    }
};

template <>
struct Form<Designer_NewObjectArrayData> {
    static constexpr const char* kName = "Designer_NewObjectArrayData";
    static std::span<const FormLine> Lines() {
        static const FormLine kLines[] = {{"ID", Kind::INT, {"ID"}},
                                          {"配置群組 ID", Kind::INT, {"Group"}},
                                          {"座標範圍群組 ID", Kind::INT, {"CoordinateGroup"}},
                                          {"ObjectData ID", Kind::INT, {"ObjectID"}},
                                          {"生成數量", Kind::INT, {"Quantity"}},
                                          {"星門連結的 AreaID", Kind::VECTOR2_INT, {"Variable1", "Variable2"}}};
        return kLines;
    }
};

/// A float as at most seven significant digits.
std::string TextOf(float value) {
    // Forms and copies carry floats as this text, so 0.1f shows as 0.1, while 1234567.75 is
    // rounded to 1234568.
    return fmt::format("{:.7g}", value);
}
std::string TextOf(int value) {
    return std::to_string(value);
}
std::string TextOf(const std::string& value) {
    return value;
}

/// The text of each named field, in the order of the names.
template <class Row>
std::vector<std::string> GetFieldValues(const std::vector<std::string>& names, const Row& classObj) {
    // A name that matches no field still adds an empty text, which keeps texts and names paired by
    // index. For a map of 20 by 30, {"MapSizeX", "MapSizeY"} gives {"20", "30"}.
    std::vector<std::string> texts;
    for (const std::string& name : names) {
        std::string text;
        classObj.VisitFields([&](std::string_view field, const auto& value) {
            if (field == name) text = TextOf(value);
        });
        texts.push_back(std::move(text));
    }
    return texts;
}

/// Writes a field from text; false when a number does not read. An empty number is 0.
template <class Row>
bool SetFieldInfo(Row& row, std::string_view name, const std::string& text) {
    // Stays true when no field has the name, or when the field is neither a string nor a number;
    // nothing is written then. A number that does not parse leaves the field at its old value.
    bool read = true;
    row.VisitFields([&]<class Field>(std::string_view field, Field& value) {
        if (field != name) return;
        if constexpr (std::is_same_v<Field, std::string>) {
            value = text;
        } else if constexpr (std::is_arithmetic_v<Field>) {
            if (text.empty()) {
                value = 0;
            } else if (const std::optional<Field> number = engine::TryParse<Field>(text)) {
                value = *number;
            } else {
                read = false;
            }
        }
    });
    return read;
}

/// Writes every field of `copyData` into the field of the same name of `newData`, through its text form.
template <class Row>
Row& CreateDeepCopyData(Row& newData, const Row& copyData) {
    // Each visited field is looked up again by name in newData, so the copy costs a full visit per
    // field. Floats come through rounded to the digits TextOf keeps.
    copyData.VisitFields(
        [&](std::string_view field, const auto& value) { SetFieldInfo(newData, field, TextOf(value)); });
    return newData;
}

/// Whether a map, saved or of the tables, has the group as its group of that kind.
bool IsGroupOfAMap(Type kind, int groupID) {
    const Ref<MapEditorMain> editor = MapEditorMain::Instance();
    // Without an editor no group counts as used, which also ends the search loop in Show at its
    // first try.
    if (!editor) return false;
    const Ref<MapDataCreater> store = editor->GetMapDataCreater();
    const Ref<MapEditorTableMain> tables = editor->GetTableMain();
    const bool ground = kind == Type::GROUND_SET_GROUP;
    if (store && store->IsGroupOfAMap(kind, groupID)) return true;
    if (!tables) return false;
    for (const auto& [id, setting] : tables->MapSettings()) {
        // GROUND_SET_GROUP compares with GroundGroup and any other kind with ObjectGroup, so the
        // same number may serve once as a ground group and once as an object group.
        if ((ground ? setting.GroundGroup : setting.ObjectGroup) == groupID) return true;
    }
    return false;
}

}  // namespace

void UIMapGroundSetEditWindow::SetUp() {
    UIEditorWindowBase::SetUp();
    m_TitleLabel = Child<ui::Label>("Title/TitleLabel");
    m_SaveButton = Child<ui::Button>("Button/SaveButton");
    m_SaveButton->onClick += Action<>{this, &UIMapGroundSetEditWindow::OnEditSave};
    m_CloseButton = Child<ui::Button>("Button/CloseButton");
    m_CloseButton->onClick += Action<>{this, &UIMapGroundSetEditWindow::OnEditClose};
    m_RemoveButton = Child("Button/RemoveButton");
    m_RemoveButton->GetComponent<ui::Button>()->onClick += Action<>{this, &UIMapGroundSetEditWindow::OnEditRemove};
    m_CopyObj = Child("Copy");
    m_CopyButton = Child<ui::Button>("Copy/CopyButton");
    m_CopyButton->onClick += Action<>{this, &UIMapGroundSetEditWindow::OnEditCopy};
    m_CopyDataIdInput = Child<ui::TextInput>("Copy/CopyDataIdInput");
    m_CopyDataIdInput->onChange += Action<>{this, &UIMapGroundSetEditWindow::OnChangeCopyInput};
    // This node is the pattern that AddFieldUnit makes the form's lines from, so it is not shown
    // as a line itself.
    if (EditFieldUnitClone) EditFieldUnitClone->SetActive(false);
    m_EditFieldUnitList.clear();
    // Sets the copy button's state for the text already in the input, without waiting for a first
    // change.
    OnChangeCopyInput();
}

void UIMapGroundSetEditWindow::SetTitle(std::string_view title) {
    m_TitleLabel->SetText(title);
}

template <class Row>
void UIMapGroundSetEditWindow::Show(const Row& row, bool isCreate, Action<> onClose, Action<> onRemove,
                                    bool offersCopy) {
    m_EditDataName = Form<Row>::kName;
    m_IsCreate = isCreate;
    _OnCloseCallback = std::move(onClose);
    _OnRemoveCallback = std::move(onRemove);
    // ShowMapSettingWindow passes no remove callback, so a map's form has no remove button; a new
    // record of any kind has none either.
    m_RemoveButton->SetActive(_OnRemoveCallback && !isCreate);
    m_CopyButton->GetNode()->SetActive(offersCopy);
    // A new record's form offers the first id that is free, where it offered 0, which it refuses.
    Row shown = row;
    // Works on a copy, so the caller's row keeps its ID. With 1 and 2 taken, a new row with ID 0
    // is offered 3. A positive ID is shown as given, even a taken one, and is left for OnEditSave
    // to refuse.
    if (isCreate && shown.ID <= 0) {
        shown.ID = 1;
        while (IsTaken<Row>(shown.ID)) ++shown.ID;
    }
    if constexpr (std::is_same_v<Row, Designer_MapSettingData>) {
        // So do a new map's two groups, which may not be 0 either: each is the first that no map files under.
        const auto offer = [isCreate](int& group, Type kind) {
            // A group the caller has set is kept, as are both groups of an existing map. If maps
            // use ground groups 1 and 2 but only object group 1, a new map is offered ground group
            // 3 and object group 2.
            if (!isCreate || group > 0) return;
            group = 1;
            while (IsGroupOfAMap(kind, group)) ++group;
        };
        offer(shown.GroundGroup, Type::GROUND_SET_GROUP);
        offer(shown.ObjectGroup, Type::OBJECT_ARRAY_GROUP);
    }
    Input(shown);
    TweenPanel(true);
}

void UIMapGroundSetEditWindow::ShowMapSettingWindow(const Designer_MapSettingData& row, bool isCreate,
                                                    Action<Designer_MapSettingData> onSave, Action<> onClose) {
    // Callbacks of the other two kinds may remain from earlier forms; OnEditSave does not call
    // them, since it chooses by the name that Show sets.
    _OnSaveMapSettingDataCallback = std::move(onSave);
    Show(row, isCreate, std::move(onClose), {}, false);
}

void UIMapGroundSetEditWindow::ShowGroundSetDataWindow(const Designer_NewGroundSetData& row, bool isCreate,
                                                       Action<Designer_NewGroundSetData> onSave, Action<> onClose,
                                                       Action<> onRemove) {
    _OnSaveGroundSetDataCallback = std::move(onSave);
    Show(row, isCreate, std::move(onClose), std::move(onRemove), true);
}

void UIMapGroundSetEditWindow::ShowObjectArrayDataWindow(const Designer_NewObjectArrayData& row, bool isCreate,
                                                         Action<Designer_NewObjectArrayData> onSave, Action<> onClose,
                                                         Action<> onRemove) {
    _OnSaveObjectArrayDataCallback = std::move(onSave);
    Show(row, isCreate, std::move(onClose), std::move(onRemove), true);
}

// Replaces the whole form with the row's values, one unit per line in the order of
// Form<Row>::Lines(). Text typed into the old units is lost, so a caller that wants to keep some
// has to read it first, as OnEditCopy does.
template <class Row>
void UIMapGroundSetEditWindow::Input(const Row& row) {
    ClearFieldUnitList();
    std::vector<EditFieldUnitData> lines;
    for (const FormLine& line : Form<Row>::Lines()) {
        lines.push_back(CreateFieldUnitData(line.kind, line.label, line.fields, GetFieldValues(line.fields, row)));
    }
    CreateFieldUnit(lines);
}

EditFieldUnitData UIMapGroundSetEditWindow::CreateFieldUnitData(DataFieldUnitType type, std::string title,
                                                                std::vector<std::string> fieldNames,
                                                                std::vector<std::string> fieldValues) {
    return {type, std::move(title), std::move(fieldNames), std::move(fieldValues)};
}

EditFieldUnitData UIMapGroundSetEditWindow::CreateFieldUnitData(DataFieldUnitType type, std::string title,
                                                                std::string fieldName, std::string fieldValue) {
    // The explicit vector types select the overload that takes lists, instead of calling this one
    // again.
    return CreateFieldUnitData(type, std::move(title), std::vector<std::string>{std::move(fieldName)},
                               std::vector<std::string>{std::move(fieldValue)});
}

void UIMapGroundSetEditWindow::ClearFieldUnitList() {
    for (const Ref<UIEditFieldUnit>& unit : m_EditFieldUnitList) {
        if (unit) unit->GetNode()->DestroyNow();
    }
    // InputOf calls each listed unit without a null check, so destroyed units must not stay in the
    // list.
    m_EditFieldUnitList.clear();
}

void UIMapGroundSetEditWindow::CreateFieldUnit(const std::vector<EditFieldUnitData>& fieldUnitList) {
    for (const EditFieldUnitData& data : fieldUnitList) {
        const Ref<UIEditFieldUnit> unit = AddFieldUnit();
        unit->Set(data.Type, data.Title, data.FieldNames, data.FieldValues);
        m_EditFieldUnitList.push_back(unit);
    }
    // Done once after the last line is added, not for each line.
    RefreshScollView();
}

Ref<UIEditFieldUnit> UIMapGroundSetEditWindow::AddFieldUnit() {
    const Ref<UIEditFieldUnit> unit = AddListItem(EditFieldUnitClone)->GetComponent<UIEditFieldUnit>();
    unit->SetUp();
    return unit;
}

// Gives an empty string both for an empty input and for a name that no unit has, so a caller
// cannot tell the two apart.
std::string UIMapGroundSetEditWindow::GetFieldUnitValue(std::string_view name) const {
    const Ref<ui::TextInput> input = InputOf(name);
    return input ? input->Value() : std::string();
}

Ref<ui::TextInput> UIMapGroundSetEditWindow::InputOf(std::string_view name) const {
    for (const Ref<UIEditFieldUnit>& unit : m_EditFieldUnitList) {
        if (const Ref<ui::TextInput> input = unit->InputFor(name)) return input;
    }
    return nullptr;
}

// Writes the texts of the units over `data` and returns the result, or nothing at the first number
// that does not read, after a message naming the field and its text. OnEditSave passes a default
// row, so a field without a line on the form comes out with its default value; a new field that
// must survive an edit needs a line in Form<Row>.
template <class Row>
Maybe<Row> UIMapGroundSetEditWindow::MergeFieldInfo(Row data, const std::vector<Ref<UIEditFieldUnit>>& fieldUnitList) {
    Row& row = data;
    for (const Ref<UIEditFieldUnit>& unit : fieldUnitList) {
        const std::vector<std::string> names = unit->GetInputNames();
        const std::vector<std::string> values = unit->GetInputValues();
        for (size_t i = 0; i < names.size() && i < values.size(); ++i) {
            if (SetFieldInfo(row, names[i], values[i])) continue;
            MapEditorMain::ShowMsg(fmt::format("{} ( {} ) 無效的數值", names[i], values[i]));
            return {};
        }
    }
    return row;
}

// Whether a new record may not use the id. The store is asked first, then the second source for
// the row type: the tables' map settings, or the ground sets or object arrays the editor knows.
// With no editor or store, every id counts as free.
template <class Row>
bool UIMapGroundSetEditWindow::IsTaken(int id) const {
    const Ref<MapEditorMain> editor = MapEditorMain::Instance();
    const Ref<MapDataCreater> store = editor ? editor->GetMapDataCreater() : Ref<MapDataCreater>{};
    if (!store) return false;
    if constexpr (std::is_same_v<Row, Designer_MapSettingData>) {
        // A map of the tables that the editor has not saved yet is taken too: a new map saved under its id would
        // stand in for it for good.
        const Ref<MapEditorTableMain> tables = editor->GetTableMain();
        return store->CheckIsExistFromTable(Type::MAP_DATA, id) ||
               (tables && tables->GetMapSettingData(static_cast<uint32_t>(id)));
    } else if constexpr (std::is_same_v<Row, Designer_NewGroundSetData>) {
        return store->CheckIsExistFromTable(Type::GROUND_SET_GROUP, id) || editor->CheckGroundSetDataExist(id);
    } else {
        return store->CheckIsExistFromTable(Type::OBJECT_ARRAY_GROUP, id) || editor->CheckObjectArrayDataExist(id);
    }
}

namespace {

/// A name of the art folder's own: no folder above or below it. Empty, as for none, is one.
bool IsPlainName(std::string_view name) {
    // "rock" and "a..b" pass, while "..", "a/b" and "a\b" do not. Both kinds of slash are refused,
    // whatever the platform's own separator is.
    return name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

/// Why the row cannot be filed, in the editor's words; empty when it can.
std::string RefusalOf(const Designer_MapSettingData& row) {
    // The overloads let the generic save in OnEditSave ask the same question of each row type.
    // Only the first reason found is returned, so a form with several bad values reports them one
    // save at a time.
    if (row.MapSizeX < 1 || row.MapSizeY < 1) {
        return fmt::format("地圖尺寸(格) ( {} x {} ) 無效的數值，至少須為 1 x 1", row.MapSizeX, row.MapSizeY);
    }
    // A map files what is drawn in it under its two groups, and group 0 is none: what was drawn would be lost.
    if (row.GroundGroup < 1) return fmt::format("地塊群組 GroupID ( {} ) 無效的數值，須大於 0", row.GroundGroup);
    if (row.ObjectGroup < 1) return fmt::format("物件群組 GroupID ( {} ) 無效的數值，須大於 0", row.ObjectGroup);
    return {};
}
std::string RefusalOf(const Designer_NewGroundSetData& row) {
    if (IsPlainName(row.PrefabName)) return {};
    return fmt::format("美術物件名稱 ( {} ) 無效的名稱，不可含路徑", row.PrefabName);
}
std::string RefusalOf(const Designer_NewObjectArrayData& /*row*/) {
    // Nothing to refuse here, but the overload must exist for OnEditSave to compile for this row
    // type.
    return {};
}

}  // namespace

// A ground set lies on the open map's cells, as one drawn on the map does; the form keeps one typed past its edge.
bool UIMapGroundSetEditWindow::FitsOpenMap(const Designer_NewGroundSetData& row) {
    const Ref<MapEditorMain> editor = MapEditorMain::Instance();
    const Maybe<Point> size = editor ? editor->OpenMapSize() : Maybe<Point>();
    // With no size to compare against, any coordinates are accepted.
    if (!size) return true;
    // Cells count from 0, so on a map of 20 by 10 the corner (19, 9) fits and (20, 9) does not.
    // Each corner is tested on its own, and the second need not lie beyond the first.
    const auto inside = [&size](int x, int y) { return x >= 0 && y >= 0 && x < size->x && y < size->y; };
    if (inside(row.PointX1, row.PointY1) && inside(row.PointX2, row.PointY2)) return true;
    MapEditorMain::ShowMsg(fmt::format("地塊座標超出地圖範圍 [0,0] - [{},{}]", size->x - 1, size->y - 1));
    return false;
}

void UIMapGroundSetEditWindow::OnEditSave() {
    // Row is deduced from the callback passed in, which ties the parsing and the checks to the
    // type the callback takes. Each failed check returns before TweenPanel(false), so the form
    // stays open with the typed text and can be corrected.
    const auto save = [this]<class Row>(const Action<Row>& callback) {
        const Maybe<Row> row = MergeFieldInfo(Row{}, m_EditFieldUnitList);
        if (!row) return;
        if (row->ID <= 0) return MapEditorMain::ShowMsg(fmt::format("ID ( {} ) 無效的數值", row->ID));
        // Asked only of new records: an existing one would find its own ID taken and could not be
        // saved.
        if (m_IsCreate && IsTaken<Row>(row->ID)) {
            return MapEditorMain::ShowMsg(fmt::format("ID ( {} ) 資料已存在", row->ID));
        }
        if (const std::string refusal = RefusalOf(*row); !refusal.empty()) return MapEditorMain::ShowMsg(refusal);
        if constexpr (std::is_same_v<Row, Designer_NewGroundSetData>) {
            if (!FitsOpenMap(*row)) return;
        }
        // The row is handed over before the panel closes; without a callback the form just closes.
        if (callback) callback(*row);
        TweenPanel(false);
    };
    if (m_EditDataName == Form<Designer_MapSettingData>::kName) return save(_OnSaveMapSettingDataCallback);
    if (m_EditDataName == Form<Designer_NewGroundSetData>::kName) return save(_OnSaveGroundSetDataCallback);
    if (m_EditDataName == Form<Designer_NewObjectArrayData>::kName) return save(_OnSaveObjectArrayDataCallback);
    // Reached when the name matches none of the three forms, so there is nothing to save.
    TweenPanel(false);
}

void UIMapGroundSetEditWindow::OnEditClose() {
    // Runs only when the form is closed by its close button, not after a save or a removal.
    if (_OnCloseCallback) _OnCloseCallback();
    TweenPanel(false);
}

void UIMapGroundSetEditWindow::OnEditRemove() {
    if (_OnRemoveCallback) _OnRemoveCallback();
    TweenPanel(false);
}

// Lets the copy button be pressed only while the input holds a number that the store knows as a
// record of the form's own kind. A map's form matches neither branch, so the button stays disabled
// for it.
void UIMapGroundSetEditWindow::OnChangeCopyInput() {
    const std::optional<int> id = engine::TryParse<int>(m_CopyDataIdInput->Value());
    const Ref<MapEditorMain> editor = MapEditorMain::Instance();
    const Ref<MapDataCreater> store = editor ? editor->GetMapDataCreater() : Ref<MapDataCreater>{};
    bool usable = false;
    if (id && store) {
        if (m_EditDataName == Form<Designer_NewGroundSetData>::kName)
            usable = store->CheckIsExistFromTable(Type::GROUND_SET_GROUP, *id);
        if (m_EditDataName == Form<Designer_NewObjectArrayData>::kName)
            usable = store->CheckIsExistFromTable(Type::OBJECT_ARRAY_GROUP, *id);
    }
    m_CopyButton->SetInteractable(usable);
}

void UIMapGroundSetEditWindow::OnEditCopy() {
    const std::optional<int> id = engine::TryParse<int>(m_CopyDataIdInput->Value());
    const Ref<MapEditorMain> editor = MapEditorMain::Instance();
    if (!id || !editor || !editor->GetMapDataCreater()) return;
    // Fills the form from another record, but keeps the fields in `kept` as they stand in the
    // form. Copying ground set 5 into a form with ID 12 takes its prefab, scale and permissions,
    // while ID 12, the group and both corners stay. Nothing is stored until the form is saved.
    const auto copy = [this]<class Row>(Maybe<Row> source, std::initializer_list<const char*> kept) {
        if (!source) return;
        Row row;
        CreateDeepCopyData(row, *source);
        // Has to come before Input, which destroys the units these texts are read from.
        for (const char* field : kept) SetFieldInfo(row, field, GetFieldUnitValue(field));
        Input(row);
    };
    if (m_EditDataName == Form<Designer_NewGroundSetData>::kName) {
        copy(editor->GetMapDataCreater()->GetNewGroundSetData(*id),
             {"ID", "Group", "PointX1", "PointY1", "PointX2", "PointY2"});
    } else if (m_EditDataName == Form<Designer_NewObjectArrayData>::kName) {
        // The coordinate group is kept as well, so the copy supplies the object, its quantity and
        // the two variables.
        copy(editor->GetMapDataCreater()->GetNewObjectArrayData(*id), {"ID", "Group", "CoordinateGroup"});
    }
}

}  // namespace SV_MapEditor
