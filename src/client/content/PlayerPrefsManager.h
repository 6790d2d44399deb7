#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/base/Object.h"

/// The "don't show again today" flags, the gem payment hint, and the push switches that mirror the server's.
class PlayerPrefsManager : public engine::Object {
public:
    static constexpr const char* kCreditPayHintKey = "PlayerPrefs_CreditPayHint";

    PlayerPrefsManager();

    /// For slots 0 to 19. Remembers the slot for the confirm dialog's tick box.
    bool IsTodayNoShow(int aKey);
    void ChangeTodayNoShowSetting(int aKey, bool aValue);
    /// The slot last asked about; -1 after a change.
    int m_CurTNS_Key() const { return _m_CurTNS_Key; }
    /// For each report of the server's time. The flags last until its UTC date changes.
    void RefreshTodayNoShowTime();
    void CheckResetTodayNoShow();

    bool CreditPayHintStatus() const;

    /// Forgets the switches and asks the server for them.
    void InitPushList();
    /// By server index; empty stands for the designers' defaults.
    void SetPushListFromServer(const std::vector<int>& newP);
    bool GetPushList(uint32_t key) const;
    /// Ignored until the server has answered. The choice counts as unsent until the server says it stored the list.
    void SetPushList(uint32_t key, bool value);
    /// The server's answer to the list sent: once it is stored, the choices on the device are the server's.
    static void OnPushListStored(int stored, int count, const int* values);
    void ClearPlayer() { ClearPushList(); }
    /// The server's index of a push kind.
    static uint32_t ReMap(uint32_t id);

private:
    void ResetTodayNoShowTime();
    void ClearPushList();

    int _m_CurTNS_Key = 0;
    bool m_StartRefreshTodayNoShowTime = false;
    std::map<uint32_t, bool> PushList;
};
