#pragma once

#include "offline_core/economy/Bonuses.h"
#include "offline_core/frame/Domain.h"
#include "offline_core/frame/Pump.h"

#include <functional>
#include <vector>

namespace offline {

constexpr int kPeaceShieldGroup = 964;
constexpr int kWarFeverGroup = 1001;
constexpr int kWarFeverBuff = 9001;

struct ActiveBuff {
    int id = 0;
    Time end = 0;  ///< 0 for a buff without an end.
    FIELDS(id, end);
};

struct BuffsState {
    std::vector<ActiveBuff> active;
    FIELDS(active);
};

/// The buffs that the player holds, one of each group, and the other sources of bonuses.
class Buffs : public SavedDomain<BuffsState> {
public:
    const std::vector<ActiveBuff>& Active() const { return m_State.active; }
    const ActiveBuff* Find(int buffId) const;
    /// The active buff whose first result is of this type.
    const ActiveBuff* WithResult(Bonus type) const;

    /// Starts a buff for `times` its row's duration, in place of any other of its group.
    Result Add(int buffId, int times = 1);
    void RemoveGroup(int groupId);
    /// Ends every active buff of the id; invalid when none is active.
    Result Remove(int buffId);

    /// Lets a domain contribute to `PlayerBonuses`; called from its `Connect`.
    void AddSource(std::function<void(Bonuses&)> source) { m_Sources.push_back(std::move(source)); }
    Bonuses Sum() const;

    void Tick() override;

    Notification<void (*)(int buffId)> added;
    Notification<void (*)(int buffId)> removed;

private:
    void RemoveIf(const std::function<bool(const ActiveBuff&)>& gone);

    std::vector<std::function<void(Bonuses&)>> m_Sources;
};

}  // namespace offline
