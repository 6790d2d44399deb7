#pragma once

#include <vector>

#include "offline_core/frame/Domain.h"
#include "offline_core/frame/Pump.h"

namespace offline {

struct ReadContract {
    int id = 0;
    int version = 0;
    FIELDS(id, version);
};

struct AccountState {
    std::vector<int> pushSwitches;
    std::vector<ReadContract> contracts;
    std::vector<int> portraits;
    std::vector<int> unseenPortraits;
    FIELDS(pushSwitches, contracts, portraits, unseenPortraits);
};

/// What the player has chosen, read and unlocked outside the game's economy.
class Account : public SavedDomain<AccountState> {
public:
    /// One for each index that the client sends a notification kind's switch by, 0 to 32.
    static constexpr int kPushSwitches = 33;

    /// Owned, or free for everybody.
    bool HasPortrait(int id) const;
    bool IsPortraitUnseen(int id) const;
    void UnlockPortrait(int id);
    void SeePortraits() { m_State.unseenPortraits.clear(); }

    int ContractVersion(int id) const;
    void SetContractVersion(int id, int version);

    const std::vector<int>& PushSwitches() const { return m_State.pushSwitches; }
    /// Changes the draft, which `StorePushDraft` makes the switches.
    void EditPushDraft(size_t index, bool on);
    void StorePushDraft() { m_State.pushSwitches = m_PushDraft; }

    void StartNewPlayer() override { m_State.pushSwitches.assign(kPushSwitches, 1); }
    void Resume() override;

    Notification<void (*)(int portrait)> portraitUnlocked;

private:
    std::vector<int> m_PushDraft;
};

}  // namespace offline
