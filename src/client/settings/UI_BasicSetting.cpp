/*
 * Builds the basic settings page from the objects under its node and passes the taps on. InitObj
 * has to run first, with the settings window's root: the account window is looked up under that
 * root, and the language, performance and universe taps go to the UI_SysSetting_Main on it. Music
 * and sound taps move their switch and then change the volume through BasicSettingCtrl. OnFrame
 * compares both switches with LinkSystem, so a volume changed elsewhere moves them too.
 */
#include "client/settings/UI_BasicSetting.h"

#include "client/core_bridge/Msg.h"
#include "client/settings/BasicSettingCtrl.h"
#include "client/settings/UI_SysSetting_Main.h"
#include "client/settings/account/SysSettingAccountMgr.h"
#include "client/settings/help/SettingPageParts.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/buttons/UI_Toggle.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UI_BasicSetting);

namespace {

constexpr TextId kTitle{198000001}, kAccount{200060002}, kAccountId{200061001}, kMusic{200060003};
constexpr TextId kLanguage{208000029}, kSound{200060004}, kPerformance{200060005}, kAutoTranslate{900456};
constexpr TextId kNotice{200060006}, kUniverse{100006001}, kNotOpen{199000099};

bool IsOn(AudioType type) {
    return LinkSystem::CheckAudioOn(type);
}

}  // namespace

void UI_BasicSetting::InitObj(Ref<Node> root) {
    rootObj_ = root;
    if ((titleLabel_ = Find<ui::Label>("TitleLabel"))) titleLabel_->SetText(Format::GetTextData(kTitle));
    using B = UI_BasicSetting;
    // The node and button fields are references to the page's members, so the loop below fills
    // those members by writing through the table.
    const struct {
        const char* object;
        Ref<Node>& node;
        Ref<SingleLineButton>& button;
        TextId caption;
        void (B::*click)();
    } buttons[] = {
        {"AccountButton", accountButtonObj_, accountButtonSLB_, kAccount, &B::OnClickAccountButton_},
        {"MusicButton", musicButtonObj_, musicButtonSLB_, kMusic, &B::OnClickMusicButton_},
        {"LanguageButton", languageButtonObj_, languageButtonSLB_, kLanguage, &B::OnClickLanguageButton_},
        {"SoundEffectButton", soundEffectButtonObj_, soundEffectButtonSLB_, kSound, &B::OnClickSoundEffectButton_},
        {"PerformanceButton", performanceButtonObj_, performanceButtonSLB_, kPerformance,
         &B::OnClickPerformanceButton_},
        {"AutoTranslateButton", autoTranslateButtonObj_, autoTranslateButtonSLB_, kAutoTranslate,
         &B::OnClickAutoTranslateButton_},
        {"NoticeButton", noticeButtonObj_, noticeButtonSLB_, kNotice, &B::OnClickNoticeButton_},
        {"UniverseButton", universeButtonObj_, universeButtonSLB_, kUniverse, &B::OnClickUniverseButton_},
    };
    for (const auto& entry : buttons) {
        entry.node = GetNode()->Find(entry.object);
        entry.button = BindTextButton(entry.node, ButtonEnum::BLACK, entry.caption, {this, entry.click});
    }
    // The account info is asked for before SetUpVYXID_ reads currAccount. The id is written after
    // the loop, over the general caption just given to the button; without a current account that
    // caption stays.
    InitSysSettingAccountMgr_();
    if (m_HasAccountManager) SetUpVYXID_(SysSettingAccountMgr::Instance(), accountButtonSLB_);
    // The switches lie inside the music and sound buttons and use the handler overloads that take
    // a node, so a tap on the switch does the same as a tap on its button.
    const struct {
        const char* path;
        Ref<UI_Toggle>& toggle;
        void (B::*click)(Ref<Node>);
        AudioType type;
    } toggles[] = {{"MusicButton/Toggle", musicToggle_, &B::OnClickMusicButton_, AudioType::MUSIC},
                   {"SoundEffectButton/Toggle", SoundEffectToggle_, &B::OnClickSoundEffectButton_, AudioType::SOUND}};
    for (const auto& entry : toggles) {
        if (!(entry.toggle = Find<UI_Toggle>(entry.path))) continue;
        entry.toggle->InitObj({this, entry.click});
        if (LinkSystem::instance) entry.toggle->InitByTweenCtrl(IsOn(entry.type));
    }
    // These two are bound like the others and then hidden; their handlers only play the tap sound
    // and show the kNotOpen message.
    ShowIfPresent(autoTranslateButtonObj_, false);
    ShowIfPresent(noticeButtonObj_, false);
}

void UI_BasicSetting::InitSysSettingAccountMgr_() {
    SysSettingAccountMgr::Instance().GetAccountInfo();
    m_HasAccountManager = true;
}

void UI_BasicSetting::SetUpVYXID_(SysSettingAccountMgr& manager, const Ref<SingleLineButton>& button) {
    if (!button || !manager.currAccount) return;
    button->SetCenterText(Format::Text(kAccountId, manager.currAccount->VYXID));
}

void UI_BasicSetting::OnClickAccountButton_() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    BasicSettingCtrl::Instance().ShowBasicSettingAccountWindow(rootObj_);
}

void UI_BasicSetting::OnClickMusicButton_() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // The sound has already played by now, but without the switch or a LinkSystem the volume stays
    // as it was.
    if (!musicToggle_ || !LinkSystem::instance) return;
    // The switch moves before the volume changes, because its target is the opposite of the
    // present state: with music on, it is sent to off. With the two lines swapped, IsOn would
    // already be false and the switch would be sent back to on.
    musicToggle_->ToggleTween(!IsOn(AudioType::MUSIC));
    BasicSettingCtrl::ToggleMusic();
}

void UI_BasicSetting::OnClickSoundEffectButton_() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (!SoundEffectToggle_ || !LinkSystem::instance) return;
    // The same order as for music: the target is worked out while the old volume still holds.
    SoundEffectToggle_->ToggleTween(!IsOn(AudioType::SOUND));
    BasicSettingCtrl::ToggleSound();
}

// The switches follow the volumes, which the performance window opened over the page may change.
void UI_BasicSetting::OnFrame() {
    for (const auto& [toggle, type] :
         {std::pair{musicToggle_, AudioType::MUSIC}, std::pair{SoundEffectToggle_, AudioType::SOUND}}) {
        // The status is compared first, so that the tween starts only at a difference and not anew
        // on each frame.
        if (toggle && toggle->CurTweenStatus() != IsOn(type)) toggle->ToggleTween(IsOn(type));
    }
}

Ref<UI_SysSetting_Main> UI_BasicSetting::Settings_() const {
    // The window is looked up at each tap instead of being held. A null root or a root without the
    // component gives null, and the three handlers below then do nothing.
    return rootObj_ ? rootObj_->GetComponent<UI_SysSetting_Main>() : nullptr;
}

void UI_BasicSetting::OnClickLanguageButton_() {
    if (const Ref<UI_SysSetting_Main> settings = Settings_()) settings->OnClickLanguageButton_();
}

void UI_BasicSetting::OnClickPerformanceButton_() {
    if (const Ref<UI_SysSetting_Main> settings = Settings_()) settings->OnClickPerformanceButton_();
}

void UI_BasicSetting::OnClickUniverseButton_() {
    if (const Ref<UI_SysSetting_Main> settings = Settings_()) settings->OnClickUniverseButton_();
}

void UI_BasicSetting::OnClickAutoTranslateButton_() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    Msg::Show(kNotOpen);
}

void UI_BasicSetting::OnClickNoticeButton_() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    Msg::Show(kNotOpen);
}
