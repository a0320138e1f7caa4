#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

namespace platform {

// The short line a widget explains itself with while the pointer rests on it (what a HUD button opens), as a
// translation term, so it reads in the language of the moment.
class Tooltip : public CopyableBehaviour<Tooltip> {
public:
    std::string term;
};

}  // namespace platform
