#pragma once

#include <map>
#include <string>

#include "platform/engine/Behaviour.h"

namespace platform {

// A model's animation switches: named bool parameters ("isWalking", "Walk") that the game sets and the
// front-end reads to pick the clip it draws. A parameter never set reads false.
class Animator : public CopyableBehaviour<Animator> {
public:
    void SetBool(const std::string& name, bool value) { _bools[name] = value; }
    bool GetBool(const std::string& name) const {
        const auto found = _bools.find(name);
        return found != _bools.end() && found->second;
    }
    // The switch itself, to be read every frame without a lookup by name: false until set, and the same place
    // for the animator's whole life.
    const bool& Flag(const std::string& name) const { return _bools[name]; }

private:
    mutable std::map<std::string, bool> _bools;  // a node never moves once made, so `Flag` can hand it out
};

}  // namespace platform
