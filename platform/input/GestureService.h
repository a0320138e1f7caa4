#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

class GameObject;

struct Vector2 {
    float x = 0.f;
    float y = 0.f;
};

// One report of the finger (or mouse) gestures.
struct Gesture {
    Vector2 position;       // screen pixels, (0, 0) at the bottom left
    Vector2 deltaPosition;  // pixels moved since the last report
    float deltaPinch = 0.f; // pixels the two fingers moved together or apart since the last report
    GameObject* pickedObject = nullptr;  // a tap's object under the finger, or none
};

enum class GestureKind { Swipe, PinchIn, PinchOut, TouchDown, SimpleTap };

// The five gestures, reported by the front-end and heard by whoever added a handler.
class GestureService {
public:
    using Handler = std::function<void(const Gesture&)>;
    using HandlerId = uint64_t;

    HandlerId Add(GestureKind kind, Handler handler);
    void Remove(HandlerId id);
    // Handlers hear it in the order they were added; one removed while the gesture is reported is skipped.
    void Raise(GestureKind kind, const Gesture& gesture);
    size_t HandlerCount() const { return _handlers.size(); }

    static GestureService& Current();

private:
    struct Entry {
        HandlerId id;
        GestureKind kind;
        Handler handler;
    };
    std::vector<Entry> _handlers;
    HandlerId _nextId = 1;
};

}  // namespace platform
