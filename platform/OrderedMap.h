#pragma once

#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

// A dictionary that enumerates its entries in the order they were first added. The game walks tables, lanes
// and owned items in that order, so a hash map's order would change what the player sees.
// Lookup is a hash lookup; removal is linear (the game adds far more often than it removes).
template <typename K, typename V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    bool contains(const K& key) const { return _index.count(key) != 0; }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    // Adds a new entry at the end; false (and nothing changes) when the key is already present.
    bool insert(const K& key, V value) {
        if (contains(key)) return false;
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, std::move(value));
        return true;
    }

    // Replaces the value of a present key in place, or adds the key at the end.
    void insert_or_assign(const K& key, V value) {
        if (V* existing = find(key)) {
            *existing = std::move(value);
        } else {
            insert(key, std::move(value));
        }
    }

    V* find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    const V* find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }

    V& at(const K& key) {
        V* value = find(key);
        if (value == nullptr) throw std::out_of_range("OrderedMap::at: no such key");
        return *value;
    }
    const V& at(const K& key) const {
        const V* value = find(key);
        if (value == nullptr) throw std::out_of_range("OrderedMap::at: no such key");
        return *value;
    }

    bool erase(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        const std::size_t position = it->second;
        _index.erase(it);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [entryKey, entryPosition] : _index) {
            if (entryPosition > position) --entryPosition;
        }
        return true;
    }

    void clear() {
        _entries.clear();
        _index.clear();
    }

    std::vector<K> keys() const {
        std::vector<K> result;
        result.reserve(_entries.size());
        for (const auto& entry : _entries) result.push_back(entry.first);
        return result;
    }

private:
    std::vector<value_type> _entries;
    std::unordered_map<K, std::size_t> _index;
};

}  // namespace platform
