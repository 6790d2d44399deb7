#pragma once

#include <array>

#include "client/core_bridge/SysPlugin.h"
#include "client/startup/sound/AudioManager.h"
#include "client/ui/foundation/TweenWindow.h"

namespace ui {
class Label;
class Slider;
class Sprite;
}  // namespace ui
class UI_Toggle;
class WindowFrame;

/// One frame-rate choice of the performance window; only the chosen one shows its check.
class UI_BasicSetting_PerformanceFPSItem : public engine::Component {
public:
    void InitObj(FPSRateType rate);
    FPSRateType CurrType() const { return currType_; }
    void RegisterOnClickCheckIcon(Action<FPSRateType> action) { OnClickCheckIcon_ = std::move(action); }
    void SetActiveCheckIcon(bool active);
    void SetFPSRate(int rate);

private:
    void OnClickItemButton_();

    Ref<ui::Label> fpsRateLabel_;
    Ref<Node> checkIcon_;
    FPSRateType currType_ = FPSRateType::FPS_60;
    Action<FPSRateType> OnClickCheckIcon_;
};

/// Music and sound volumes, low resolution, lite mode, the frame rate and the confirmation before premium currency is
/// spent. Every change takes effect and is stored at once.
class UI_BasicSetting_PerformanceWindow : public TweenWindow {
public:
    void InitObj();
    void SetUp() override;
    void OnClose() override;
    void OnClickCloseBtn_();
    /// The check only on the item of that rate.
    void CtrlAllCheckIcons_(FPSRateType rate);
    static bool GetCreditPayHintStatus();

    /// With a tapped object the volume is flipped; without, the looks follow it.
    void OnMusicClick(Ref<Node> tapped);
    void OnSoundClick(Ref<Node> tapped);
    void OnMusicChange(float value);
    void OnSoundChange(float value);

private:
    struct Audio {
        Ref<Node> button;
        Ref<ui::Sprite> status, bg;
        Ref<ui::Label> volume;
        Ref<ui::Slider> slider;
    };

    void InitWindowFrame_();
    void InitProformanceInfo_();
    void FindAudio_(Audio& audio, std::string_view path, std::string_view button);
    void ShowAudio_(const Audio& audio, AudioType type, std::string_view on, std::string_view off);
    void Change_(Audio& audio, AudioType type, float value, std::string_view on, std::string_view off);
    void OnClickLowResolutionToggle_(Ref<Node> tapped);
    void OnClickLiteModeToggle(Ref<Node> tapped);
    void OnClickCreditConfirmToggle(Ref<Node> tapped);
    void ShowHint_(Ref<Node> button, TextId text);

    Ref<WindowFrame> frame_;
    Audio music_, sound_;
    Ref<ui::Label> titleLRLabel_, m_LiteModeLabel, titleFPSLabel_, m_CreditConfirmLabel;
    Ref<UI_Toggle> lowResolutionToggle_, m_LiteModeToggle, m_CreditConfirmToggle;
    Ref<Node> m_LR_BtnInfo, m_LiteModeBtnInfo, m_FPS_BtnInfo, m_CreditConfirmBtnInfo;
    std::array<Ref<UI_BasicSetting_PerformanceFPSItem>, 3> fpsItemArray{};
    bool fpsItemsMade_ = false;
};
