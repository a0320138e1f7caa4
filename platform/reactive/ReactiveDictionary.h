#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>

#include "platform/OrderedMap.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace platform {

// An observable dictionary that enumerates in insertion order; a replaced value keeps its key's place.
// Each change is made first and announced after, so a subscriber reading the dictionary sees it as it now is.
template <typename K, typename V>
class ReactiveDictionary {
public:
    struct AddEvent {
        K key;
        V value;
    };
    struct RemoveEvent {
        K key;
        V value;
    };
    struct ReplaceEvent {
        K key;
        V oldValue;
        V newValue;
    };
    using const_iterator = typename OrderedMap<K, V>::const_iterator;

    std::size_t Count() const { return _entries.size(); }
    bool ContainsKey(const K& key) const { return _entries.contains(key); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    // The value under key, or null when the key is absent.
    const V* Find(const K& key) const { return _entries.find(key); }

    // Throws std::out_of_range when the key is absent.
    const V& At(const K& key) const { return _entries.at(key); }

    bool TryGetValue(const K& key, V& value) const {
        const V* found = Find(key);
        if (found == nullptr) return false;
        value = *found;
        return true;
    }

    // Adds a new key at the end; false, with nothing changed or announced, when the key is already present.
    bool Add(const K& key, V value) {
        if (!_entries.insert(key, std::move(value))) return false;
        _added.OnNext(AddEvent{key, _entries.at(key)});
        return true;
    }

    // Replaces the value of a present key in place (announced even when equal), or adds a new key at the end.
    void Set(const K& key, V value) {
        V* existing = _entries.find(key);
        if (existing == nullptr) {
            Add(key, std::move(value));
            return;
        }
        V old = std::exchange(*existing, std::move(value));
        _replaced.OnNext(ReplaceEvent{key, std::move(old), *existing});
    }

    // False when the key is absent.
    bool Remove(const K& key) {
        V* existing = _entries.find(key);
        if (existing == nullptr) return false;
        // Copied first: the caller's key may be the one stored in the entry being erased.
        K removedKey = key;
        V removedValue = std::move(*existing);
        _entries.erase(removedKey);
        _removed.OnNext(RemoveEvent{std::move(removedKey), std::move(removedValue)});
        return true;
    }

    // Empties the dictionary with one reset notice instead of a removal per entry.
    void Clear() {
        _entries.clear();
        _reset.OnNext(Unit{});
    }

    Observable<AddEvent> ObserveAdd() const { return _added.AsObservable(); }
    Observable<RemoveEvent> ObserveRemove() const { return _removed.AsObservable(); }
    Observable<ReplaceEvent> ObserveReplace() const { return _replaced.AsObservable(); }
    Observable<Unit> ObserveReset() const { return _reset.AsObservable(); }

private:
    OrderedMap<K, V> _entries;
    Subject<AddEvent> _added;
    Subject<RemoveEvent> _removed;
    Subject<ReplaceEvent> _replaced;
    Subject<Unit> _reset;
};

}  // namespace platform
