#pragma once

#include "client/ui/foundation/LangInfo.h"
#include "platform/base/Maybe.h"
#include "platform/base/Ref.h"

namespace engine {
class Node;
}  // namespace engine
class UI_BasicSetting_AccountWindow;
class UI_BasicSetting_PerformanceWindow;

/// What the settings screens change: music and sound, graphics quality, lite mode, and the game language, whose
/// change is stored at once and takes effect when the game starts again. It also knows which entry of the core's
/// language list is the current language; an entry's index counts from 1.
class BasicSettingCtrl {
public:
    static constexpr int DEFAULT_LANGUAGE_INDEX = 1;

    static BasicSettingCtrl& Instance();

    /// Off when on, else full; the volume is stored by the performance window.
    static void ToggleMusic();
    static void ToggleSound();
    /// High becomes low, anything else high.
    static void ToggleQuality();
    static void ToggleLiteMode(bool isEnableLiteMode);
    /// Opens the child "PerformanceWindow" of the settings scene's root.
    void ShowBasicSettingPerformanceWindow(Ref<engine::Node> root);
    /// Opens the child "AccountWindow" of the settings scene's root: the account record's pages.
    void ShowBasicSettingAccountWindow(Ref<engine::Node> root);
    /// Opens the language window on the current language.
    void ShowBasicSettingLanguageWindow();

    /// The current language's place in the core's list, from 1; 0 when it is not there.
    static int GetRecordDefaultLanguageIndex();
    static std::string GetRecordDefaultLanguageText();
    /// Takes a language row id; an id the core does not list is refused and false.
    static bool SetRecordDefaultLanguageByLangIndex(int languageId);

    /// The confirm of the language window: the same language toasts; another is stored and announced, and the
    /// notice's button applies it and quits. A notice backed out of puts back the language that was stored.
    void OnConfirmLanguageWindow_(const LangInfo& chosen);
    void OnClickDoubleConfirmLanguageWindow_();

    Maybe<LangInfo> orignalLangInfo_;
    Maybe<LangInfo> setLangInfo_;

private:
    /// The language change given up: the stored language, the core's and the picker's mark are as before.
    void KeepLanguage_(const std::string& stored, int langIndex);

    Ref<UI_BasicSetting_PerformanceWindow> performanceWindow_;
    Ref<UI_BasicSetting_AccountWindow> accountWindow_;
    /// The scratch entry that the pop-up manager fills with the current language.
    LangInfo shownLangInfo_;
};
