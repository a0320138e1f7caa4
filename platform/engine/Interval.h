#pragma once

#include <cstdint>

#include "platform/reactive/Observable.h"

namespace platform {

// Counts 0, 1, 2 ... once every `periodSeconds` of game time of the running engine, from the moment of
// subscribing. The subscription ends when disposed or when the engine ends.
Observable<int64_t> Interval(double periodSeconds);

}  // namespace platform
