#include "platform/audio/CoinThrottle.h"

namespace platform {

bool CoinThrottle::Ring(double now) {
    if (_lastRung && now >= *_lastRung && now - *_lastRung < Gap) return false;
    _lastRung = now;
    return true;
}

}  // namespace platform
