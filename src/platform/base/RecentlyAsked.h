#pragma once

#include <cstddef>
#include <iterator>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

/// Values made from a text key and kept while they are asked for again: at most `most`, the least recently asked for
/// going first, and none that has not been asked for in `frames` frames. The second bound keeps only what the screens
/// of the last moments used, so that a long game holds what it shows and not the texts of every window it opened
/// (a clock's second, a date, a player's name). The caller gives the frame it asks in.
template <class Value>
class RecentlyAsked {
public:
    RecentlyAsked(std::size_t most, int frames) : m_Most(most), m_Frames(frames) {}
    RecentlyAsked(const RecentlyAsked&) = delete;
    RecentlyAsked& operator=(const RecentlyAsked&) = delete;

    /// The value kept for `key`, or `make()` kept for it; then lets go of those not asked for in the last frames.
    template <class Make>
    const Value& Of(std::string_view key, int frame, Make&& make) {
        if (const auto found = m_Kept.find(key); found != m_Kept.end()) {
            m_ByUse.splice(m_ByUse.begin(), m_ByUse, found->second);
            found->second->asked = frame;
        } else {
            if (m_Kept.size() >= m_Most) Forget(std::prev(m_ByUse.end()));
            m_ByUse.push_front({std::string(key), make(), frame});
            m_Kept.emplace(m_ByUse.front().key, m_ByUse.begin());
        }
        // The one just asked for stands first, so this stops there at the latest.
        while (frame - m_ByUse.back().asked > m_Frames) Forget(std::prev(m_ByUse.end()));
        return m_ByUse.front().value;
    }

    std::size_t Size() const { return m_Kept.size(); }

private:
    struct Entry {
        std::string key;
        Value value;
        int asked = 0;
    };

    void Forget(typename std::list<Entry>::iterator entry) {
        m_Kept.erase(entry->key);
        m_ByUse.erase(entry);
    }

    std::size_t m_Most = 0;
    int m_Frames = 0;
    std::list<Entry> m_ByUse;  // The latest first; an entry stays where it is while it lives, so keys may view it.
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator> m_Kept;
};

}  // namespace engine
