/*
 * Carries out the changes that the settings screens ask for. Volume, quality and lite mode go
 * straight to LinkSystem, while the performance and account windows are found under the scene's
 * root, initialised and then shown. A language change runs in stages: the picker opens with the
 * current entry remembered, the confirmed entry is written to the preferences while a restart
 * notice is up, and the notice's button hands it to the core and quits. Dismissing the notice
 * leads to KeepLanguage_, which restores the earlier value. The callbacks reach the singleton
 * through Instance(), and orignalLangInfo_ and setLangInfo_ carry the state between the stages.
 */
#include "client/settings/BasicSettingCtrl.h"

#include <vector>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/GlobalConst.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/settings/UI_BasicSetting_PerformanceWindow.h"
#include "client/settings/UI_LanguageWindow.h"
#include "client/settings/account/UI_BasicSetting_AccountWindow.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Node.h"

namespace {

constexpr TextId kSameLanguage{900580}, kNoticeTitle{100005001}, kRestartNotice{200062001}, kOk{100004001};

std::vector<int> LanguageIds() {
    int count = 0;
    std::vector<int> ids;
    SysPluginPlayer::GetAllLanguages(count, ids);
    // The core reports the count apart from the list, so a longer list is cut to it: a count of 3
    // with 5 ids leaves the first 3. A negative or larger count leaves the list as it came.
    if (count >= 0 && count < static_cast<int>(ids.size())) ids.resize(count);
    return ids;
}

/// A text in a language that is not yet the game's, or in the game's while that one lacks it.
std::string TextIn(std::string_view language, TextId id) {
    const std::string* cell = DataTableManager::GetTextData(id).Cell(language);
    return cell && !cell->empty() ? *cell : Format::GetTextData(id);
}

}  // namespace

BasicSettingCtrl& BasicSettingCtrl::Instance() {
    static BasicSettingCtrl _instance;
    return _instance;
}

namespace {

/// Where a switch keeps the volume that it turned off, so that turning it on again brings that volume back.
const char* HeldVolumeKey(AudioType type) {
    return type == AudioType::MUSIC ? "SysSetting_MusicVolumeMuted" : "SysSetting_SoundVolumeMuted";
}

// The switches are kept at once, as the performance window's sliders are, so that a restart keeps them.
void Toggle(AudioType type) {
    if (LinkSystem::CheckAudioOn(type)) {
        // Kept before the volume is set to 0, since the old value could not be read afterwards.
        // With music at 0.4, the first tap keeps 0.4 and sets 0, and the next tap sets 0.4 again.
        engine::Preferences::SetFloat(HeldVolumeKey(type), LinkSystem::GetAudioVolume(type));
        LinkSystem::SetVolume(type, 0);
    } else {
        // With nothing held the read gives 1, and a held value of 0 or less is also turned into 1,
        // so switching on sets a volume above 0.
        const float held = engine::Preferences::GetFloat(HeldVolumeKey(type), 1);
        LinkSystem::SetVolume(type, held > 0 ? held : 1);
    }
    LinkSystem::SaveSysSettingVolume();
}

}  // namespace

void BasicSettingCtrl::ToggleMusic() {
    Toggle(AudioType::MUSIC);
}

void BasicSettingCtrl::ToggleSound() {
    Toggle(AudioType::SOUND);
}

void BasicSettingCtrl::ToggleQuality() {
    if (LinkSystem::instance) LinkSystem::instance->SetQuality(LinkSystem::instance->GetNextQualityType());
}

void BasicSettingCtrl::ToggleLiteMode(bool isEnableLiteMode) {
    if (LinkSystem::instance) LinkSystem::SetSysSettingLiteMode(isEnableLiteMode);
}

void BasicSettingCtrl::ShowBasicSettingPerformanceWindow(Ref<engine::Node> root) {
    if (!root) return;
    const Ref<engine::Node> child = root->Find("PerformanceWindow");
    performanceWindow_ = child ? child->GetComponent<UI_BasicSetting_PerformanceWindow>() : nullptr;
    if (!performanceWindow_) return;
    // InitObj finds the controls that SetUp then fills and shows, so the order matters.
    performanceWindow_->InitObj();
    performanceWindow_->SetUp();
}

void BasicSettingCtrl::ShowBasicSettingAccountWindow(Ref<engine::Node> root) {
    if (!root) return;
    const Ref<engine::Node> child = root->Find("AccountWindow");
    accountWindow_ = child ? child->GetComponent<UI_BasicSetting_AccountWindow>() : nullptr;
    if (!accountWindow_) return;
    accountWindow_->InitObj();
    accountWindow_->SetUp();
}

void BasicSettingCtrl::ShowBasicSettingLanguageWindow() {
    if (!PopWindowManager::instance) return;
    const int current = GetRecordDefaultLanguageIndex();
    // Left empty until the pop-up call returns, so that a confirm arriving during the call is
    // dropped by OnConfirmLanguageWindow_. The call fills shownLangInfo_, which is why the copy is
    // taken only afterwards.
    orignalLangInfo_ = {};
    PopWindowManager::instance->SetLanguageWindow(
        current, shownLangInfo_, nullptr,
        Action<const LangInfo&>::Ownerless([](const LangInfo& chosen) { Instance().OnConfirmLanguageWindow_(chosen); }),
        LanguageWindowType::SYSTEM_SETTING, true);
    orignalLangInfo_ = shownLangInfo_;
}

int BasicSettingCtrl::GetRecordDefaultLanguageIndex() {
    const std::string current = SysPlugin::Sys_GetLanguage();
    const std::vector<int> ids = LanguageIds();
    for (int i = 0; i < static_cast<int>(ids.size()); ++i) {
        const Maybe<LanguageData> row = SysPluginPlayer::GetLanguageData(ids.at(i));
        // The result is the list position plus 1, not the row id: a match at i = 2 gives 3, which
        // leaves 0 free to mean that no entry matched.
        if (row && row->m_ShortName.view() == current) return i + 1;
    }
    return 0;
}

std::string BasicSettingCtrl::GetRecordDefaultLanguageText() {
    return SysPlugin::Sys_GetLanguage();
}

bool BasicSettingCtrl::SetRecordDefaultLanguageByLangIndex(int languageId) {
    const Maybe<LanguageData> row = SysPluginPlayer::GetLanguageData(languageId);
    if (!row) return false;
    engine::Preferences::SetString(GlobalConst::PLAYERPREFS_LANGUAGE, row->m_ShortName.view());
    engine::Preferences::Save();
    return true;
}

void BasicSettingCtrl::OnConfirmLanguageWindow_(const LangInfo& chosen) {
    // Without a remembered entry there is nothing to compare the choice with or to go back to.
    if (!orignalLangInfo_) return;
    if (chosen.langIndex == orignalLangInfo_->langIndex) return Msg::Show(kSameLanguage);
    const std::vector<int> ids = LanguageIds();
    // The entry counts from 1 and the list from 0, so langIndex 2 reads ids.at(1). An index of 0
    // gives -1, which the range check refuses.
    const int position = chosen.langIndex - 1;
    if (position < 0 || position >= static_cast<int>(ids.size())) return;
    const Maybe<LanguageData> row = SysPluginPlayer::GetLanguageData(ids.at(position));
    const auto store = [&] {
        setLangInfo_ = chosen;
        SetRecordDefaultLanguageByLangIndex(ids.at(position));
    };
    // With no pop-up manager there is no notice: the choice is stored, and nothing quits or is
    // rolled back.
    if (!PopWindowManager::instance) return store();
    const Action<> apply = Action<>::Ownerless([] { Instance().OnClickDoubleConfirmLanguageWindow_(); });
    // The notice speaks the chosen language, and the one the player has read so far under it, in case the choice
    // was a slip.
    const std::string language = row ? row->m_ShortName.str() : SysPlugin::Sys_GetLanguage();
    std::string notice = TextIn(language, kRestartNotice);
    if (const std::string& now = Format::GetTextData(kRestartNotice); now != notice) notice += "\n\n" + now;
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::OKCheck, TextIn(language, kNoticeTitle), {notice}, apply,
                                                nullptr, TextIn(language, kOk));
    // Stored once the notice is up, so that a notice it replaces has put back the language stored before that one.
    const std::string kept = engine::Preferences::GetString(GlobalConst::PLAYERPREFS_LANGUAGE);
    // The old value has to be read before this call, which overwrites the same preference key.
    store();
    PopWindowManager::instance->RegisterOnClickClose(apply);
    // The rollback captures both values by copy, since kept is a local and orignalLangInfo_ may be
    // replaced at a later opening.
    PopWindowManager::instance->RegisterOnDismissed(Action<>::Ownerless(
        [kept, original = orignalLangInfo_->langIndex] { Instance().KeepLanguage_(kept, original); }));
}

void BasicSettingCtrl::KeepLanguage_(const std::string& stored, int langIndex) {
    // With the choice cleared, a late call of OnClickDoubleConfirmLanguageWindow_ returns at its
    // first check instead of quitting.
    setLangInfo_ = {};
    // An empty string is taken to mean that no language was stored, so the key is removed rather
    // than written with an empty name.
    if (stored.empty()) {
        engine::Preferences::Remove(GlobalConst::PLAYERPREFS_LANGUAGE);
    } else {
        engine::Preferences::SetString(GlobalConst::PLAYERPREFS_LANGUAGE, stored);
    }
    engine::Preferences::Save();
    SysPluginPlayer::SetLanguage(static_cast<uint8_t>(langIndex));
    const Ref<UI_LanguageWindow> picker =
        PopWindowManager::instance ? PopWindowManager::instance->languageWindow : nullptr;
    if (picker && picker->IsActive()) picker->Select(langIndex);
}

void BasicSettingCtrl::OnClickDoubleConfirmLanguageWindow_() {
    if (!setLangInfo_ || setLangInfo_->langIndex < 0) return;
    const std::vector<int> ids = LanguageIds();
    // The index counts from 1: the language at position index - 1 is the one the player chose.
    const int position = setLangInfo_->langIndex - 1;
    if (position < 0 || position >= static_cast<int>(ids.size())) return;
    if (const Maybe<LanguageData> row = SysPluginPlayer::GetLanguageData(ids.at(position))) {
        SysPlugin::Sys_SetLanguage(row->m_ShortName.str());
        SysPluginPlayer::SetLanguage(static_cast<uint8_t>(row->m_ID));
    }
    // The quit does not depend on the row: when none is found, the two setters are skipped and the
    // game still quits.
    SysPlugin::Quit();
}
