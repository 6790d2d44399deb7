#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/content/tables/rows/MapRows.h"
#include "client/tools/map_editor/ui/UIEditFieldUnit.h"
#include "client/tools/map_editor/ui/UIEditorWindowBase.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"

namespace ui {
class Button;
class Label;
class TextInput;
}  // namespace ui

namespace SV_MapEditor {

/// The editor's form for a map setting, a ground set or an object array. It never changes the row it was given: a
/// save builds a new row from the inputs, checks it, and hands it to the opener. A number that does not read, an id
/// of 0 or less, or (when creating) an id that is taken is reported on the message line and nothing is saved.
class UIMapGroundSetEditWindow : public UIEditorWindowBase {
public:
    /// The form-row template; set in the scene.
    Ref<Node> EditFieldUnitClone;

    void SetUp() override;
    void SetTitle(std::string_view title);
    void ShowMapSettingWindow(const Designer_MapSettingData& row, bool isCreate, Action<Designer_MapSettingData> onSave,
                              Action<> onClose);
    void ShowGroundSetDataWindow(const Designer_NewGroundSetData& row, bool isCreate,
                                 Action<Designer_NewGroundSetData> onSave, Action<> onClose, Action<> onRemove);
    void ShowObjectArrayDataWindow(const Designer_NewObjectArrayData& row, bool isCreate,
                                   Action<Designer_NewObjectArrayData> onSave, Action<> onClose, Action<> onRemove);
    /// Rebuild the form of that kind from a row.
    void InputMapSettingData(const Designer_MapSettingData& row) { Input(row); }
    void InputGroundSetDataWindow(const Designer_NewGroundSetData& row) { Input(row); }
    void InputObjectArrayData(const Designer_NewObjectArrayData& row) { Input(row); }
    static EditFieldUnitData CreateFieldUnitData(DataFieldUnitType type, std::string title,
                                                 std::vector<std::string> fieldNames,
                                                 std::vector<std::string> fieldValues);
    static EditFieldUnitData CreateFieldUnitData(DataFieldUnitType type, std::string title, std::string fieldName,
                                                 std::string fieldValue);
    /// The text of the first input bound to a field; empty when none is.
    std::string GetFieldUnitValue(std::string_view name) const;
    /// The inputs bound to a field, for the journeys and tests.
    Ref<ui::TextInput> InputOf(std::string_view name) const;
    const std::string& EditDataName() const { return m_EditDataName; }

    void OnEditSave();
    void OnEditClose();
    void OnEditRemove();
    void OnEditCopy();
    void OnChangeCopyInput();

private:
    template <class Row>
    void Show(const Row& row, bool isCreate, Action<> onClose, Action<> onRemove, bool offersCopy);
    template <class Row>
    void Input(const Row& row);
    /// Writes every input of the form into `data`, in form order; nothing, with the reason shown, when a number does
    /// not read.
    template <class Row>
    static Maybe<Row> MergeFieldInfo(Row data, const std::vector<Ref<UIEditFieldUnit>>& fieldUnitList);
    template <class Row>
    bool IsTaken(int id) const;
    static bool FitsOpenMap(const Designer_NewGroundSetData& row);
    void ClearFieldUnitList();
    void CreateFieldUnit(const std::vector<EditFieldUnitData>& fieldUnitList);
    /// A copy of the form-row template in the form, set up.
    Ref<UIEditFieldUnit> AddFieldUnit();

    Ref<ui::Label> m_TitleLabel;
    Ref<ui::Button> m_SaveButton;
    Ref<ui::Button> m_CloseButton;
    Ref<Node> m_RemoveButton;
    Ref<Node> m_CopyObj;
    Ref<ui::Button> m_CopyButton;
    Ref<ui::TextInput> m_CopyDataIdInput;
    std::vector<Ref<UIEditFieldUnit>> m_EditFieldUnitList;
    std::string m_EditDataName;
    bool m_IsCreate = false;
    Action<Designer_MapSettingData> _OnSaveMapSettingDataCallback;
    Action<Designer_NewGroundSetData> _OnSaveGroundSetDataCallback;
    Action<Designer_NewObjectArrayData> _OnSaveObjectArrayDataCallback;
    Action<> _OnCloseCallback;
    Action<> _OnRemoveCallback;

    FIELDS(EditFieldUnitClone);
};

}  // namespace SV_MapEditor
