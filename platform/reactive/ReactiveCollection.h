#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace platform {

// An observable list. Each change is made first and announced after, so a subscriber reading the list sees
// it as it now is. Subscribers listen to the kinds of change they care about (additions only, say).
// Bad indices throw std::out_of_range and change nothing.
template <typename T>
class ReactiveCollection {
public:
    struct AddEvent {
        std::size_t index;
        T value;
    };
    struct RemoveEvent {
        std::size_t index;
        T value;
    };
    struct ReplaceEvent {
        std::size_t index;
        T oldValue;
        T newValue;
    };
    using const_iterator = typename std::vector<T>::const_iterator;

    std::size_t Count() const { return _items.size(); }
    const T& operator[](std::size_t index) const { return _items.at(index); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    void Add(T value) {
        _items.push_back(std::move(value));
        _added.OnNext(AddEvent{_items.size() - 1, _items.back()});
    }

    void RemoveAt(std::size_t index) {
        CheckIndex(index);
        T removed = std::move(_items[index]);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
        _removed.OnNext(RemoveEvent{index, std::move(removed)});
    }

    // Removes the first element equal to value; false when there is none.
    bool Remove(const T& value) {
        const auto found = std::find(_items.begin(), _items.end(), value);
        if (found == _items.end()) return false;
        RemoveAt(static_cast<std::size_t>(found - _items.begin()));
        return true;
    }

    // Puts value in place of the element at index; announced even when the two are equal.
    void Set(std::size_t index, T value) {
        CheckIndex(index);
        T old = std::exchange(_items[index], std::move(value));
        _replaced.OnNext(ReplaceEvent{index, std::move(old), _items[index]});
    }

    // Empties the list with one reset notice instead of a removal per element.
    void Clear() {
        _items.clear();
        _reset.OnNext(Unit{});
    }

    Observable<AddEvent> ObserveAdd() const { return _added.AsObservable(); }
    Observable<RemoveEvent> ObserveRemove() const { return _removed.AsObservable(); }
    Observable<ReplaceEvent> ObserveReplace() const { return _replaced.AsObservable(); }
    Observable<Unit> ObserveReset() const { return _reset.AsObservable(); }

private:
    void CheckIndex(std::size_t index) const {
        if (index >= _items.size()) throw std::out_of_range("ReactiveCollection: index out of range");
    }

    std::vector<T> _items;
    Subject<AddEvent> _added;
    Subject<RemoveEvent> _removed;
    Subject<ReplaceEvent> _replaced;
    Subject<Unit> _reset;
};

}  // namespace platform
