#include "frontend/WindowRun.h"

#include <SDL.h>

#include <chrono>
#include <optional>
#include <thread>

#include "app/GameScenes.h"
#include "app/SceneStart.h"
#include "cli/HeadlessRun.h"
#include "cli/RunSetup.h"
#include "frontend/ArtLibrary.h"
#include "frontend/DisplayCheck.h"
#include "frontend/FramePacing.h"
#include "frontend/FrameRenderer.h"
#include "frontend/GameFont.h"
#include "frontend/GameWindow.h"
#include "frontend/InputScriptPlayer.h"
#include "frontend/KeyboardInput.h"
#include "frontend/PointerInput.h"
#include "frontend/RendererChoice.h"
#include "frontend/SceneView.h"
#include "frontend/ScreenView.h"
#include "frontend/Screenshot.h"
#include "frontend/DesktopReminders.h"
#include "frontend/DesktopShareService.h"
#include "frontend/WindowScreenshotCapture.h"
#include "frontend/audio/MixerSoundPlayer.h"
#include "services/FrameCap.h"
#include "ui/MessageBoxUtility.h"
#include "platform/services/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/services/XdgOpener.h"
#include "platform/storage/StoredSettings.h"

namespace frontend {
namespace {

using Steady = std::chrono::steady_clock;


// One windowed run: the window and its views around the running engine.
class WindowGame {
public:
    WindowGame(const Options& options, const std::filesystem::path& contentDir, Steady::time_point started,
               platform::DesktopNotifications* reminders)
        : _started(started),
          _reminders(reminders),
          _options(options),
          _window("Tuskara", options.windowWidth, options.windowHeight, WishedRenderer(options.renderer)),
          _art(_window.renderer(), contentDir),
          _screens(_art, BuildGameFont(TranslationTexts())),
          _scene(_window.renderer(), _art),
          _frame(_window, _scene, _screens),
          _pointer(_screens),
          _keyboard(&_window, _screens) {
        if (options.inputScript) _script.emplace(InputScript::Load(*options.inputScript), InputScript::kLongestWaitFrames);
    }

    int Play(std::ostream& out, std::ostream& err);

private:
    void Input();
    void HandleEvent(const SDL_Event& event);
    void Draw();
    bool Ended();
    void TellContentError();
    void StepThrough(double elapsed);

    Steady::time_point _started;  // when the run began, before the sound and the window opened
    platform::DesktopNotifications* _reminders;  // null: the reminders stay in the schedule file
    const Options& _options;
    GameWindow _window;
    ArtLibrary _art;
    ScreenView _screens;
    SceneView _scene;
    FrameRenderer _frame;
    PointerInput _pointer;
    KeyboardInput _keyboard;
    FramePacing _pacing;
    std::optional<InputScriptPlayer> _script;
    platform::Engine _engine;
    int64_t _clockStart = 0;
    bool _quit = false;
    struct ScriptShot {
        std::filesystem::path file;
        std::string step;
    };
    std::optional<ScriptShot> _screenshotNow;
    // Once set, it ends the loop and makes Play return 1.
    std::optional<std::string> _failure;
    std::optional<std::string> _contentError;  // a broken table, once the player has been shown it
    std::optional<double> _firstParkFrameMs;
};

int WindowGame::Play(std::ostream& out, std::ostream& err) {
    _engine.time().useFixedStep = _options.fast;
    _clockStart = _options.now.value_or(platform::Clock::NowMilliseconds());
    if (_options.now) PinClockToGameTime(_engine, _clockStart);
    _engine.SetInputHook([this] { Input(); });
    _engine.SetDrawHook([this] { Draw(); });
    RegisterGameScenes(_engine.scenes());
    bool unanswered = false;
    auto choice = AnswerSignInChoice(_options, unanswered);
    _engine.scenes().LoadScene("SceneStart");
    std::optional<double> reachedMainAt;
    auto last = Steady::now();
    while (!Ended()) {
        const auto wakeStart = Steady::now();
        const double elapsed = std::chrono::duration<double>(wakeStart - last).count();
        last = wakeStart;
        // The options may have changed the cap since the last frame.
        _pacing.SetCap(FrameCaps::Stored());
        _window.SetVsync(_pacing.waitsForDisplay() && !_options.fast);
        if (_options.fast) _engine.Step();
        else StepThrough(elapsed);
        if (_reminders != nullptr) _reminders->ShowDue(platform::Clock::NowMilliseconds());
        if (!reachedMainAt && _engine.scenes().ActiveSceneName() == SceneStart::kMainScene)
            reachedMainAt = _engine.time().time;
        if (!reachedMainAt && !_contentError) TellContentError();
        if (!_options.fast) std::this_thread::sleep_until(wakeStart + std::chrono::duration<double>(_pacing.WakeSeconds()));
    }
    _engine.SendApplicationQuit();
    if (_firstParkFrameMs) err << "tuskara: the park's first frame was drawn " << *_firstParkFrameMs << " ms after start\n";
    // A start-up that refused to run the game (its box answered) is no run that went well.
    if (!_failure && !reachedMainAt) _failure = StartRefusal(_engine);
    if (_failure || _contentError) {
        err << "tuskara: " << (_failure ? *_failure : *_contentError) << '\n';
        return 1;
    }
    if (reachedMainAt) out << RunSummary(_options, _engine, *reachedMainAt) << '\n';
    return 0;
}

bool WindowGame::Ended() {
    // The count is checked between steps: with a limit of 100, no further step starts once
    // frameCount has reached 100.
    return _quit || _failure.has_value() || platform::Application::IsQuitRequested() ||
           (_options.frames && _engine.time().frameCount >= *_options.frames);
}

// A broken table stops the start-up at its stage; the player reads the loader's message in a box whose OK
// closes the game (the same message goes to the terminal, as in a headless run).
void WindowGame::TellContentError() {
    // Asked again after each step until there is an error and the box can open, so returning early
    // only puts it off.
    const auto* start = _engine.FindObjectOfType<SceneStart>();
    if (start == nullptr || !start->tableError()) return;
    // The box can open once the start scene's screens have been set up.
    if (platform::ScreenRegistry::Current().GetUiElements("MessageBox_OK", MessageBoxUtility::kCategory).empty())
        return;
    // Set before the box is shown: this keeps the loop from opening a second box and makes the run
    // return 1 after the player has closed it.
    _contentError = *start->tableError();
    MessageBoxUtility::ShowMessage_OK(*_contentError, [] { platform::Application::Quit(); });
}

// Game time follows the wall clock: one step a drawn frame, or, hidden, the steps of the time since the last
// wake (the draw hook draws nothing then).
void WindowGame::StepThrough(double elapsed) {
    for (const double step : _pacing.Steps(elapsed)) {
        _engine.Step(step);
        if (Ended()) return;
    }
}

void WindowGame::Input() {
    if (_options.now) PinClockToGameTime(_engine, _clockStart);
    if (_script) {
        try {
            const auto asked = _script->Frame(_screens);
            _quit = _quit || asked.quit;
            if (asked.screenshot) _screenshotNow = ScriptShot{*asked.screenshot, asked.screenshotStep};
            if (asked.failure) _failure = asked.failure;
        } catch (const std::exception& error) {
            _failure = error.what();
        }
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleEvent(event);
    _keyboard.FollowFocus();
}

void WindowGame::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        _quit = true;
        return;
    }
    if (event.type == SDL_WINDOWEVENT) {
        _pacing.Follow(event);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _engine.SendApplicationFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _engine.SendApplicationFocus(false);
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) _screens.PointerLeft();
        return;
    }
    if (_pointer.Handle(event, _window.height())) return;
    _keyboard.Handle(event);
}

void WindowGame::Draw() {
    if (!_pacing.draws()) return;
    const bool park = _frame.Draw();
    if (park && !_firstParkFrameMs)
        _firstParkFrameMs = std::chrono::duration<double, std::milli>(Steady::now() - _started).count();
    SDL_Renderer* renderer = _window.renderer();
    // A picture asked for and not written fails the run: whoever asked for it is waiting for the file.
    if (_options.screenshot && _engine.time().frameCount == _options.screenshotFrame)
        if (auto problem = WriteScreenshot(renderer, *_options.screenshot)) _failure = *problem;
    if (auto shot = std::exchange(_screenshotNow, std::nullopt))
        if (auto problem = WriteScreenshot(renderer, shot->file)) _failure = shot->step + ": " + *problem;
    SDL_RenderPresent(renderer);
}

}  // namespace

int RunWindow(const Options& options, const std::filesystem::path& contentDir, std::ostream& out,
              std::ostream& err) {
    const auto started = Steady::now();
    if (const auto problem = DisplayProblem()) {
        err << "tuskara: " << *problem << '\n';
        return 1;
    }
    PrepareServices(options, contentDir, err);
    std::string locked;
    const auto lock = LockDataFolder(locked);
    if (!lock) {
        err << "tuskara: " << locked << '\n';
        return 1;
    }
    platform::SoundPlayer::Install(MixerSoundPlayer::Create(contentDir, platform::StoredSettings::Current()));
    platform::AddressOpener::Install(std::make_unique<platform::XdgOpener>());
    platform::ScreenshotCapture::Install(std::make_unique<WindowScreenshotCapture>());
    platform::ShareService::Install(std::make_unique<DesktopShareService>());
    auto* reminders = InstallDesktopReminders(options);
    int result = 1;
    try {
        WindowGame game(options, contentDir, started, reminders);
        result = game.Play(out, err);
    } catch (const std::exception& error) {
        err << "tuskara: " << error.what() << '\n';
    }
    // After the quit path, which schedules the reminders.
    CloseDesktopReminders(reminders);
    // The sound device goes before SDL does.
    platform::SoundPlayer::Install(nullptr);
    platform::AddressOpener::Install(nullptr);
    platform::ScreenshotCapture::Install(nullptr);
    platform::ShareService::Install(nullptr);
    return result;
}

}  // namespace frontend
