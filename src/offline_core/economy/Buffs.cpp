/*
 * Keeps the player's active buffs and adds them up with the other sources of bonuses. Removals by
 * id, by group and by time all pass through `RemoveIf`, so each posts `removed`. `Sum` keeps no
 * result, so a change counts from the next call.
 */
#include "offline_core/economy/Buffs.h"

#include <algorithm>

#include "offline_core/Rows.h"
#include "offline_core/frame/TestEntry.h"

namespace offline {

OFFLINE_DOMAIN(Buffs, Stage::Basics);

const ActiveBuff* Buffs::Find(int buffId) const {
    const auto found = std::ranges::find(m_State.active, buffId, &ActiveBuff::id);
    return found == m_State.active.end() ? nullptr : &*found;
}

const ActiveBuff* Buffs::WithResult(Bonus type) const {
    for (const ActiveBuff& buff : m_State.active) {
        const BuffData* row = buffTable.Find(buff.id);
        if (row && row->m_ResultTypeID1 == static_cast<int>(type)) return &buff;
    }
    return nullptr;
}

Result Buffs::Add(int buffId, int times) {
    const BuffData* row = buffTable.Find(buffId);
    if (!row || times < 1) return kInvalid;
    // Clearing the group first means that adding a buff already held restarts its time and does
    // not extend it; `removed` is posted before `added`.
    RemoveGroup(row->m_GroupID);
    const bool timed = row->m_ContinueType != 0;
    // A value of 3600 with `times` 2 ends 7200 after now. An untimed buff gets 0, which `Tick`
    // passes over.
    m_State.active.push_back({buffId, timed ? Now() + static_cast<Time>(row->m_ContinueValue) * times : 0});
    added.Post(buffId);
    return kSuccess;
}

void Buffs::RemoveGroup(int groupId) {
    RemoveIf([groupId](const ActiveBuff& buff) {
        const BuffData* row = buffTable.Find(buff.id);
        return row && row->m_GroupID == groupId;
    });
}

Result Buffs::Remove(int buffId) {
    if (!Find(buffId)) return kInvalid;
    RemoveIf([buffId](const ActiveBuff& buff) { return buff.id == buffId; });
    return kSuccess;
}

void Buffs::RemoveIf(const std::function<bool(const ActiveBuff&)>& gone) {
    // The ids are posted while the entries still exist. `gone` is asked again by the erasing
    // below, so it must answer the same both times.
    for (const ActiveBuff& buff : m_State.active) {
        if (gone(buff)) removed.Post(buff.id);
    }
    std::erase_if(m_State.active, gone);
}

Bonuses Buffs::Sum() const {
    Bonuses bonuses;
    for (const ActiveBuff& buff : m_State.active) bonuses.Add(buff.id);
    for (const auto& source : m_Sources) source(bonuses);
    return bonuses;
}

void Buffs::Tick() {
    RemoveIf([](const ActiveBuff& buff) { return buff.end != 0 && buff.end <= Now(); });
}

/// AddBuff buffId
OFFLINE_TEST_ENTRY(AddBuff) {
    Require(The<Buffs>().Add(arguments.Int(0)) == kSuccess, "there is no such buff");
}

}  // namespace offline
