#include "client/galaxy/creator/ShownRecords.h"

#include "client/galaxy/objects/GalaxyUIObjectInfo.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"

namespace {

constexpr size_t kFirstSlots = 1024;

}  // namespace

size_t ShownRecords::Home(int64_t key) const {
    // Keys are cells, close to one another: mixed, so that neighbours spread over the array.
    uint64_t bits = static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15;
    bits ^= bits >> 29;
    return static_cast<size_t>(bits) & (m_Slots.size() - 1);
}

size_t ShownRecords::Probe(int64_t key) const {
    const size_t mask = m_Slots.size() - 1;
    for (size_t at = Home(key);; at = (at + 1) & mask) {
        const Slot& slot = m_Slots[at];
        if (slot.state == State::Empty || (slot.state == State::Full && slot.entry.key == key)) return at;
    }
}

const ShownRecords::Entry* ShownRecords::Find(int64_t key) const {
    if (m_Slots.empty()) return nullptr;
    const Slot& slot = m_Slots[Probe(key)];
    return slot.state == State::Full ? &slot.entry : nullptr;
}

ShownRecords::Entry& ShownRecords::Keep(int64_t key) {
    m_Players.erase(key);
    // At most half the slots full or gone, so that every probe ends soon at an empty one.
    if (2 * (m_Full + m_Gone + 1) > m_Slots.size()) Grow();
    Slot& slot = m_Slots[Probe(key)];
    if (slot.state != State::Full) {
        slot.state = State::Full;
        ++m_Full;
    }
    slot.entry = {.key = key};
    return slot.entry;
}

const MapPlayerData* ShownRecords::Player(int64_t key) const {
    const auto found = m_Players.find(key);
    return found == m_Players.end() ? nullptr : &found->second;
}

void ShownRecords::Erase(int64_t key) {
    m_Players.erase(key);
    if (m_Slots.empty()) return;
    Slot& slot = m_Slots[Probe(key)];
    if (slot.state != State::Full) return;
    // Left as gone, not empty, so that the probes of keys that passed over it still find them.
    slot = {.state = State::Gone};
    --m_Full;
    ++m_Gone;
}

void ShownRecords::Clear() {
    m_Slots.clear();
    m_Full = m_Gone = 0;
    m_Players.clear();
}

void ShownRecords::Prefetch(int64_t key) const {
    if (!m_Slots.empty()) __builtin_prefetch(&m_Slots[Home(key)]);
}

void ShownRecords::Grow() {
    std::vector<Slot> old = std::move(m_Slots);
    // Twice the room for what is full; as much again when most of it was gone.
    size_t size = kFirstSlots;
    while (size < 4 * (m_Full + 1)) size *= 2;
    m_Slots.assign(size, {});
    m_Full = m_Gone = 0;
    for (Slot& slot : old) {
        if (slot.state != State::Full) continue;
        Slot& into = m_Slots[Probe(slot.entry.key)];
        into = std::move(slot);
        ++m_Full;
    }
}
