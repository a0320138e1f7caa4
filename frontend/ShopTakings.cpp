#include "frontend/ShopTakings.h"

#include <algorithm>

#include "economy/GameDocument.h"

namespace frontend {

float TakingsShare(int64_t collectedMs, int64_t nowMs) {
    const double seconds = static_cast<double>(nowMs - collectedMs) / 1000.0;
    return static_cast<float>(std::clamp(seconds / GameDocument::kShopFullSeconds, 0.0, 1.0));
}

}  // namespace frontend
