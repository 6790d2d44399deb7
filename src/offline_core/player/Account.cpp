/*
 * Keeps the player's portraits, the contract versions they have read and their notification
 * switches in the saved state. Switch edits go to a draft outside that state. Resume fills the
 * draft from the stored switches, EditPushDraft changes it and StorePushDraft puts it in their
 * place.
 */
#include "offline_core/player/Account.h"

#include <algorithm>

#include "offline_core/tables/SharedRows.h"

namespace offline {

OFFLINE_DOMAIN(Account, Stage::Basics);

bool Account::HasPortrait(int id) const {
    const CommanderData* row = portraitTable.Find(id);
    return row && (row->m_UnlockCondition == CommanderData::NONE || std::ranges::count(m_State.portraits, id) > 0);
}

bool Account::IsPortraitUnseen(int id) const {
    return std::ranges::count(m_State.unseenPortraits, id) > 0;
}

void Account::UnlockPortrait(int id) {
    // A portrait that is free or already owned is neither listed nor announced again.
    if (HasPortrait(id)) return;
    m_State.portraits.push_back(id);
    m_State.unseenPortraits.push_back(id);
    portraitUnlocked.Post(id);
}

int Account::ContractVersion(int id) const {
    const auto found = std::ranges::find(m_State.contracts, id, &ReadContract::id);
    return found == m_State.contracts.end() ? 0 : found->version;
}

void Account::SetContractVersion(int id, int version) {
    // Erasing first leaves one entry per contract; a lower version replaces a higher one too.
    std::erase_if(m_State.contracts, [id](const ReadContract& contract) { return contract.id == id; });
    m_State.contracts.push_back({id, version});
}

// A world saved with fewer switches than the kinds has the missing ones on, as a new player's are.
void Account::Resume() {
    if (m_State.pushSwitches.size() < static_cast<size_t>(kPushSwitches)) m_State.pushSwitches.resize(kPushSwitches, 1);
    m_PushDraft = m_State.pushSwitches;
}

void Account::EditPushDraft(size_t index, bool on) {
    if (index < m_PushDraft.size()) m_PushDraft[index] = on;
}

}  // namespace offline
