#include "frontend/DesktopShareService.h"

#include <SDL.h>

#include "platform/Log.h"
#include "platform/services/AddressOpener.h"

namespace frontend {

void DesktopShareService::Share(const Request& request, std::function<void(Outcome)> done) {
    if (request.files.empty()) {
        done({});
        return;
    }
    const std::filesystem::path& file = request.files.front();
    const bool copied = SDL_SetClipboardText(file.c_str()) == 0;
    if (!copied)
        platform::Log::Warning(std::string("the picture's path could not go to the clipboard: ") + SDL_GetError());
    // The folder is the game's own export folder, not an address from outside, so it needs no check. It goes
    // as a plain path: a folder name with "#" or "%" would be misread in a "file://" address.
    const std::string folder = std::filesystem::absolute(file).parent_path().string();
    const std::string subject = request.subject;
    platform::AddressOpener::Current().Open(folder, [done = std::move(done), copied, folder, subject, file](bool opened) {
        if (opened) platform::Log::Info("Shared \"" + subject + "\": " + file.string());
        else platform::Log::Warning("the pictures folder " + folder + " could not be opened");
        done({copied, opened});
    });
}

}  // namespace frontend
