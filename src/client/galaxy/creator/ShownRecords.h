#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "client/core_bridge/records/MapObjectData.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Maybe.h"
#include "platform/base/Ref.h"

class GalaxyUnitBeh;
class GalaxyUIObjectInfo;

/// The records that the map-object creator last gave its static views and their plates, by key, in one array probed
/// from the key, so that an answer to a query finds one in a single look, and can ask for the next ones' memory ahead
/// of them. A base's record, rarer and larger, lies apart.
class ShownRecords {
public:
    struct Entry {
        int64_t key = 0;
        /// A static object's record; none for a base, whose record is `Player`.
        Maybe<core_api::MapObjectData> object;
        int mapID = 0;
        Ref<GalaxyUnitBeh> view;
        Ref<GalaxyUIObjectInfo> label;
    };

    /// Null when nothing is kept for the key.
    const Entry* Find(int64_t key) const;
    /// The entry of the key, made empty if there was none, with any base's record kept for it forgotten.
    Entry& Keep(int64_t key);
    void KeepPlayer(int64_t key, const MapPlayerData& player) { m_Players[key] = player; }
    /// Null when no base's record is kept for the key.
    const MapPlayerData* Player(int64_t key) const;
    void Erase(int64_t key);
    void Clear();
    /// Asks for the memory that a look for the key will read.
    void Prefetch(int64_t key) const;

private:
    enum class State : uint8_t { Empty, Full, Gone };
    struct Slot {
        State state = State::Empty;
        Entry entry;
    };

    size_t Home(int64_t key) const;
    /// The slot of the key, or of the first empty slot after its home.
    size_t Probe(int64_t key) const;
    void Grow();

    std::vector<Slot> m_Slots;
    size_t m_Full = 0;
    size_t m_Gone = 0;
    std::unordered_map<int64_t, MapPlayerData> m_Players;
};
