#pragma once

#include <SDL.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frontend/InputScript.h"

namespace frontend {

class ScreenView;

// Plays an input script frame by frame: waits check the game, input steps push SDL events (a click's press
// and release fall in two frames, a drag's moves over several), other steps ask the window for something.
class InputScriptPlayer {
public:
    struct Asked {
        bool quit = false;
        std::optional<std::filesystem::path> screenshot;
        std::string screenshotStep;  // the line that asked for it, for the failure when it cannot be written
        std::optional<std::string> failure;  // a wait that ran out, with what it waited for
    };

    InputScriptPlayer(InputScript script, int64_t waitLimitFrames)
        : _script(std::move(script)), _waitLimit(waitLimitFrames) {}

    // Call at the start of every frame, before the window reads its events. A step whose target is not
    // shown throws std::runtime_error naming its line and why.
    Asked Frame(const ScreenView& screens);
    bool finished() const { return _script.finished() && _later.empty(); }

private:
    bool Waited(const InputScript::Step& step);
    void Play(const InputScript::Step& step, const ScreenView& screens, Asked& asked);
    void ClickTarget(const InputScript::Step& step, const ScreenView& screens);
    static void RequireInWindow(const InputScript::Step& step);
    void Click(float x, float y);
    void Rest(float x, float y);
    void Drag(float x1, float y1, float x2, float y2);
    void Key(const std::string& name, int line);
    static void Type(const std::string& text);

    InputScript _script;
    int64_t _waitLimit;
    std::deque<std::vector<SDL_Event>> _later;  // events of the coming frames, one list each
};

}  // namespace frontend
