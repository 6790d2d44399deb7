/*
 * Turns a row's kind into an input count and a validation rule, then shows the layout with that
 * many inputs and fills it. SetUp collects the inputs of the three layouts once, and Set picks
 * among them each time the row is used. Names, values and inputs are matched by position, and the
 * readers work out the current layout again from the stored kind.
 */
#include "client/tools/map_editor/ui/UIEditFieldUnit.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT_AS("UIEditFieldUnit", SV_MapEditor::UIEditFieldUnit);

namespace SV_MapEditor {

using Validation = ui::TextInput::Validation;

void UIEditFieldUnit::SetUp() {
    m_FieldNameLabel = Child<ui::Label>("FieldName");
    m_InputTypePage = Child("InputType");
    const char* layouts[] = {"One", "Two", "Three"};
    for (size_t i = 0; i < m_InputTypeObjs.size(); ++i) {
        m_InputTypeObjs.at(i) = m_InputTypePage->Child(layouts[i]);
        // Slot i holds the layout with i + 1 inputs, which is why the lookups by count subtract
        // one.
        m_FieldInputMap.at(i) = m_InputTypeObjs.at(i)->FindAllInChildren<ui::TextInput>(true);
    }
    m_FieldInputNameList.clear();
}

void UIEditFieldUnit::Clear() {
    m_FieldInputNameList.clear();
    m_FieldNameLabel->SetText("");
    for (size_t i = 0; i < m_InputTypeObjs.size(); ++i) {
        m_InputTypeObjs.at(i)->SetActive(false);
        for (const Ref<ui::TextInput>& input : m_FieldInputMap.at(i)) {
            input->validation = Validation::Integer;
            input->SetValueQuietly("");
        }
    }
}

void UIEditFieldUnit::Set(DataFieldUnitType unitType, const std::string& title,
                          const std::vector<std::string>& fieldNames, const std::vector<std::string>& fieldValues) {
    // Hides all the layouts and drops the old names first; otherwise a row that goes from three
    // inputs to one would show both layouts and keep stale bindings.
    Clear();
    m_DataFieldUnitType = unitType;
    m_FieldNameLabel->SetText(title);
    const int count = GetFieldNeedInputCount(unitType);
    SetFieldInputTypeView(count);
    const std::vector<Ref<ui::TextInput>> inputs = GetFieldInputObjs(count);
    // The shorter list ends the loop: a VECTOR3_INT row with two names fills two inputs and leaves
    // the third empty and unnamed. A name without a value gets an empty text.
    for (size_t i = 0; i < inputs.size() && i < fieldNames.size(); ++i) {
        m_FieldInputNameList.push_back(fieldNames[i]);
        inputs[i]->validation = GetValidation(unitType);
        inputs[i]->SetValue(i < fieldValues.size() ? fieldValues[i] : "");
    }
}

Validation UIEditFieldUnit::GetValidation(DataFieldUnitType type) {
    switch (type) {
        case DataFieldUnitType::VECTOR2_FLOAT:
        case DataFieldUnitType::VECTOR3_FLOAT:
        case DataFieldUnitType::FLOAT: return Validation::Decimal;
        case DataFieldUnitType::STRING: return Validation::None;
        // INT, the two integer vectors, BOOL and COLOR end up here, so a flag or a colour part is
        // typed as a whole number.
        default: return Validation::Integer;
    }
}

int UIEditFieldUnit::GetFieldNeedInputCount(DataFieldUnitType type) {
    switch (type) {
        case DataFieldUnitType::VECTOR2_INT:
        case DataFieldUnitType::VECTOR2_FLOAT: return 2;
        case DataFieldUnitType::VECTOR3_INT:
        case DataFieldUnitType::VECTOR3_FLOAT:
        case DataFieldUnitType::COLOR: return 3;
        // INT, FLOAT, STRING and BOOL take a single input.
        default: return 1;
    }
}

void UIEditFieldUnit::SetFieldInputTypeView(int fieldCount) {
    if (fieldCount >= 1 && fieldCount <= static_cast<int>(m_InputTypeObjs.size()))
        m_InputTypeObjs.at(static_cast<size_t>(fieldCount - 1))->SetActive(true);
}

std::vector<Ref<ui::TextInput>> UIEditFieldUnit::GetFieldInputObjs(int fieldCount) const {
    // A count of 3 reads slot 2. A count outside 1 to 3 gives an empty list, where at() would
    // throw.
    if (fieldCount < 1 || fieldCount > static_cast<int>(m_FieldInputMap.size())) return {};
    return m_FieldInputMap.at(static_cast<size_t>(fieldCount - 1));
}

std::vector<std::string> UIEditFieldUnit::GetInputValues() const {
    std::vector<std::string> values;
    // Reads the whole layout, including inputs that Set gave no name, so the result can be longer
    // than GetInputNames.
    for (const Ref<ui::TextInput>& input : GetFieldInputObjs(GetFieldNeedInputCount(m_DataFieldUnitType)))
        values.push_back(input->Value());
    return values;
}

}  // namespace SV_MapEditor

namespace SV_MapEditor {

Ref<ui::TextInput> UIEditFieldUnit::InputFor(std::string_view name) const {
    const std::vector<Ref<ui::TextInput>> inputs = GetFieldInputObjs(GetFieldNeedInputCount(m_DataFieldUnitType));
    // Relies on Set having pushed the names in input order; if a name occurs twice, the first
    // input wins.
    for (size_t i = 0; i < m_FieldInputNameList.size() && i < inputs.size(); ++i) {
        if (m_FieldInputNameList[i] == name) return inputs[i];
    }
    return nullptr;
}

}  // namespace SV_MapEditor
