/*
 * Stores a player's small choices on the device and keeps the push switches in step with the
 * server. The day flags live in two preference strings of ten flags each, and a new server date
 * sets them back to "N". InitPushList asks the server for its switches, SetPushListFromServer
 * rebuilds the map and the preferences from the answer, and later changes go through SetPushList.
 * A mark in the preferences tells whether a change still awaits the server's word that it was
 * stored.
 */
#include "client/content/PlayerPrefsManager.h"

#include "client/content/tables/DataTableManager.h"
#include "client/content/tables/DataTableStore.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/startup/system/LinkSystem.h"
#include "platform/base/Strings.h"
#include "platform/device/Preferences.h"

namespace {

using engine::Preferences;

constexpr const char* kFlagKeys[] = {"[TodayNoShow_00]", "[TodayNoShow_01]"};
constexpr const char* kNoFlags = "N,N,N,N,N,N,N,N,N,N";
constexpr const char* kDayKey = "TodayNoShowTime";
constexpr int kFlagsPerKey = 10;

bool IsSlot(int slot) {
    return slot >= 0 && slot < kFlagsPerKey * std::ssize(kFlagKeys);
}

// Slot 13 reads the second string, since 13 / 10 is 1, and its flag is at 13 % 10, position 3. The
// resize gives ten flags even when the stored text is shorter, so callers may index without a
// check.
std::vector<std::string> FlagsAround(int slot) {
    std::vector<std::string> flags =
        engine::Split(Preferences::GetString(kFlagKeys[slot / kFlagsPerKey], kNoFlags), ',');
    flags.resize(kFlagsPerKey, "N");
    return flags;
}

std::string ServerDay() {
    const engine::DateTime& now = SysPlugin::serverDateTime;
    return fmt::format("{0}/{1}/{2}", now.Year(), now.Month(), now.Day());
}

constexpr const char* kPushListUnsentKey = "PushListUnsent";

std::string PushKey(uint32_t id) {
    return fmt::format("PUSH{}", id);
}

bool IsOnByDefault(uint32_t id) {
    return DataTableManager::GetNotificationData(id).IniStatus == 1;
}

}  // namespace

PlayerPrefsManager::PlayerPrefsManager() {
    // Only a missing key is written, so flags set in an earlier session stay.
    for (const char* key : kFlagKeys) {
        if (!Preferences::Has(key)) Preferences::SetString(key, kNoFlags);
    }
}

bool PlayerPrefsManager::IsTodayNoShow(int aKey) {
    // A slot out of range answers false and leaves the remembered slot as it was.
    if (!IsSlot(aKey)) return false;
    _m_CurTNS_Key = aKey;
    return FlagsAround(aKey)[aKey % kFlagsPerKey] == "Y";
}

void PlayerPrefsManager::ChangeTodayNoShowSetting(int aKey, bool aValue) {
    if (!IsSlot(aKey)) return;
    std::vector<std::string> flags = FlagsAround(aKey);
    flags[aKey % kFlagsPerKey] = aValue ? "Y" : "N";
    Preferences::SetString(kFlagKeys[aKey / kFlagsPerKey], engine::Join(flags, ","));
    Preferences::Save();
    _m_CurTNS_Key = -1;
}

void PlayerPrefsManager::RefreshTodayNoShowTime() {
    m_StartRefreshTodayNoShowTime = true;
    CheckResetTodayNoShow();
}

void PlayerPrefsManager::CheckResetTodayNoShow() {
    // Any difference counts, also a date that lies earlier. Nothing is compared before the first
    // report of the server's time, so a date that the server did not give cannot wipe the flags.
    if (m_StartRefreshTodayNoShowTime && Preferences::GetString(kDayKey) != ServerDay()) ResetTodayNoShowTime();
}

void PlayerPrefsManager::ResetTodayNoShowTime() {
    Preferences::SetString(kDayKey, ServerDay());
    for (const char* key : kFlagKeys) Preferences::SetString(key, kNoFlags);
}

bool PlayerPrefsManager::CreditPayHintStatus() const {
    return Preferences::GetInt(kCreditPayHintKey, 1) > 0;
}

uint32_t PlayerPrefsManager::ReMap(uint32_t id) {
    struct Range {
        uint32_t first, last, firstIndex;
    };
    for (const Range range :
         {Range{1001, 1005, 0}, Range{2001, 2011, 5}, Range{3001, 3009, 16}, Range{4001, 4008, 25}}) {
        // The ranges follow each other without a gap: 2003 gives 2003 - 2001 + 5 = 7, and 4008
        // gives 32, the highest index.
        if (id >= range.first && id <= range.last) return id - range.first + range.firstIndex;
    }
    // An id outside the ranges shares index 0 with 1001, so a new kind needs a range here first.
    return 0;
}

void PlayerPrefsManager::InitPushList() {
    PushList.clear();
    if (DataTableManager::Instance().m_NotificationType.empty()) return;
    SysPluginPlayer::RequestPushList(CoreCallback<&LinkSystem::OnRepPushListCallback>);
}

// The answer covers as many kinds, in the table's order, as it has entries. A kind among those whose own entry lies
// past the answer's end gets no switch, so that the player cannot send the core an index that it never listed.
// Switches turned while the list could not be sent (the connection dropped, or the game stopped, before the server
// stored it) are the player's choice: they are kept over the server's old list and sent again.
void PlayerPrefsManager::SetPushListFromServer(const std::vector<int>& newP) {
    const bool unsent = Preferences::GetInt(kPushListUnsentKey) != 0;
    std::map<uint32_t, bool> chosen;
    // Read before the loop below, which overwrites these same keys.
    if (unsent) {
        for (const auto& [id, row] : Tables()._NotificationDatas) {
            if (Preferences::Has(PushKey(id))) chosen[id] = Preferences::GetInt(PushKey(id)) != 0;
        }
    }
    PushList.clear();
    size_t position = 0;
    for (const auto& [id, row] : Tables()._NotificationDatas) {
        const bool isCovered = position++ < newP.size();
        const size_t index = ReMap(id);
        // With 6 entries the table's sixth row is covered, but if its id is 2003, its index 7 lies
        // past the end and it gets no switch.
        if (isCovered && index >= newP.size()) {
            Preferences::SetInt(PushKey(id), IsOnByDefault(id));
            continue;
        }
        PushList[id] = isCovered ? newP[index] == 1 : IsOnByDefault(id);
        if (const auto kept = chosen.find(id); kept != chosen.end() && kept->second != PushList[id]) {
            PushList[id] = kept->second;
            SysPluginPlayer::SetPushList(ReMap(id), kept->second);
        }
        Preferences::SetInt(PushKey(id), PushList[id]);
    }
    if (unsent) SysPluginPlayer::SendPushList(CoreCallback<&PlayerPrefsManager::OnPushListStored>);
}

void PlayerPrefsManager::OnPushListStored(int stored, int, const int*) {
    // A failed store leaves the mark, so the player's choices overrule the server's next list as
    // well.
    if (!stored) return;
    Preferences::Remove(kPushListUnsentKey);
    Preferences::Save();
}

bool PlayerPrefsManager::GetPushList(uint32_t key) const {
    const auto found = PushList.find(key);
    return found != PushList.end() ? found->second : IsOnByDefault(key);
}

void PlayerPrefsManager::SetPushList(uint32_t key, bool value) {
    if (!PushList.contains(key)) return;
    PushList[key] = value;
    Preferences::SetInt(PushKey(key), value);
    Preferences::SetInt(kPushListUnsentKey, 1);
    SysPluginPlayer::SetPushList(ReMap(key), value);
}

void PlayerPrefsManager::ClearPushList() {
    for (const auto& [id, isOn] : std::exchange(PushList, {})) Preferences::Remove(PushKey(id));
    Preferences::Remove(kPushListUnsentKey);
}
