/*
 * Keeps a ship count, a slider and a digit input in step for one ship row. In the default mode
 * OnFrame has SetSlider turn the slider's ratio into a count and, on a change, writes it into the
 * shared ship info, updates the input and tells the page. A typed count goes the opposite way: it
 * becomes a ratio, from which the next frame derives the count. In repair mode the frame step is
 * off, and SetSlider just calls the slider's change handler. SetShipItemInfo supplies the maximum
 * that these conversions rely on.
 */
#include "client/fleet/formation/ships/UIFormatInfoShipItem.h"

#include <algorithm>
#include <cmath>

#include "client/core_bridge/ShipType.h"
#include "client/core_bridge/TextId.h"
#include "client/fleet/formation/UIFormatInfoMain.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/counts/Digit_UIInput.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TextInput.h"

REGISTER_COMPONENT(UIFormatInfoShipItem);

namespace {

// Nine digits reach 999,999,999, which fits a 32-bit int; ten could go past 2,147,483,647.
constexpr int kLongestCount = 9;

// Fraction of the maximum, held within 0 to 1: 30 of 120 gives 0.25 and 200 of 120 gives 1. A
// maximum of 0 is replaced by 1, so 0 of 0 gives 0 and not NaN.
float Share(int value, int maximum) {
    return std::clamp(static_cast<float>(value) / static_cast<float>(maximum == 0 ? 1 : maximum), 0.0f, 1.0f);
}

}  // namespace

void UIFormatInfoShipItem::SetUp() {
    if (const Ref<Node> bg = Find("Static/BgBtn")) ui::Listen(bg).click = {this, &UIFormatInfoShipItem::OnClickBgBtn};
    m_NameLabel = Find<ui::Label>("Name");
    m_CountLabel = Find<ui::Label>("Count/Label");
    m_Slider = Find<ui::Slider>("Slider");
    m_LogoIcon = Find<ui::Sprite>("Logo/Icon");
    m_QualityFrame = Find<ui::Sprite>("Quality/Frame");
    m_QualityLevel = Find<ui::Sprite>("Quality/Level");
    m_TypeIcon = Find<ui::Sprite>("Icon_Type");
    if (m_Slider) {
        ui::Listen(m_Slider->GetNode()).drag = {this, &UIFormatInfoShipItem::OnDragSlider};
        ui::Listen(m_Slider->GetNode()).press = {this, &UIFormatInfoShipItem::OnPressSlider};
    }
    m_IsSetUp = true;
}

// Keeps the shared object and not a copy, because OnFrame writes the chosen number into it for its
// other holders. A null info leaves the previous ship in place.
void UIFormatInfoShipItem::SetShipItemInfo(const Shared<FormatInfoShipItemInfo>& info) {
    if (!info) return;
    m_ShipItemInfo = info;
    if (m_NameLabel) m_NameLabel->SetText(Format::GetTextData(TextId{info->m_NameID}));
    if (m_CountLabel) m_CountLabel->SetText(Format::ValueFormat(info->m_CurrNum));
    if (m_LogoIcon) m_LogoIcon->SetSprite(info->m_IconName);
    const auto& icons = ShipType::Ship_Type_Icon;
    // A type outside the icon table keeps the current icon instead of indexing past the end.
    if (m_TypeIcon && info->m_ShipType >= 0 && info->m_ShipType < std::ssize(icons)) {
        m_TypeIcon->SetSprite(icons.at(info->m_ShipType));
    }
    if (m_QualityFrame && m_QualityLevel) {
        m_QualityFrame->SetSprite(Format::Fill(m_QualityFrameSpriteName, info->m_Quality));
        m_QualityLevel->SetSprite(Format::Fill(m_QualityLevelSpriteName, info->m_Quality));
    }
    m_MaxShipCount = info->m_CurrNum;
}

// Sets m_DInput_Count even when the text input is missing; both setup methods test that field to
// avoid a second run.
void UIFormatInfoShipItem::AddInput(std::string_view value) {
    UIInput_Count = Find<ui::TextInput>("Count");
    m_DInput_Count = Find<Digit_UIInput>("Count");
    if (!UIInput_Count) return;
    UIInput_Count->SetValueQuietly(value);
    UIInput_Count->validation = ui::TextInput::Validation::Integer;
    UIInput_Count->limit = kLongestCount;
    if (m_CountLabel) UIInput_Count->SetTextColor(m_CountLabel->GetColor());
}

// The slider starts full while the input says 0. In default mode, once ship info is set, OnFrame
// reads the slider and raises the input to the full count, unless growth is blocked.
void UIFormatInfoShipItem::SetupWithInput() {
    if (m_DInput_Count) return;
    AddInput("0");
    if (m_Slider) m_Slider->SetValueQuietly(1);
}

void UIFormatInfoShipItem::SetupDInput() {
    if (m_DInput_Count) return;
    CurUI_Type = UI_Type::Repair;
    // The slider must have been found before it can be registered with the input below.
    if (!m_IsSetUp) SetUp();
    AddInput("");
    RegisterDigitInputSlider();
}

void UIFormatInfoShipItem::RegisterDigitInputSlider() {
    if (m_DInput_Count) m_DInput_Count->RegisterUISlider(m_Slider);
}

void UIFormatInfoShipItem::RegisterDigitInputUpdateValue() {
    if (!m_DInput_Count) return;
    m_DInput_Count->SetUpCallback({this, &UIFormatInfoShipItem::OnUpdateValueCallback},
                                  {this, &UIFormatInfoShipItem::OnSubmitCallback});
}

float UIFormatInfoShipItem::Ratio() const {
    return m_Slider ? m_Slider->Value() : m_Ratio;
}

void UIFormatInfoShipItem::SetRatio(float value) {
    m_Ratio = value > 1 ? 1 : (value <= 0 ? 0 : value);
    if (m_Slider) m_Slider->SetValueQuietly(m_Ratio);
}

void UIFormatInfoShipItem::ForceUpdateSlider(int CurValue) {
    if (!m_Slider) return;
    m_Slider->SetValue(Share(CurValue, m_MaxShipCount));
}

// Applies the new position at once, without waiting for the next frame. SetSlider may still put
// the old ratio back while the troop is full.
void UIFormatInfoShipItem::SetMaxShipCount() {
    if (!m_Slider) return;
    m_Slider->SetValue(1);
    SetSlider(false);
}

void UIFormatInfoShipItem::SetMinShipCount() {
    if (!m_Slider) return;
    m_Slider->SetValue(0);
    SetSlider(false);
}

void UIFormatInfoShipItem::CheckIsCurrShowHint() {
    UIFormatInfoMain::CloseHint();
}

void UIFormatInfoShipItem::OnDragSlider() {
    CheckIsCurrShowHint();
    SetSlider(true);
    OnMoveSliderCallback(true);
}

void UIFormatInfoShipItem::OnPressSlider() {
    OnDragSlider();
}

void UIFormatInfoShipItem::SetSlider(bool) {
    if (!m_Slider) return;
    if (CurUI_Type == UI_Type::Repair) return m_Slider->onChange(m_Slider->Value());
    const float value = m_Slider->Value();
    // Blocks growth while full: with m_OldRatio at 0.5, a move to 0.7 returns to 0.5 and the count
    // stays. A move down passes, and the lower ratio becomes the new ceiling. The check applies
    // once the normal limit is at least 1 and the total limit is not below it.
    if (m_NormalMaxShipCount >= 1 && m_TotalMaxShipCount >= m_NormalMaxShipCount && value > m_OldRatio && m_IsFull) {
        m_Slider->SetValueQuietly(m_OldRatio);
        return;
    }
    m_OldRatio = value;
    const float chosen = static_cast<float>(m_MaxShipCount) * 100.0f * value / 100.0f;
    // 120 ships at ratio 0.25 give 30. Rounding recovers a typed 40 of 120, whose ratio of about
    // 0.3333 may come out slightly under 40.
    m_SelectShipCount = engine::ToInt(std::round(std::min(chosen, static_cast<float>(m_MaxShipCount))));
}

void UIFormatInfoShipItem::OnFrame() {
    if (CurUI_Type == UI_Type::Repair) return;
    SetSlider(false);
    if (!m_ShipItemInfo || m_SelectShipCount < 0) return;
    // Capped again as an int, because a float cannot hold large integers exactly: 999,999,999
    // becomes 1,000,000,000.
    m_SelectShipCount = std::min(m_SelectShipCount, m_MaxShipCount);
    // Without this test the page would be refreshed on every frame.
    if (m_SelectShipCount == m_ShipItemInfo->m_SelectNum) return;
    // Written before the refresh callback, so a recount made there sees the new number.
    m_ShipItemInfo->m_SelectNum = m_SelectShipCount;
    // A count taken from the slider shows in the input too, which the slider does not move while it is quiet.
    if (m_DInput_Count) m_DInput_Count->UpdateUIInputValue(true, m_SelectShipCount);
    OnRefreshAllShipListInfo(true);
}

void UIFormatInfoShipItem::SetSelectShipCount(int count) {
    m_SelectShipCount = count;
    if (m_DInput_Count) m_DInput_Count->UpdateUIInputValue(true, count);
}

// With a slider, a typed 200 of 120 becomes ratio 1, and the next default-mode frame brings the
// count down to 120.
void UIFormatInfoShipItem::OnUpdateValueCallback(int inputShipCount) {
    CheckIsCurrShowHint();
    m_SelectShipCount = inputShipCount;
    SetRatio(Share(inputShipCount, m_MaxShipCount));
    OnMoveSliderCallback(true);
}

// Hands over the shared info as it stands; in default mode its m_SelectNum is updated by OnFrame,
// not here.
void UIFormatInfoShipItem::OnSubmitCallback() {
    CheckIsCurrShowHint();
    OnUpdateShipItemInfoCallback(m_ShipItemInfo);
}
