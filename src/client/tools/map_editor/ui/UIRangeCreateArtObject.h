#pragma once

#include <array>
#include <string>

#include "client/tools/map_editor/ui/UIEditorWindowBase.h"
#include "platform/base/Delegate.h"

namespace ui {
class Label;
class TextInput;
class Button;
}  // namespace ui

namespace SV_MapEditor {

/// The settings of a batch of scenery made over a dragged range.
struct RangeCreateData {
    /// Rows when set, a random scatter otherwise.
    bool IsSort = true;
    std::string ArtObjectPath;
    int CreateCount = 10;
    /// The number of rows.
    int Column = 1;
    /// The largest random shift of a position in rows, on each ground axis.
    float PosOffsetValue = 0;
    float AngleMinRange = 0;
    float AngleMaxRange = 360;
    float SacleMinRange = 1;
    float SacleMaxRange = 1;
};

/// The window of the range-create mode: which template, how many, in rows or scattered, and the ranges of the random
/// yaw and scale. It places nothing: its buttons and each accepted input hand its one record to the editor. An input
/// that does not read as a number leaves the record as it was.
class UIRangeCreateArtObject : public UIEditorWindowBase {
public:
    enum class EditMode : int32_t { SORT, RANDOM };
    /// The groups of inputs, each with one or two inputs.
    enum class InputObjIndexType : int32_t { CREATE_COUNT, COLUMN, POS_OFFSET_VALUE, ANGLE_RANGE, SACLE_RANGE };
    enum class InputIndexType : int32_t {
        CREATE_COUNT,
        COLUMN,
        POS_OFFSET_VALUE,
        ANGLE_MIN_RANGE,
        ANGLE_MAX_RANGE,
        SACLE_MIN_RANGE,
        SACLE_MAX_RANGE
    };
    enum class ButtonIndexType : int32_t { SELECT_ART_OBJ, CALCULATE, FINISED, CLOSE };

    Action<RangeCreateData> OnCalculateCallback;
    Action<RangeCreateData> OnChangeInputCallback;
    Action<> OnFinsihedCallback;
    Action<> OnCloseCallback;

    void SetUp() override;
    void Show();
    void SetInputValue(InputIndexType inputType, const std::string& value);
    void OnChangeTab(EditMode changeMode);
    void OnChangeInput(InputIndexType inputType);
    void OnClickButton(ButtonIndexType buttonIndex);
    void Close() { TweenPanel(false); }
    const RangeCreateData& Data() const { return m_RangeCreateData; }
    Ref<ui::TextInput> InputOf(InputIndexType inputType) const { return m_Inputs.at(static_cast<size_t>(inputType)); }

private:
    Ref<ui::Label> m_SelectArtObjLabel;
    std::array<Ref<ui::Button>, 2> m_TabButtons;
    /// By `ButtonIndexType`.
    std::array<Ref<ui::Button>, 4> m_Buttons;
    /// By `InputObjIndexType`.
    std::array<Ref<Node>, 5> m_InputObjs;
    std::array<Ref<ui::TextInput>, 7> m_Inputs;
    EditMode m_EditMode = EditMode::SORT;
    RangeCreateData m_RangeCreateData;
};

}  // namespace SV_MapEditor
