/*
 * Runs the performance window: volume sliders with mute buttons, switches for low resolution, lite
 * mode and credit confirmation, and a choice of frame rates. BasicSettingCtrl calls InitObj to
 * find and bind the controls, then SetUp to show the window and write the titles. Slider moves and
 * mute taps end in Change_, which stores the volume and redraws the row; the other controls write
 * their settings directly or through BasicSettingCtrl. The frame rate items report to
 * CtrlAllCheckIcons_, so that one tap updates the check marks of all of them.
 */
#include "client/settings/UI_BasicSetting_PerformanceWindow.h"

#include <cmath>

#include "client/content/PlayerPrefsManager.h"
#include "client/settings/BasicSettingCtrl.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UI_Toggle.h"
#include "platform/device/Preferences.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Slider.h"

REGISTER_COMPONENT(UI_BasicSetting_PerformanceWindow);
REGISTER_COMPONENT(UI_BasicSetting_PerformanceFPSItem);

namespace {

constexpr TextId kTitle{200060005}, kFpsTitle{200063001}, kLowResolution{200063003}, kLiteMode{200063006};
constexpr TextId kCreditConfirm{200063008};
constexpr TextId kLowResolutionHint{200063004}, kLiteModeHint{200063007}, kFpsHint{200063002};
constexpr TextId kCreditConfirmHint{200063009};
constexpr std::string_view kInfo = "Content/PerformanceInfo/";
constexpr Color kOnFill{1, 174 / 255.f, 0, 1};
constexpr float kHintWidth = 450;
constexpr FPSRateType kRates[] = {FPSRateType::FPS_15, FPSRateType::FPS_30, FPSRateType::FPS_60};

std::string At(std::string_view tail) {
    return std::string(kInfo) + std::string(tail);
}

void PlayConfirm() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
}

}  // namespace

void UI_BasicSetting_PerformanceFPSItem::InitObj(FPSRateType rate) {
    ui::Listen(GetNode()).click = {this, &UI_BasicSetting_PerformanceFPSItem::OnClickItemButton_};
    fpsRateLabel_ = Find<ui::Label>("FPSRate");
    checkIcon_ = GetNode()->Find("CheckIcon");
    currType_ = rate;
    // The mark is matched to the frame rate in force only when SysPlugin exists; otherwise the
    // icon keeps the state it already has.
    if (checkIcon_ && SysPlugin::instance) checkIcon_->SetActive(rate == SysPlugin::GetSysSettingFPS());
}

void UI_BasicSetting_PerformanceFPSItem::SetActiveCheckIcon(bool active) {
    ShowIfPresent(checkIcon_, active);
}

void UI_BasicSetting_PerformanceFPSItem::SetFPSRate(int rate) {
    SetTextIfPresent(fpsRateLabel_, std::to_string(rate));
}

void UI_BasicSetting_PerformanceFPSItem::OnClickItemButton_() {
    PlayConfirm();
    // Without a registered callback a tap only makes its sound and the rate is not applied, so
    // SetUp registers one on each item right after InitObj.
    if (!OnClickCheckIcon_ || !LinkSystem::instance) return;
    OnClickCheckIcon_(currType_);
    LinkSystem::SetFPSRate(currType_);
}

void UI_BasicSetting_PerformanceWindow::InitObj() {
    InitWindowFrame_();
    InitProformanceInfo_();
}

void UI_BasicSetting_PerformanceWindow::InitWindowFrame_() {
    // Bound once: after the first success frame_ is set and later openings return here, while a
    // frame that was not found is looked for again next time.
    if (frame_ || !(frame_ = Find<WindowFrame>("Content/WindowFrame"))) return;
    frame_->RegisterOnClickCloseBtn({this, &UI_BasicSetting_PerformanceWindow::OnClickCloseBtn_});
    frame_->SetUp();
    frame_->SetTitle(Format::GetTextData(kTitle));
}

void UI_BasicSetting_PerformanceWindow::FindAudio_(Audio& audio, std::string_view path, std::string_view button) {
    // The parts are joined onto kInfo: "Music/" and "BtnMusic" give
    // "Content/PerformanceInfo/Music/BtnMusic". A missing button leaves status and bg null, which
    // ShowAudio_ allows for.
    const std::string base = At(path);
    audio.button = GetNode()->Find(base + std::string(button));
    audio.status = audio.button ? audio.button->Find<ui::Sprite>("Status") : nullptr;
    audio.bg = audio.button ? audio.button->Find<ui::Sprite>("Bg") : nullptr;
    audio.volume = Find<ui::Label>(base + "Text");
    audio.slider = Find<ui::Slider>(base + "Bar");
}

void UI_BasicSetting_PerformanceWindow::InitProformanceInfo_() {
    FindAudio_(music_, "Music/", "BtnMusic");
    FindAudio_(sound_, "SoundEffect/", "BtnSound");
    // Passing the button's node marks the call as a real tap; SetUp passes null to the same
    // method.
    if (music_.button) ui::Listen(music_.button).click = {this, [this] { OnMusicClick(music_.button); }};
    if (sound_.button) ui::Listen(sound_.button).click = {this, [this] { OnSoundClick(sound_.button); }};
    if (music_.slider) {
        music_.slider->onChange.Set({this, &UI_BasicSetting_PerformanceWindow::OnMusicChange});
        music_.slider->SetValue(LinkSystem::GetAudioVolume(AudioType::MUSIC));
    }
    if (sound_.slider) {
        sound_.slider->onChange.Set({this, &UI_BasicSetting_PerformanceWindow::OnSoundChange});
        sound_.slider->SetValue(LinkSystem::GetAudioVolume(AudioType::SOUND));
    }
    // Labels that show the volume at every opening.
    SetTextIfPresent(music_.volume, std::to_string(std::lround(LinkSystem::GetAudioVolume(AudioType::MUSIC) * 100)));
    SetTextIfPresent(sound_.volume, std::to_string(std::lround(LinkSystem::GetAudioVolume(AudioType::SOUND) * 100)));

    const auto info = [this](Ref<Node>& button, std::string_view path, TextId text) {
        button = GetNode()->Find(At(path));
        // The inner lambda copies the node and the text, because the parameters are gone by the
        // time the player taps.
        if (button) ui::Listen(button).click = {this, [this, button, text] { ShowHint_(button, text); }};
    };
    info(m_LR_BtnInfo, "LowResolution/BtnInfo", kLowResolutionHint);
    info(m_LiteModeBtnInfo, "LiteMode/BtnInfo", kLiteModeHint);
    info(m_FPS_BtnInfo, "FPSCtrl/BtnInfo", kFpsHint);
    info(m_CreditConfirmBtnInfo, "CreditConfirm/BtnInfo", kCreditConfirmHint);

    titleLRLabel_ = Find<ui::Label>(At("LowResolution/Text_Title"));
    if ((lowResolutionToggle_ = Find<UI_Toggle>(At("LowResolution/Toggle")))) {
        lowResolutionToggle_->InitObj({this, &UI_BasicSetting_PerformanceWindow::OnClickLowResolutionToggle_});
        if (LinkSystem::instance)
            lowResolutionToggle_->InitByTweenCtrl(LinkSystem::instance->GetSysSettingQuality() == QualityType::LOW);
    }
    m_LiteModeLabel = Find<ui::Label>(At("LiteMode/Text_Title"));
    if ((m_LiteModeToggle = Find<UI_Toggle>(At("LiteMode/Toggle")))) {
        m_LiteModeToggle->InitObj({this, &UI_BasicSetting_PerformanceWindow::OnClickLiteModeToggle});
        // Unlike the quality above, lite mode is read through a static call, so this switch gets
        // its starting state without a check for the instance.
        m_LiteModeToggle->InitByTweenCtrl(LinkSystem::GetSysSettingLiteMode());
    }
    titleFPSLabel_ = Find<ui::Label>(At("FPSCtrl/Text_Title"));
    m_CreditConfirmLabel = Find<ui::Label>(At("CreditConfirm/Text_Title"));
    if ((m_CreditConfirmToggle = Find<UI_Toggle>(At("CreditConfirm/Toggle")))) {
        m_CreditConfirmToggle->InitObj({this, &UI_BasicSetting_PerformanceWindow::OnClickCreditConfirmToggle});
        m_CreditConfirmToggle->InitByTweenCtrl(GetCreditPayHintStatus());
    }
}

void UI_BasicSetting_PerformanceWindow::SetUp() {
    GetNode()->SetActive(true);
    // Null means that nobody tapped: only the icon, the background and the bar's colour are
    // redrawn, with no sound and no change of volume.
    OnMusicClick(nullptr);
    OnSoundClick(nullptr);
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &UI_BasicSetting_PerformanceWindow::OnClose});
    if (frame_) frame_->GetNode()->SetActive(true);
    SetTextIfPresent(titleFPSLabel_, Format::GetTextData(kFpsTitle));
    // The items are made at the first SetUp only. Later openings keep them, with the check mark
    // where the last tap put it.
    if (!fpsItemsMade_) {
        fpsItemsMade_ = true;
        for (int i = 0; i < static_cast<int>(std::size(kRates)); ++i) {
            const int rate = static_cast<int>(kRates[i]);
            // The rate's integer value completes the object's name, and its place in kRates is its
            // slot in fpsItemArray. A rate without an object leaves its slot unfilled, which
            // CtrlAllCheckIcons_ skips.
            const Ref<Node> item = GetNode()->Find(At("FPSCtrl/UpdateRate_" + std::to_string(rate)));
            if (!item) continue;
            fpsItemArray.at(i) = item->GetOrAddComponent<UI_BasicSetting_PerformanceFPSItem>();
            fpsItemArray.at(i)->InitObj(kRates[i]);
            fpsItemArray.at(i)->RegisterOnClickCheckIcon(
                {this, &UI_BasicSetting_PerformanceWindow::CtrlAllCheckIcons_});
        }
    }
    SetTextIfPresent(titleLRLabel_, Format::GetTextData(kLowResolution));
    SetTextIfPresent(m_LiteModeLabel, Format::GetTextData(kLiteMode));
    SetTextIfPresent(m_CreditConfirmLabel, Format::GetTextData(kCreditConfirm));
    // Played last, so that the titles and items are in place when the opening motion starts.
    PlayTweenWindow();
}

void UI_BasicSetting_PerformanceWindow::OnClose() {
    TweenWindow::OnClose();
    // A tap on the background comes through here, so after the base class's closing it gets the
    // same sound and hiding as the close button.
    OnClickCloseBtn_();
}

void UI_BasicSetting_PerformanceWindow::OnClickCloseBtn_() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    GetNode()->SetActive(false);
}

void UI_BasicSetting_PerformanceWindow::CtrlAllCheckIcons_(FPSRateType rate) {
    for (const Ref<UI_BasicSetting_PerformanceFPSItem>& item : fpsItemArray) {
        // The mark is set on each item and not just on the tapped one, so the former choice loses
        // it: choosing FPS_30 clears FPS_15 and FPS_60.
        if (item) item->SetActiveCheckIcon(item->CurrType() == rate);
    }
}

bool UI_BasicSetting_PerformanceWindow::GetCreditPayHintStatus() {
    // With a LinkSystem its preferences manager answers. Without one the key is read directly, and
    // a device with nothing stored reads 1, which counts as asking.
    return LinkSystem::instance ? LinkSystem::instance->m_PlayerPrefsMgr->CreditPayHintStatus()
                                : engine::Preferences::GetInt(PlayerPrefsManager::kCreditPayHintKey, 1) > 0;
}

void UI_BasicSetting_PerformanceWindow::ShowAudio_(const Audio& audio, AudioType type, std::string_view on,
                                                   std::string_view off) {
    // The state comes from LinkSystem and not from the slider, so a changed volume has to be set
    // before this runs; Change_ therefore calls it last.
    const bool isOn = LinkSystem::CheckAudioOn(type);
    if (audio.status) audio.status->SetSprite(isOn ? on : off);
    if (audio.bg) audio.bg->SetSprite(isOn ? "Btn_SysSetting_BG" : "Btn_SysSetting_BG02");
    if (audio.slider && audio.slider->bar) audio.slider->bar->SetColor(isOn ? kOnFill : Color::Gray());
}

void UI_BasicSetting_PerformanceWindow::Change_(Audio& audio, AudioType type, float value, std::string_view on,
                                                std::string_view off) {
    // Halves go to the even number: 0.375 shows 38 and 0.625 shows 62.
    SetTextIfPresent(audio.volume, std::to_string(static_cast<int>(std::nearbyint(value * 100))));
    LinkSystem::SetVolume(type, value);
    // Stored at each change, which leaves the closing of the window nothing to save.
    LinkSystem::SaveSysSettingVolume();
    ShowAudio_(audio, type, on, off);
}

void UI_BasicSetting_PerformanceWindow::OnMusicClick(Ref<Node> tapped) {
    if (tapped) {
        PlayConfirm();
        BasicSettingCtrl::ToggleMusic();
        // Read after the toggle, so it is 0 when the tap muted the music and the held volume when
        // it switched it on; a held 0.4 makes the label show 40.
        const float volume = LinkSystem::GetAudioVolume(AudioType::MUSIC);
        // The slider is moved without a notice and OnMusicChange is then called directly, so the
        // label and icons follow once, even when there is no slider.
        if (music_.slider) music_.slider->SetValueQuietly(volume);
        OnMusicChange(volume);
    }
    ShowAudio_(music_, AudioType::MUSIC, "Btn_SysSetting_Music_On", "Btn_SysSetting_Music_Off");
}

void UI_BasicSetting_PerformanceWindow::OnSoundClick(Ref<Node> tapped) {
    // As for music, a node means a tap that toggles, and null skips to the redraw below.
    if (tapped) {
        PlayConfirm();
        BasicSettingCtrl::ToggleSound();
        const float volume = LinkSystem::GetAudioVolume(AudioType::SOUND);
        if (sound_.slider) sound_.slider->SetValueQuietly(volume);
        OnSoundChange(volume);
    }
    ShowAudio_(sound_, AudioType::SOUND, "Btn_SysSetting_Sound_On", "Btn_SysSetting_Sound_Off");
}

void UI_BasicSetting_PerformanceWindow::OnMusicChange(float value) {
    Change_(music_, AudioType::MUSIC, value, "Btn_SysSetting_Music_On", "Btn_SysSetting_Music_Off");
}

void UI_BasicSetting_PerformanceWindow::OnSoundChange(float value) {
    Change_(sound_, AudioType::SOUND, value, "Btn_SysSetting_Sound_On", "Btn_SysSetting_Sound_Off");
}

void UI_BasicSetting_PerformanceWindow::OnClickLowResolutionToggle_(Ref<Node>) {
    PlayConfirm();
    if (!lowResolutionToggle_ || !LinkSystem::instance) return;
    // The target is worked out before ToggleQuality changes the quality it depends on: at LOW the
    // switch goes off, at any other quality on.
    lowResolutionToggle_->ToggleTween(LinkSystem::instance->GetSysSettingQuality() != QualityType::LOW);
    BasicSettingCtrl::ToggleQuality();
}

void UI_BasicSetting_PerformanceWindow::OnClickLiteModeToggle(Ref<Node>) {
    PlayConfirm();
    if (!m_LiteModeToggle || !LinkSystem::instance) return;
    // The wanted state is worked out once and handed to both the switch and the setting, so the
    // two cannot end up opposite.
    const bool enable = !LinkSystem::GetSysSettingLiteMode();
    m_LiteModeToggle->ToggleTween(enable);
    BasicSettingCtrl::ToggleLiteMode(enable);
}

void UI_BasicSetting_PerformanceWindow::OnClickCreditConfirmToggle(Ref<Node>) {
    PlayConfirm();
    const bool ask = !GetCreditPayHintStatus();
    if (m_CreditConfirmToggle) m_CreditConfirmToggle->ToggleTween(ask);
    // Written even when the switch is missing, as 1 or 0 to suit the "above 0" test in
    // GetCreditPayHintStatus. Save then stores it without waiting for the window to close.
    engine::Preferences::SetInt(PlayerPrefsManager::kCreditPayHintKey, ask ? 1 : 0);
    engine::Preferences::Save();
}

void UI_BasicSetting_PerformanceWindow::ShowHint_(Ref<Node> button, TextId text) {
    // Checked before the line is created, so no hint item is made when there is no window to take
    // it.
    if (!PopWindowManager::instance || !PopWindowManager::instance->hintWindow) return;
    const Ref<HintLabelItem> line = HintLabelItem::Create(Format::GetTextData(text), kHintWidth);
    PopWindowManager::instance->hintWindow->PopUp(button->Position(), {line->GetNode()}, ui::Pivot::Left, true);
}
