#pragma once

#include <string_view>

#include "client/fleet/formation/FormatInfoRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Slider;
class Sprite;
class TextInput;
}  // namespace ui
class Digit_UIInput;

/// One row of the formation window's ship page: a ship instance and how many of its ships join the march, chosen
/// with a slider and a digit input that follow each other. The row hands its count to the page at the frame after it
/// changed, refuses to grow while the page reports the troop full, and takes back whatever the page's recount cuts.
/// The repair window uses the same row in its repair mode, where it only shows the ship and drives the two controls.
class UIFormatInfoShipItem : public engine::Component {
public:
    enum class UI_Type { Default, Repair };
    static constexpr std::string_view m_QualityFrameSpriteName = "rank{0:00}_bg";
    static constexpr std::string_view m_QualityLevelSpriteName = "rank{0:00}";

    void SetUp();
    void SetShipItemInfo(const Shared<FormatInfoShipItemInfo>& info);
    const Shared<FormatInfoShipItemInfo>& GetFormatInfoShipItemInfo() const { return m_ShipItemInfo; }
    void SetFormatInfoShipItemInfo(const Shared<FormatInfoShipItemInfo>& info) { m_ShipItemInfo = info; }

    /// The input of the formation page: starts at 0 with the slider full.
    void SetupWithInput();
    /// The input of the repair window.
    void SetupDInput();
    void RegisterDigitInputSlider();
    void RegisterDigitInputUpdateValue();
    Ref<Digit_UIInput> DInput_Count() const { return m_DInput_Count; }

    float Ratio() const;
    /// Clamped to 0 … 1.
    void SetRatio(float value);
    void ForceUpdateSlider(int CurValue);
    void SetMaxShipCount();
    void SetMinShipCount();
    void SetIsFull(bool isFull) { m_IsFull = isFull; }
    void SetNormalMaxShipCount(int count) { m_NormalMaxShipCount = count; }
    void SetTotalMaxShipCount(int count) { m_TotalMaxShipCount = count; }
    int SelectShipCount() const { return m_SelectShipCount; }
    /// The page's own cut; the input shows it at once.
    void SetSelectShipCount(int count);

    void RegisterOnRefreshAllShipListInfo(Action<bool> callback) { OnRefreshAllShipListInfo = std::move(callback); }
    void RegisterOnUpdateShipItemInfoCallback(Action<Shared<FormatInfoShipItemInfo>> callback) {
        OnUpdateShipItemInfoCallback = std::move(callback);
    }
    void RegisterOnMoveSliderCallback(Action<bool> callback) { OnMoveSliderCallback = std::move(callback); }
    static void CheckIsCurrShowHint();

    void OnClickBgBtn() { CheckIsCurrShowHint(); }
    void OnDragSlider();
    void OnPressSlider();

    UI_Type CurUI_Type = UI_Type::Default;

private:
    void OnFrame() override;
    void SetSlider(bool isSelected);
    void OnUpdateValueCallback(int inputShipCount);
    void OnSubmitCallback();
    void AddInput(std::string_view value);

    Ref<ui::Label> m_NameLabel, m_CountLabel;
    Ref<ui::Slider> m_Slider;
    Ref<ui::Sprite> m_LogoIcon, m_QualityFrame, m_QualityLevel, m_TypeIcon;
    Ref<ui::TextInput> UIInput_Count;
    Ref<Digit_UIInput> m_DInput_Count;
    Shared<FormatInfoShipItemInfo> m_ShipItemInfo;
    int m_SelectShipCount = 0;
    int m_MaxShipCount = 0;
    int m_NormalMaxShipCount = 0;
    int m_TotalMaxShipCount = 0;
    bool m_IsFull = false;
    float m_OldRatio = 0;
    float m_Ratio = 1;
    bool m_IsSetUp = false;
    Action<bool> OnRefreshAllShipListInfo;
    Action<Shared<FormatInfoShipItemInfo>> OnUpdateShipItemInfoCallback;
    Action<bool> OnMoveSliderCallback;
};
