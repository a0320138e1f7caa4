#pragma once

#include <functional>

#include "tables/Singleton.h"

// Rewarded advertisements. The start-up only needs the service to be ready; showing ads comes with the ad
// layer.
class AdsController {
    friend class Singleton<AdsController>;

public:
    AdsController(const AdsController&) = delete;
    AdsController& operator=(const AdsController&) = delete;

    // The local ad service has nothing to prepare: ready at once.
    void Init(std::function<void()> complete) { complete(); }

protected:
    AdsController() = default;
};
