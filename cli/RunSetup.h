#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "cli/Options.h"
#include "platform/reactive/Disposable.h"
#include "platform/storage/FolderLock.h"

namespace platform {
class Engine;
}

// What the headless run and the window share before the first frame.

// Content root, data folder, stored settings and the random seed of a run.
void PrepareServices(const Options& options, const std::filesystem::path& contentDir, std::ostream& err);

// The lock on the run's data folder, held for the whole run; nothing when another game has the park open,
// with `why` telling it.
std::optional<platform::FolderLock> LockDataFolder(std::string& why);

// The clock shows `start` plus the game time so far; called at the start of every frame, it makes a run with
// --now repeatable.
void PinClockToGameTime(platform::Engine& engine, int64_t start);

// With --login guest the sign-in choice is answered as a guest; otherwise `unanswered` is set when the
// choice is asked for (the window shows it to the player instead). The answer lasts as long as the handle.
platform::Disposable AnswerSignInChoice(const Options& options, bool& unanswered);

// Why the start scene will not let the game run, once it has said so: the server is closed, the build is out
// of date, or the save was written by a newer build. Nothing while the start-up may go on.
std::optional<std::string> StartRefusal(platform::Engine& engine);
