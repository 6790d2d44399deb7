/*
 * Keeps the entries in a linked list, which gives the order, and a hash index from each key to its
 * list node, which gives the lookup. Each key stands once in both, so whatever adds or removes an
 * entry must change the two together. List nodes don't move when others come or go, which is what
 * lets the index hold iterators. Lookups go through the index, while walks, copies and comparisons
 * follow the list.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

/// A hash map that iterates in the order in which its keys were added. References and iterators to an entry last
/// until that entry is removed.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    // Goes through try_emplace, so the first of two equal keys wins: {{1, a}, {1, b}} holds only 1
    // with a.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) try_emplace(key, value);
    }
    // Rebuilt entry by entry, since a copied index would still point into the other map's list.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) try_emplace(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    // Taking the map by value serves copy and move alike and makes self-assignment harmless.
    // Swapping lists keeps their iterators valid, so each index still matches the list it travels
    // with.
    OrderedMap& operator=(OrderedMap other) noexcept {
        m_Entries.swap(other.m_Entries);
        m_Index.swap(other.m_Index);
        return *this;
    }

    iterator begin() { return m_Entries.begin(); }
    iterator end() { return m_Entries.end(); }
    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }
    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    // Sizes the index alone; list nodes are allocated one by one.
    void reserve(size_t count) { m_Index.reserve(count); }
    void clear() {
        m_Index.clear();
        m_Entries.clear();
    }

    bool contains(const Key& key) const { return m_Index.contains(key); }
    iterator find(const Key& key) {
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? end() : found->second;
    }
    const_iterator find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    /// Throws std::out_of_range for a missing key.
    Value& at(const Key& key) { return m_Index.at(key)->second; }
    const Value& at(const Key& key) const { return m_Index.at(key)->second; }
    // A missing key is added at the end with a value-initialized value, such as 0 for an int, so
    // reading through this can grow the map.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    /// Adds the entry unless the key is there.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        // An entry already there keeps its value and its place, and the arguments are left unused.
        if (const iterator found = find(key); found != end()) return {found, false};
        const iterator added = m_Entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                                 std::forward_as_tuple(std::forward<Args>(args)...));
        m_Index.emplace(key, added);
        return {added, true};
    }
    iterator erase(const_iterator entry) {
        // The index goes first, because the key passed to it lives in the list node that the next
        // line frees.
        m_Index.erase(entry->first);
        return m_Entries.erase(entry);
    }
    size_t erase(const Key& key) {
        const iterator found = find(key);
        if (found == end()) return 0;
        erase(found);
        return 1;
    }

    /// Null for a missing key.
    Value* Find(const Key& key) {
        const iterator found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* found = Find(key);
        return found ? *found : fallback;
    }
    /// Copies, so the map may change while they are walked.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(size());
        for (const value_type& entry : m_Entries) keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        values.reserve(size());
        for (const value_type& entry : m_Entries) values.push_back(entry.second);
        return values;
    }

    // Order counts: the same entries added in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return m_Entries == other.m_Entries; }

private:
    std::list<value_type> m_Entries;
    std::unordered_map<Key, iterator, Hash> m_Index;
};
