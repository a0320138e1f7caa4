/*
 * Copies the first file's path to the clipboard and opens its folder; further files are ignored.
 */
#include "frontend/DesktopShareService.h"

#include <SDL.h>

#include "platform/Log.h"

namespace frontend {

bool DesktopShareService::Share(const Request& request) {
    if (request.files.empty()) return false;
    const std::filesystem::path& file = request.files.front();
    // A failure here is only logged, since the opened folder still leads to the picture; the
    // result depends on the folder alone.
    if (SDL_SetClipboardText(file.c_str()) != 0)
        platform::Log::Warning(std::string("the picture's path could not go to the clipboard: ") + SDL_GetError());
    // The folder is the game's own export folder, not an address from outside.
    const std::string folder = "file://" + file.parent_path().string();
    if (SDL_OpenURL(folder.c_str()) != 0) {
        platform::Log::Warning(std::string("the pictures folder could not be opened: ") + SDL_GetError());
        return false;
    }
    platform::Log::Info("Shared \"" + request.subject + "\": " + file.string());
    return true;
}

}  // namespace frontend
