#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/reactive/Disposable.h"

namespace platform {

// The callbacks of one stream. It is shared with the handles it gives out, so a handle may be disposed after
// its stream is gone, and the stream's owner may be destroyed by one of its own subscribers.
//
// Rules during a notification: a subscriber added then hears only later notices; one disposed then is not
// called if it has not been called yet. Disposed entries are dropped once no notification is running, so the
// callback that is running is never destroyed under itself.
template <typename T>
class SubscriberList : public std::enable_shared_from_this<SubscriberList<T>> {
public:
    using Callback = std::function<void(const T&)>;

    Disposable Add(Callback callback) {
        auto entry = std::make_shared<Entry>(Entry{std::move(callback), true});
        _entries.push_back(entry);
        return HandleFor(entry);
    }

    // For an observable value: the new subscriber hears `current` at once, through the very callback that
    // stays subscribed, so a callback keeping state of its own sees the first value and the later ones alike.
    Disposable AddAndDeliver(Callback callback, const T& current) {
        Disposable handle = Add(std::move(callback));
        const std::shared_ptr<Entry> entry = _entries.back();
        const NotificationScope scope(*this);
        entry->callback(current);
        return handle;
    }

    void Notify(const T& value) {
        const NotificationScope scope(*this);
        // Only the subscribers present when the notice started hear it.
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::shared_ptr<Entry> entry = _entries[i];
            if (entry->active) entry->callback(value);
        }
    }

private:
    struct Entry {
        Callback callback;
        bool active;
    };

    Disposable HandleFor(const std::shared_ptr<Entry>& entry) {
        return Disposable([list = this->weak_from_this(), weakEntry = std::weak_ptr<Entry>(entry)] {
            const auto ended = weakEntry.lock();
            if (!ended) return;
            ended->active = false;
            if (const auto owner = list.lock()) {
                owner->_hasEnded = true;
                owner->DropEnded();
            }
        });
    }

    // Counts nested notifications and tidies up after the outermost one, also when a callback throws.
    class NotificationScope {
    public:
        explicit NotificationScope(SubscriberList& list) : _list(list) { ++_list._notifying; }
        NotificationScope(const NotificationScope&) = delete;
        NotificationScope& operator=(const NotificationScope&) = delete;
        ~NotificationScope() {
            --_list._notifying;
            _list.DropEnded();
        }

    private:
        SubscriberList& _list;
    };

    void DropEnded() {
        if (_notifying > 0 || !_hasEnded) return;
        _hasEnded = false;
        // The ended entries are destroyed only once the list is whole again: destroying a callback may end
        // another subscription to this very list.
        auto previous = std::exchange(_entries, {});
        for (auto& entry : previous) {
            if (entry->active) _entries.push_back(std::move(entry));
        }
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    int _notifying = 0;
    bool _hasEnded = false;
};

}  // namespace platform
