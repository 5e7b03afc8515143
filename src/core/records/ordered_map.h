/*
 * Keeps the pairs in a linked list, which gives the order, and a hash index from key to list
 * position, which gives the lookup. `try_emplace` appends to the list and then indexes the new
 * entry; `find` goes through the index and hands back a list iterator. Both members must hold the
 * same keys when an operation ends, so a change to one needs the matching change to the other.
 */
#pragma once

#include <list>
#include <unordered_map>
#include <utility>

namespace brisel {

/// A hash map that iterates in insertion order, for tables whose order can be seen in ties, sums or saves.
/// Entries stay where they are: inserting or erasing one invalidates no iterator or reference to another.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    // A copied index would still point into the other map's list, so copying inserts the entries
    // again one by one, in their order.
    OrderedMap(const OrderedMap& other) { *this = other; }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) {
        if (this == &other) return *this;
        clear();
        for (const auto& [key, value] : other) try_emplace(key, value);
        return *this;
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    bool contains(const Key& key) const { return m_index.contains(key); }

    iterator find(const Key& key) {
        const auto found = m_index.find(key);
        return found == m_index.end() ? end() : found->second;
    }
    const_iterator find(const Key& key) const {
        const auto found = m_index.find(key);
        return found == m_index.end() ? end() : const_iterator(found->second);
    }
    /// The value under the key, or null.
    Value* get(const Key& key) {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    const Value* get(const Key& key) const {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        // An existing key keeps its value and its place in the order, and the arguments are not
        // used.
        if (const auto found = find(key); found != end()) return {found, false};
        const auto added = m_entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                             std::forward_as_tuple(std::forward<Args>(args)...));
        m_index.emplace(key, added);
        return {added, true};
    }
    // A missing key is added at the end with a value-initialized value, so a number starts at 0.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    iterator erase(const_iterator position) {
        // The key passed here lives inside the list entry, so the index has to let go of it before
        // the list destroys it.
        m_index.erase(position->first);
        return m_entries.erase(position);
    }
    size_t erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) return 0;
        erase(found);
        return 1;
    }
    void clear() {
        m_index.clear();
        m_entries.clear();
    }

private:
    std::list<value_type> m_entries;
    std::unordered_map<Key, iterator> m_index;
};

}  // namespace brisel
