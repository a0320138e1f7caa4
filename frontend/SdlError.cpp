/*
 * Joins the caller's words with SDL's current error text, so build it before another SDL call
 * replaces that text.
 */
#include "frontend/SdlError.h"

#include <SDL.h>

namespace frontend {

SdlError::SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}

}  // namespace frontend
