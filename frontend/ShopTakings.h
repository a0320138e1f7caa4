#pragma once

#include <cstdint>

namespace frontend {

// How full a field shop emptied at `collectedMs` is at `nowMs` (UTC milliseconds): 0 just emptied, 1 once
// it holds the most it takes; a collection time ahead of the clock (the clock set back) reads as empty.
float TakingsShare(int64_t collectedMs, int64_t nowMs);

}  // namespace frontend
