/*
 * Judges from environment variables and one file check, without starting the video library,
 * whether a window may open; one sign of a display is enough.
 */
#include "frontend/DisplayCheck.h"

#include <cstdlib>
#include <filesystem>

namespace frontend {
namespace {

// Unset and empty variables read alike.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// WAYLAND_DISPLAY names a socket in the runtime folder, or gives its whole path.
bool WaylandSocketExists() {
    const std::string name = Variable("WAYLAND_DISPLAY");
    if (name.empty()) return false;
    std::filesystem::path socket(name);
    if (socket.is_relative()) {
        const std::string runtime = Variable("XDG_RUNTIME_DIR");
        if (runtime.empty()) return false;
        // With "wayland-0" and "/run/user/1000" this gives "/run/user/1000/wayland-0".
        socket = std::filesystem::path(runtime) / socket;
    }
    // Chooses the overload that does not throw, so an unreadable path counts as no socket.
    std::error_code ignored;
    return std::filesystem::is_socket(socket, ignored);
}

}  // namespace

std::optional<std::string> DisplayProblem() {
    if (!Variable("SDL_VIDEODRIVER").empty() || !Variable("DISPLAY").empty() || WaylandSocketExists())
        return std::nullopt;
    return "there is no display to open the window on (DISPLAY is not set and there is no Wayland socket); "
           "run with --headless to play without a window";
}

}  // namespace frontend
