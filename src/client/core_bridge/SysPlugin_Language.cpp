/*
 * Settles which language the game uses and answers questions about it from one table. The code
 * comes from Sys_GetLanguage, which tries the core, then the saved preference, then the device's
 * locale; CurrentLanguage turns it into a table row. Two lists of language names, for guilds and
 * for the system settings, are built from the core's language rows on first use and kept.
 */
#include <algorithm>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/GlobalConst.h"
#include "client/core_bridge/Locale.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "core_api/Session.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"

namespace {

using engine::Preferences;

constexpr TextId kAnyLanguage{100003099};

// One row ties a language code to a device locale prefix and to the numbers that callers ask for.
// A code may have more than one row: zh_CN and zh_SG share theirs, and a search by code stops at
// zh_CN.
struct Language {
    std::string_view code;
    std::string_view localePrefix;
    GlobalConst::LanguageChannel channel;
    int enumVersion;
};

/// English, the fallback, comes first; a longer prefix comes before a shorter one.
constexpr Language kLanguages[] = {
    {GlobalConst::LANGUAGE_ENGLISH, "en", GlobalConst::ENG, 10},
    {GlobalConst::LANGUAGE_CHINESE_SIMPLE, "zh_CN", GlobalConst::CHS, 40},
    {GlobalConst::LANGUAGE_CHINESE_SIMPLE, "zh_SG", GlobalConst::CHS, 40},
    {GlobalConst::LANGUAGE_CHINESE_TRADITIONAL, "zh", GlobalConst::CHT, 41},
    {GlobalConst::LANGUAGE_JAPANESE, "ja", GlobalConst::JPN, 22},
    {GlobalConst::LANGUAGE_KOREAN, "ko", GlobalConst::KOR, 23},
    {GlobalConst::LANGUAGE_GERMAN, "de", GlobalConst::DEU, 15},
    {GlobalConst::LANGUAGE_FRENCH, "fr", GlobalConst::FRA, 14},
    {GlobalConst::LANGUAGE_SPANISH, "es", GlobalConst::ESN, 34},
    {GlobalConst::LANGUAGE_RUSSIAN, "ru", GlobalConst::RUS, 30},
    {GlobalConst::LANGUAGE_PORTUGUESE, "pt", GlobalConst::PTB, 28},
    {GlobalConst::LANGUAGE_THAI, "th", GlobalConst::THA, 36},
    {GlobalConst::LANGUAGE_INDONESIAN, "id", GlobalConst::IDN, 20},
    {GlobalConst::LANGUAGE_VIETNAMESE, "vi", GlobalConst::VIT, 39},
    {GlobalConst::LANGUAGE_TURKISH, "tr", GlobalConst::TRK, 37},
    {GlobalConst::LANGUAGE_ITALIAN, "it", GlobalConst::ITA, 21},
    {GlobalConst::LANGUAGE_ARABIC, "ar", GlobalConst::ARA, 1},
};

// The first row that matches wins, so the table's order decides. The locale "zh_SG" stops at its
// own row, "zh_TW" passes both longer prefixes and reaches "zh", and "sv_SE" matches nothing and
// gets English. The reference points into the constant table and stays valid.
const Language& FindLanguage(auto matches) {
    const auto found = std::ranges::find_if(kLanguages, matches);
    return found == std::end(kLanguages) ? kLanguages[0] : *found;
}

// A code that the table does not know is treated as English.
const Language& CurrentLanguage() {
    return FindLanguage(
        [code = SysPlugin::Sys_GetLanguage()](const Language& language) { return language.code == code; });
}

const Language& DeviceLanguage() {
    const std::string locale = engine::Device::Locale();
    Debuger::Log("Device language: " + locale);
    return FindLanguage([&](const Language& language) { return locale.starts_with(language.localePrefix); });
}

/// A text for each language of the core's list, empty where its row is missing.
void AppendLanguageTexts(std::vector<std::string>& texts, auto textOf) {
    int count = 0;
    std::vector<int> ids;
    SysPluginPlayer::GetAllLanguages(count, ids);
    for (const int id : ids) {
        const Maybe<LanguageData> row = SysPluginPlayer::GetLanguageData(id);
        texts.push_back(row ? textOf(*row) : "");
    }
}

}  // namespace

// Gives the table's prefix, not the device's own locale: a player with simplified Chinese gets
// "zh_CN" even on a device set to "zh_SG".
std::string_view PlayersLocale() {
    return CurrentLanguage().localePrefix;
}

// An empty answer from one source leads to the next, and the table's English fallback for the
// device means that the result is not empty.
std::string SysPlugin::Sys_GetLanguage() {
    // Texts are needed before the core runs, not least to say that it cannot be loaded.
    std::string code = instance && instance->m_Initialised ? CopyTextOrLog(core_api::GameCneter_GetLanguage()) : "";
    if (code.empty()) code = Preferences::GetString(GlobalConst::PLAYERPREFS_LANGUAGE);
    if (!code.empty()) return code;
    // The device is asked, and its locale logged, only once; a change of the device's language
    // while the game runs is not noticed here.
    static const Language& device = DeviceLanguage();
    return std::string(device.code);
}

// The choice is saved as a preference as well as given to the core, because Sys_GetLanguage reads
// the preference while the core is not initialised. LanguageChanged comes last, when both already
// hold the new code.
void SysPlugin::Sys_SetLanguage(const std::string& code) {
    Preferences::SetString(GlobalConst::PLAYERPREFS_LANGUAGE, code);
    Preferences::Save();
    core_api::GameCenter_SetLanguage(code.c_str());
    LanguageChanged();
}

int SysPlugin::Sys_GetLanguage_EnumVersion() {
    return CurrentLanguage().enumVersion;
}

int SysPlugin::Sys_GetLanguage_Channel() {
    return CurrentLanguage().channel;
}

std::string SysPlugin::Sys_GetLanguage_ChannelName() {
    // The core's rows count from 1, the channels from ENG: ENG itself gives row 1, and a channel
    // three above it gives row 4.
    const Maybe<LanguageData> row = SysPluginPlayer::GetLanguageData(Sys_GetLanguage_Channel() - GlobalConst::ENG + 1);
    return row ? Sys_GetTextData(row->m_TextDataID) : "";
}

// The text for any language takes index 0, so the language at position 2 of the core's list is
// found at index 3.
const std::vector<std::string>& SysPlugin::GetGuildLanguageTexts() {
    if (m_GuildLanguageTexts.empty()) {
        m_GuildLanguageTexts.push_back(Sys_GetTextData(kAnyLanguage));
        AppendLanguageTexts(m_GuildLanguageTexts,
                            [](const LanguageData& row) { return Sys_GetTextData(row.m_TextDataID); });
    }
    return m_GuildLanguageTexts;
}

// Takes each row's own text instead of looking it up in the text table, and adds no leading entry,
// so indexes match the core's list. If that list is empty, the next call tries again.
const std::vector<std::string>& SysPlugin::GetSystemSettingLanguageTexts() {
    if (m_SettingLanguageTexts.empty()) {
        AppendLanguageTexts(m_SettingLanguageTexts, [](const LanguageData& row) { return row.m_Text.str(); });
    }
    return m_SettingLanguageTexts;
}
