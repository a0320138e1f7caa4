#pragma once

namespace platform {

// The payload of a stream whose notices carry no value, such as a button click or a cleared list.
struct Unit {
    bool operator==(const Unit&) const = default;
};

}  // namespace platform
