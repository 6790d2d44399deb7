#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Label;
}  // namespace ui
class SingleLineButton;
class SysSettingAccountMgr;
class UI_SysSetting_Main;
class UI_Toggle;

/// The basic settings page: the account's id, which opens the account record's window, switches for music and sound
/// effects, and the language, performance and universe entries, which open what the settings list's rows of those
/// names open.
class UI_BasicSetting : public engine::Component {
public:
    void InitObj(Ref<Node> root);

    void OnClickMusicButton_();
    void OnClickMusicButton_(Ref<Node>) { OnClickMusicButton_(); }
    void OnClickSoundEffectButton_();
    void OnClickSoundEffectButton_(Ref<Node>) { OnClickSoundEffectButton_(); }

private:
    void OnFrame() override;
    void OnClickAccountButton_();
    void OnClickLanguageButton_();
    void OnClickPerformanceButton_();
    void OnClickAutoTranslateButton_();
    void OnClickNoticeButton_();
    void OnClickUniverseButton_();
    /// The settings window that the page lies in.
    Ref<UI_SysSetting_Main> Settings_() const;
    void InitSysSettingAccountMgr_();
    void SetUpVYXID_(SysSettingAccountMgr& manager, const Ref<SingleLineButton>& button);

    Ref<Node> rootObj_;
    Ref<ui::Label> titleLabel_;
    Ref<Node> accountButtonObj_, musicButtonObj_, languageButtonObj_, soundEffectButtonObj_, performanceButtonObj_,
        autoTranslateButtonObj_, noticeButtonObj_, universeButtonObj_;
    Ref<SingleLineButton> accountButtonSLB_, musicButtonSLB_, languageButtonSLB_, soundEffectButtonSLB_,
        performanceButtonSLB_, autoTranslateButtonSLB_, noticeButtonSLB_, universeButtonSLB_;
    Ref<UI_Toggle> musicToggle_, SoundEffectToggle_;
    bool m_HasAccountManager = false;
};
