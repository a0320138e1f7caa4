/*
 * Asks SDL to open an address and, when it refuses, logs SDL's reason and returns false.
 */
#include "frontend/SdlAddressOpener.h"

#include <SDL.h>

#include "platform/Log.h"

namespace frontend {

bool SdlAddressOpener::Open(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    platform::Log::Warning(std::string("the desktop did not open the address (") + SDL_GetError() + ")");
    return false;
}

}  // namespace frontend
