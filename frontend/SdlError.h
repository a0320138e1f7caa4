#pragma once

#include <stdexcept>
#include <string>

namespace frontend {

// SDL refused something the window cannot go on without; the message carries SDL's own reason.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& what);
};

}  // namespace frontend
