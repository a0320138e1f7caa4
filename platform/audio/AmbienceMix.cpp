#include "platform/audio/AmbienceMix.h"

#include <algorithm>
#include <cmath>

namespace platform {

AmbienceMix AmbienceMix::For(std::int64_t visitors) {
    const double counted = static_cast<double>(std::clamp<std::int64_t>(visitors, 0, FullCrowd));
    const auto crowd = static_cast<float>(std::log1p(counted) / std::log1p(static_cast<double>(FullCrowd)));
    return {crowd, 1.f - 0.5f * crowd};
}

}  // namespace platform
