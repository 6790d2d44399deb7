#pragma once

#include <functional>
#include <map>

#include "core_api/Callbacks.h"
#include "offline_core/galaxy/marches/March.h"

namespace offline {

/// The fleets that nobody owns. Pirates appear round wherever the player looks, prowl, and leave after a while.
class Pirates : public Domain {
public:
    /// Puts a pirate or a monster of that row on the map.
    March& Spawn(int dataId, Cell lair, int seconds);
    /// The nearest pirate of a level to the player's base; one is called up if there is none about.
    const March* Search(int level);
    /// Calls a pirate or a monster up near the player's base. Null when there is no room.
    const March* Summon(int dataId);
    /// Brings the pirates of the sectors that the box touches up to strength.
    void Stock(int map, const Box& box);

    void Connect() override;
    void StartNewPlayer() override;
    void Reset() override { m_NextStock.clear(); }

    Notification<OnRespNotifyCallBack_IntArray> summoned;

private:
    std::map<ObjectId, Time> m_NextStock;
};

/// Answers a search or a summons with six 64-bit values; a target with no id is "nothing found".
void TellFind(const std::function<void(int, const int*)>& callback, const Target& found);

}  // namespace offline
