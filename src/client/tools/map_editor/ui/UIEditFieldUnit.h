#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/controls/TextInput.h"

namespace ui {
class Label;
}

namespace SV_MapEditor {

/// The kind of a form row: how many inputs it has and what they take.
enum class DataFieldUnitType : int32_t {
    INT,
    VECTOR2_INT,
    VECTOR2_FLOAT,
    VECTOR3_INT,
    VECTOR3_FLOAT,
    STRING,
    FLOAT,
    BOOL,
    COLOR
};

/// A form row before its widget exists: the record fields its inputs edit, and their first texts.
struct EditFieldUnitData {
    DataFieldUnitType Type = DataFieldUnitType::INT;
    std::string Title;
    std::vector<std::string> FieldNames;
    std::vector<std::string> FieldValues;
};

/// One labelled row of an editor form with one to three inputs ("InputType/One", "Two", "Three"), each bound to a
/// field of the edited record by name.
class UIEditFieldUnit : public engine::Component {
public:
    void SetUp();
    void Clear();
    void Set(DataFieldUnitType unitType, const std::string& title, const std::vector<std::string>& fieldNames,
             const std::vector<std::string>& fieldValues);
    static ui::TextInput::Validation GetValidation(DataFieldUnitType type);
    static int GetFieldNeedInputCount(DataFieldUnitType type);
    void SetFieldInputTypeView(int fieldCount);
    std::vector<Ref<ui::TextInput>> GetFieldInputObjs(int fieldCount) const;
    std::vector<std::string> GetInputNames() const { return m_FieldInputNameList; }
    std::vector<std::string> GetInputValues() const;
    /// The input bound to a field, or none.
    Ref<ui::TextInput> InputFor(std::string_view name) const;

private:
    Ref<ui::Label> m_FieldNameLabel;
    /// Holds the three layouts, with one, two and three inputs.
    Ref<Node> m_InputTypePage;
    std::array<Ref<Node>, 3> m_InputTypeObjs;
    std::array<std::vector<Ref<ui::TextInput>>, 3> m_FieldInputMap;
    DataFieldUnitType m_DataFieldUnitType = DataFieldUnitType::INT;
    std::vector<std::string> m_FieldInputNameList;
};

}  // namespace SV_MapEditor
