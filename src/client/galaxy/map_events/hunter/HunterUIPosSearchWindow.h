#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Label;
class TextInput;
}  // namespace ui

/// The hunter HUD's position search: two inputs, corrected as they are typed to digits no larger than the map.
/// The search only checks them; it moves nothing.
class HunterUIPosSearchWindow : public engine::Component {
public:
    /// Stored map units to a shown cell.
    static constexpr int MAP_SCALE = 10;

    void SetUp();
    void ShowPosSearchWindow(bool show);
    void OnCheckInputPos();
    /// Text longer than max's, or with anything but digits, becomes max; so does a larger number.
    static void CheckInputPos(const Ref<ui::Label>& label, const Ref<ui::TextInput>& input, int max);
    void OnClickBgBtn();
    void OnClickPosSearchBtn();

private:
    void InitStatic();
    void InitPopSearch();
    void InitBtns();

    Ref<ui::Label> m_XLabel, m_YLabel;
    Ref<ui::TextInput> m_XInput, m_YInput;
    int m_MaxMapX = 1200, m_MaxMapY = 1200;
};
