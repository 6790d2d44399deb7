/*
 * Keeps one RangeCreateData record in step with the window's inputs and passes it to the callbacks
 * set from outside. SetUp binds the scene's controls by path and resets the record; Show then
 * writes the record into the inputs, while OnChangeInput carries typed values the other way. Tab
 * changes and accepted inputs are both reported through OnChangeInputCallback, and the calculate
 * button sends the same record through its own callback. SetUp must come before Show, which uses
 * the controls it found.
 */
#include "client/tools/map_editor/ui/UIRangeCreateArtObject.h"

#include <fmt/format.h>

#include "client/tools/map_editor/MapEditorMain.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT_AS("UIRangeCreateArtObject", SV_MapEditor::UIRangeCreateArtObject);

namespace SV_MapEditor {
namespace {

using Input = UIRangeCreateArtObject::InputIndexType;
using Button = UIRangeCreateArtObject::ButtonIndexType;
using Mode = UIRangeCreateArtObject::EditMode;

// In the order of InputObjIndexType: OnChangeTab casts that enum to an index, so a swapped entry
// would hide the wrong group.
constexpr const char* kGroups[] = {"CreateCount", "Column", "PosOffsetValue", "AngleRange", "ScaleRange"};
// In the order of InputIndexType. SetUp turns the position here into the enum value that
// OnChangeInput switches on, so a new input needs its place in both lists and a larger m_Inputs.
constexpr const char* kInputs[] = {"CreateCount/Input",   "Column/Input",        "PosOffsetValue/Input",
                                   "AngleRange/InputMin", "AngleRange/InputMax", "ScaleRange/InputMin",
                                   "ScaleRange/InputMax"};
// In the order of ButtonIndexType, for the same reason.
constexpr const char* kButtons[] = {"Button/SelectArtObjButton", "Button/CalculateButton", "Button/FinishedButton",
                                    "Button/CloseButton"};

// Hover and pressed get the same colour as normal, so that pointing at a tab does not disguise
// which one is chosen.
void Paint(ui::Button& button, Color color) {
    button.hoverColor = color;
    button.pressedColor = color;
    button.SetNormalColor(color);
}

// Gives the shortest text that reads back as the same float: 360 becomes "360" and 0.5 becomes
// "0.5", where std::to_string would pad with zeros.
std::string TextOf(float value) {
    return fmt::format("{}", value);
}

}  // namespace

void UIRangeCreateArtObject::SetUp() {
    UIEditorWindowBase::SetUp();
    m_SelectArtObjLabel = Child<ui::Label>("SelectArtObjLabel");
    // The order follows EditMode, since OnChangeTab compares the index with the mode.
    m_TabButtons = {Child<ui::Button>("Table/Tab/SortTypeButton"), Child<ui::Button>("Table/Tab/RandomTypeButton")};
    m_TabButtons.at(0)->onClick += Action<>{this, [this] { OnChangeTab(Mode::SORT); }};
    m_TabButtons.at(1)->onClick += Action<>{this, [this] { OnChangeTab(Mode::RANDOM); }};
    for (size_t i = 0; i < m_InputObjs.size(); ++i) m_InputObjs.at(i) = Child(std::string("Table/") + kGroups[i]);
    for (size_t i = 0; i < m_Inputs.size(); ++i) {
        m_Inputs.at(i) = Child<ui::TextInput>(std::string("Table/") + kInputs[i]);
        // A constant made anew in each pass and captured by value, so each handler keeps its own
        // input type after the loop has ended.
        const auto type = static_cast<Input>(i);
        m_Inputs.at(i)->onChange += Action<>{this, [this, type] { OnChangeInput(type); }};
    }
    for (size_t i = 0; i < m_Buttons.size(); ++i) {
        const auto type = static_cast<Button>(i);
        m_Buttons.at(i) = Child<ui::Button>(kButtons[i]);
        m_Buttons.at(i)->onClick += Action<>{this, [this, type] { OnClickButton(type); }};
    }
    m_RangeCreateData = {};
}

void UIRangeCreateArtObject::Show() {
    m_SelectArtObjLabel->SetText(m_RangeCreateData.ArtObjectPath);
    // A copy, so that if setting an input runs OnChangeInput, the writes to the member cannot
    // alter the values still to be shown.
    const RangeCreateData data = m_RangeCreateData;
    SetInputValue(Input::CREATE_COUNT, std::to_string(data.CreateCount));
    SetInputValue(Input::COLUMN, std::to_string(data.Column));
    SetInputValue(Input::POS_OFFSET_VALUE, TextOf(data.PosOffsetValue));
    SetInputValue(Input::ANGLE_MIN_RANGE, TextOf(data.AngleMinRange));
    SetInputValue(Input::ANGLE_MAX_RANGE, TextOf(data.AngleMaxRange));
    SetInputValue(Input::SACLE_MIN_RANGE, TextOf(data.SacleMinRange));
    SetInputValue(Input::SACLE_MAX_RANGE, TextOf(data.SacleMaxRange));
    // The mode is kept apart from the record, which SetUp resets; going through OnChangeTab brings
    // IsSort, the tab colours and the visible groups back in line with it.
    OnChangeTab(m_EditMode);
    TweenPanel(true);
}

void UIRangeCreateArtObject::SetInputValue(InputIndexType inputType, const std::string& value) {
    InputOf(inputType)->SetValue(value);
}

void UIRangeCreateArtObject::OnChangeTab(EditMode changeMode) {
    m_EditMode = changeMode;
    m_RangeCreateData.IsSort = changeMode == Mode::SORT;
    for (size_t i = 0; i < m_TabButtons.size(); ++i) {
        Paint(*m_TabButtons.at(i), static_cast<size_t>(changeMode) == i ? Color::White() : Color(1, 1, 1, 0.5f));
    }
    const bool sort = changeMode == Mode::SORT;
    // Column count and position offset are offered for rows only. Their values stay in the record
    // while hidden and are there again when the tab is switched back.
    m_InputObjs.at(static_cast<size_t>(InputObjIndexType::COLUMN))->SetActive(sort);
    m_InputObjs.at(static_cast<size_t>(InputObjIndexType::POS_OFFSET_VALUE))->SetActive(sort);
    if (const Ref<ui::Table> table = Child<ui::Table>("Table")) {
        table->SetEnabled(true);
        // Laid out again after the groups are switched, since the set of active rows has just
        // changed.
        table->Reposition();
    }
    if (OnChangeInputCallback) OnChangeInputCallback(m_RangeCreateData);
}

void UIRangeCreateArtObject::OnChangeInput(InputIndexType inputType) {
    // Read as a float even for the two whole-number fields, so "12.5" is accepted as a count and
    // then goes through ToInt.
    const std::optional<float> number = engine::TryParse<float>(InputOf(inputType)->Value());
    // Returns before the callback too, so half-typed text such as "-" is not reported.
    if (!number) return;
    RangeCreateData& data = m_RangeCreateData;
    switch (inputType) {
        case Input::CREATE_COUNT: data.CreateCount = engine::ToInt(*number); break;
        case Input::COLUMN: data.Column = engine::ToInt(*number); break;
        case Input::POS_OFFSET_VALUE: data.PosOffsetValue = *number; break;
        case Input::ANGLE_MIN_RANGE: data.AngleMinRange = *number; break;
        case Input::ANGLE_MAX_RANGE: data.AngleMaxRange = *number; break;
        case Input::SACLE_MIN_RANGE: data.SacleMinRange = *number; break;
        case Input::SACLE_MAX_RANGE: data.SacleMaxRange = *number; break;
    }
    if (OnChangeInputCallback) OnChangeInputCallback(data);
}

void UIRangeCreateArtObject::OnClickButton(ButtonIndexType buttonIndex) {
    switch (buttonIndex) {
        case Button::SELECT_ART_OBJ:
            if (const Ref<MapEditorMain> editor = MapEditorMain::Instance()) {
                // Runs later, when a template is picked. It updates the record and the label but
                // does not call OnChangeInputCallback; the path goes out with the next accepted
                // input, tab change or calculation.
                editor->ShowArtObjectListWindow(Action<std::string>{this, [this](std::string path) {
                                                                        m_RangeCreateData.ArtObjectPath = path;
                                                                        m_SelectArtObjLabel->SetText(path);
                                                                    }});
            }
            break;
        case Button::CALCULATE:
            if (OnCalculateCallback) OnCalculateCallback(m_RangeCreateData);
            break;
        // Neither this button nor the close button hides the window here; that is left to Close,
        // called from outside.
        case Button::FINISED:
            if (OnFinsihedCallback) OnFinsihedCallback();
            break;
        case Button::CLOSE:
            if (OnCloseCallback) OnCloseCallback();
            break;
    }
}

}  // namespace SV_MapEditor
