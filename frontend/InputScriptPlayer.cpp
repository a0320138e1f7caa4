#include "frontend/InputScriptPlayer.h"

#include <stdexcept>

#include "frontend/ScreenView.h"
#include "frontend/ScriptTargets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/LayoutSpace.h"
#include "platform/ui/UIElement.h"
#include "simulation/ParkStats.h"

namespace frontend {
namespace {

// A drag takes two frames more than this: the press goes out in the first, six moves follow one a
// frame, then the release.
constexpr int kDragFrames = 6;

SDL_Event Button(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(x);
    event.button.y = static_cast<Sint32>(y);
    return event;
}

SDL_Event Motion(float x, float y, float dx, float dy, Uint32 buttons = SDL_BUTTON_LMASK) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.state = buttons;
    event.motion.x = static_cast<Sint32>(x);
    event.motion.y = static_cast<Sint32>(y);
    event.motion.xrel = static_cast<Sint32>(dx);
    event.motion.yrel = static_cast<Sint32>(dy);
    return event;
}

bool ScreenShown(const std::string& name) {
    // A matching name is not enough: the element must also be registered as a screen and have
    // reached the Shown state, so one still on its way in or out does not count.
    for (auto* screen : platform::Engine::Current().FindObjectsOfType<platform::UIElement>())
        if (screen->elementName == name && screen->registered() &&
            screen->state() == platform::UIElement::State::Shown)
            return true;
    return false;
}

// Words are counted from 0 after the verb. A missing word makes at() throw, and one that is no
// number makes stof throw.
float Number(const InputScript::Step& step, size_t index) { return std::stof(step.words.at(index)); }

// The length of the UTF-8 character starting at `at` (a stray byte counts alone).
size_t CharacterLength(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte gives the length: below 0xC0 one byte, below 0xE0 two, below 0xF0 three,
    // otherwise four. A Korean syllable starting with 0xEA is taken as three bytes.
    size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A character broken off by the end of the text is shortened, so the caller neither reads past
    // the end nor steps beyond it.
    if (at + length > text.size()) length = text.size() - at;
    return length;
}

}  // namespace

InputScriptPlayer::Asked InputScriptPlayer::Frame(const ScreenView& screens) {
    Asked asked;
    // One list goes out per frame and the script stands still meanwhile: a click pressed in frame
    // 1 is released in frame 2, and the next step starts in frame 3.
    if (!_later.empty()) {
        for (SDL_Event event : _later.front()) SDL_PushEvent(&event);
        _later.pop_front();
        return asked;
    }
    const InputScript::Step* step = _script.current();
    if (step == nullptr) return asked;
    if (step->verb.rfind("wait-", 0) == 0) {
        // A wait that passes still uses up its frame; the following step is played in the next
        // one. The counter goes back to 0 here so that the next wait starts afresh.
        if (Waited(*step)) {
            _script.Advance();
            _script.waited() = 0;
        } else if (++_script.waited() > _waitLimit) {
            // The script does not advance on a failure, so the same wait is tested again if Frame
            // is called once more. With a limit of 100 the failure comes in the 101st frame
            // without success.
            asked.failure = "input script line " + std::to_string(step->line) + ": '" + step->verb + " " +
                            step->words.front() + "' still waiting after " + std::to_string(_waitLimit) + " frames";
        }
        return asked;
    }
    const InputScript::Step played = *step;
    // The script moves on before the step is played, so a step that throws is already behind it.
    _script.Advance();
    Play(played, screens, asked);
    return asked;
}

bool InputScriptPlayer::Waited(const InputScript::Step& step) {
    auto& engine = platform::Engine::Current();
    const std::string& word = step.words.front();
    if (step.verb == "wait-scene") return engine.scenes().ActiveSceneName() == word;
    if (step.verb == "wait-screen") return ScreenShown(word);
    if (step.verb == "wait-served") return ParkStats::Current().visitorsServed >= std::stoll(word);
    // The counter holds the frames waited before this one. For "wait-frames 3" it reads 0, 1 and
    // 2, and the third frame passes because 2 + 1 >= 3. Both 0 and 1 take a single frame.
    return _script.waited() + 1 >= std::stoll(word);  // wait-frames: this frame is the last one waited
}

void InputScriptPlayer::Play(const InputScript::Step& step, const ScreenView& screens, Asked& asked) {
    if (step.verb == "click" || step.verb == "drag" || step.verb == "click-canvas" || step.verb == "move")
        RequireInWindow(step);
    if (step.verb == "click") Click(Number(step, 0), Number(step, 1));
    if (step.verb == "move") Rest(Number(step, 0), Number(step, 1));
    if (step.verb == "click-button" || step.verb == "click-object" || step.verb == "hover") ClickTarget(step, screens);
    if (step.verb == "type") Type(step.words.front());
    if (step.verb == "click-canvas")
        Click(Number(step, 0) * platform::LayoutSpace::Current().scale,
              Number(step, 1) * platform::LayoutSpace::Current().scale);
    if (step.verb == "drag") Drag(Number(step, 0), Number(step, 1), Number(step, 2), Number(step, 3));
    if (step.verb == "wheel") {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.preciseY = Number(step, 0);
        event.wheel.y = static_cast<Sint32>(event.wheel.preciseY);
        SDL_PushEvent(&event);
    }
    if (step.verb == "key") Key(step.words.front(), step.line);
    if (step.verb == "screenshot") {
        asked.screenshot = step.words.front();
        asked.screenshotStep = "input script line " + std::to_string(step.line) + ": 'screenshot " +
                               step.words.front() + "'";
    }
    if (step.verb == "quit") asked.quit = true;
}

void InputScriptPlayer::ClickTarget(const InputScript::Step& step, const ScreenView& screens) {
    try {
        ScriptPoint point;
        if (step.verb == "click-button" || step.verb == "hover") {
            const size_t index = step.words.size() > 2 ? std::stoul(step.words[2]) : 0;
            point = ButtonPoint(screens, step.words[0], step.words[1], index);
        } else {
            platform::Camera* camera = platform::Camera::main();
            if (camera == nullptr) throw std::runtime_error("no park camera is on");
            point = ParkObjectPoint(*camera, screens, step.words[0]);
        }
        if (step.verb == "hover") Rest(point.x, point.y);
        else Click(point.x, point.y);
    } catch (const std::runtime_error& why) {
        std::string words;
        for (const auto& word : step.words) words += " " + word;
        throw std::runtime_error("input script line " + std::to_string(step.line) + ": '" + step.verb + words +
                                 "': " + why.what());
    }
}

// A point must lie in the window: a press beside it would reach nothing, and the run would go on as if it had
// pressed something. `click-canvas` points are layout units, the others window pixels.
void InputScriptPlayer::RequireInWindow(const InputScript::Step& step) {
    const auto& space = platform::LayoutSpace::Current();
    const float perWord = step.verb == "click-canvas" ? space.scale : 1.f;
    const float width = space.width * space.scale;
    const float height = space.height * space.scale;
    for (size_t at = 0; at + 1 < step.words.size(); at += 2) {
        const float x = Number(step, at) * perWord;
        const float y = Number(step, at + 1) * perWord;
        if (x >= 0.f && y >= 0.f && x < width && y < height) continue;
        std::string words;
        for (const auto& word : step.words) words += " " + word;
        throw std::runtime_error("input script line " + std::to_string(step.line) + ": '" + step.verb + words +
                                 "': the point (" + step.words[at] + ", " + step.words[at + 1] +
                                 ") is outside the " + std::to_string(static_cast<int>(width)) + " x " +
                                 std::to_string(static_cast<int>(height)) + " window");
    }
}

// One text event a character, as a keyboard sends them; all arrive in this frame.
void InputScriptPlayer::Type(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const size_t length = CharacterLength(text, at);
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // copy() adds no terminator; the zeroed event supplies it, as a character takes at most
        // four bytes of the buffer.
        text.copy(event.text.text, length, at);
        SDL_PushEvent(&event);
        at += length;
    }
}

void InputScriptPlayer::Click(float x, float y) {
    SDL_Event down = Button(SDL_MOUSEBUTTONDOWN, x, y);
    SDL_PushEvent(&down);
    // The release waits for the next frame, so the window sees the button held for a frame in
    // between.
    _later.push_back({Button(SDL_MOUSEBUTTONUP, x, y)});
}

// A motion with no button held: the pointer comes to rest at the point.
void InputScriptPlayer::Rest(float x, float y) {
    SDL_Event motion = Motion(x, y, 0.f, 0.f, 0);
    SDL_PushEvent(&motion);
}

void InputScriptPlayer::Drag(float x1, float y1, float x2, float y2) {
    SDL_Event down = Button(SDL_MOUSEBUTTONDOWN, x1, y1);
    SDL_PushEvent(&down);
    // Each move covers an equal share of the way. From x 0 to 60 the moves land on 10, 20 and so
    // on up to 60, so the last one is already at the point of release.
    const float dx = (x2 - x1) / kDragFrames;
    const float dy = (y2 - y1) / kDragFrames;
    for (int i = 1; i <= kDragFrames; ++i)
        _later.push_back({Motion(x1 + dx * static_cast<float>(i), y1 + dy * static_cast<float>(i), dx, dy)});
    _later.push_back({Button(SDL_MOUSEBUTTONUP, x2, y2)});
}

void InputScriptPlayer::Key(const std::string& name, int line) {
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) throw std::runtime_error("input script line " + std::to_string(line) + ": no key " + name);
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    // SDL copies the event into its queue, so the same struct can be turned into the release
    // below. No text event goes with it: a key step presses a key but types nothing.
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    _later.push_back({event});
}

}  // namespace frontend
