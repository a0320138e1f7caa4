#pragma once

#include <functional>
#include <string>

#include "platform/services/AddressOpener.h"

namespace platform {

// The desktop's opener: hands each address to xdg-open, which passes it to the browser, the file manager or
// the software centre the desktop has for it, and exits 0 when one took it. Its exit is waited for on a thread
// of its own, since xdg-open may stay until the application it started has opened the address, and its answer
// reaches the game on the main thread. What xdg-open prints is kept out of the game's output: the game says in
// its own words what was not opened.
class XdgOpener : public AddressOpener {
public:
    // `program` is looked for on PATH, as the shell would.
    explicit XdgOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

    void Open(const std::string& address, std::function<void(bool)> done) override;

private:
    std::string _program;
};

}  // namespace platform
