#pragma once

#include <map>

/// A map of maps: the values under two keys.
template <class K1, class K2, class V>
class MultiKeyDictionary {
public:
    /// The inner map of `k1`, made and kept when there is none.
    std::map<K2, V>& operator[](const K1& k1) { return m_Maps[k1]; }
    bool ContainsKey(const K1& k1, const K2& k2) const {
        const auto inner = m_Maps.find(k1);
        return inner != m_Maps.end() && inner->second.contains(k2);
    }
    bool ContainsKey(const K1& k1) const { return m_Maps.contains(k1); }

private:
    std::map<K1, std::map<K2, V>> m_Maps;
};
