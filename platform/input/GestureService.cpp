#include "platform/input/GestureService.h"

#include <algorithm>

namespace platform {

GestureService::HandlerId GestureService::Add(GestureKind kind, Handler handler) {
    const HandlerId id = _nextId++;
    _handlers.push_back({id, kind, std::move(handler)});
    return id;
}

void GestureService::Remove(HandlerId id) {
    std::erase_if(_handlers, [id](const Entry& entry) { return entry.id == id; });
}

void GestureService::Raise(GestureKind kind, const Gesture& gesture) {
    // A handler may add or remove handlers (a tap that opens a screen); walk the ids taken beforehand.
    std::vector<HandlerId> ids;
    for (const Entry& entry : _handlers)
        if (entry.kind == kind) ids.push_back(entry.id);
    for (HandlerId id : ids) {
        auto found = std::find_if(_handlers.begin(), _handlers.end(), [id](const Entry& e) { return e.id == id; });
        if (found == _handlers.end()) continue;
        Handler handler = found->handler;  // the entry may go while it runs
        handler(gesture);
    }
}

GestureService& GestureService::Current() {
    static GestureService service;
    return service;
}

}  // namespace platform
