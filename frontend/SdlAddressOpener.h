#pragma once

#include "platform/services/AddressOpener.h"

namespace frontend {

// Hands addresses to the desktop's opener (xdg-open and the like) through SDL.
class SdlAddressOpener : public platform::AddressOpener {
public:
    bool Open(const std::string& address) override;
};

}  // namespace frontend
