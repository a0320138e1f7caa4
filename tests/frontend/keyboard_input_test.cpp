#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frontend/ArtLibrary.h"
#include "frontend/FrameObjects.h"
#include "frontend/KeyboardInput.h"
#include "frontend/PointerInput.h"
#include "frontend/ScreenView.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UIElement.h"
#include "platform/widgets/RectArea.h"
#include "platform/widgets/TextInput.h"
#include "support/LoggedLines.h"
#include "support/TempDir.h"

namespace {

// A name field on a shown screen, focused by a click, with SDL's video up for the clipboard.
class KeyboardInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
            setenv("XDG_RUNTIME_DIR", runtimeDir.path().c_str(), 1);
            setRuntimeDir = true;
        }
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        auto& screen = engine.CreateGameObject("inputname");
        screen.AddComponent<platform::RectArea>().rect = {0.f, 0.f, 720.f, 1280.f};
        auto& element = screen.AddComponent<platform::UIElement>();
        element.elementName = "inputname";
        element.startHidden = false;
        element.Init();
        auto& object = engine.CreateGameObject("nameInput", &screen.transform());
        object.AddComponent<platform::RectArea>().rect = {100.f, 600.f, 520.f, 100.f};
        field = &object.AddComponent<platform::TextInput>();
        endings = field->onEndEdit().Subscribe([this](const std::string& text) { ended.push_back(text); });
        engine.Step();
        screens.SetWindow(720, 1280, {720.f, 1280.f, 1.f});
        frontend::FrameObjects objects;
        objects.Gather(engine);
        screens.TrackScreens(objects);
        Mouse(SDL_MOUSEBUTTONDOWN);
        Mouse(SDL_MOUSEBUTTONUP);
        ASSERT_EQ(screens.focusedInput(), field);
        keyboard.FollowFocus();
    }
    void TearDown() override {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (setRuntimeDir) unsetenv("XDG_RUNTIME_DIR");
    }

    // One half of a click at the field's middle; focusing the field takes a press followed by a
    // release.
    void Mouse(Uint32 type) {
        SDL_Event event{};
        event.button.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = 360;
        event.button.y = 650;
        pointer.Handle(event, 1280);
    }
    void Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        keyboard.Handle(event);
    }
    // SDL_TEXTINPUT carries committed text and SDL_TEXTEDITING the syllable still being composed.
    // The event starts zeroed and the copy leaves out the last byte, so the text stays terminated
    // even when it is cut to fit.
    void Text(Uint32 type, const char* text) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_TEXTINPUT) std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
        if (type == SDL_TEXTEDITING) std::strncpy(event.edit.text, text, sizeof(event.edit.text) - 1);
        keyboard.Handle(event);
    }

    testsupport::TempDir runtimeDir;
    bool setRuntimeDir = false;
    platform::Engine engine;
    frontend::ArtLibrary art{nullptr, TUSKARA_SOURCE_CONTENT_DIR};
    frontend::ScreenView screens{art, nullptr};
    frontend::PointerInput pointer{screens};
    frontend::KeyboardInput keyboard{nullptr, screens};
    // Points into the engine's object tree and is not owned here; it stays valid as long as the
    // engine keeps the object.
    platform::TextInput* field = nullptr;
    platform::Disposable endings;
    std::vector<std::string> ended;
};

TEST_F(KeyboardInputTest, AKoreanSyllableShowsWhileComposedAndGoesInWhenCommitted) {
    Text(SDL_TEXTINPUT, "Kim ");
    Text(SDL_TEXTEDITING, "ㅁ");
    // Each editing event replaces the composition instead of adding to it: 미 takes the place of ㅁ.
    Text(SDL_TEXTEDITING, "미");
    EXPECT_EQ(screens.composition(), "미");
    EXPECT_EQ(field->text(), "Kim ") << "a syllable in the making is not the field's text yet";
    Key(SDLK_BACKSPACE);  // the input method takes its own jamo back
    Key(SDLK_RETURN);
    EXPECT_EQ(field->text(), "Kim ");
    EXPECT_TRUE(ended.empty()) << "Enter while composing belongs to the input method";
    // Committing puts the finished syllable into the field and clears the composition, so it is
    // not shown twice.
    Text(SDL_TEXTINPUT, "민");
    EXPECT_EQ(field->text(), "Kim 민");
    EXPECT_EQ(screens.composition(), "");
}

TEST_F(KeyboardInputTest, BackspaceTakesWholeCharactersAndEnterEndsTheEdit) {
    // The text is 3 + 3 + 4 = 10 bytes of UTF-8. The first Backspace has to remove four bytes and
    // the second three; taking single bytes would leave broken characters.
    Text(SDL_TEXTINPUT, "민수🐘");
    Key(SDLK_BACKSPACE);
    EXPECT_EQ(field->text(), "민수");
    Key(SDLK_BACKSPACE);
    EXPECT_EQ(field->text(), "민");
    // With no composition open, Enter belongs to the field: it reports the text once through
    // onEndEdit and gives up the focus.
    Key(SDLK_RETURN);
    EXPECT_EQ(ended, std::vector<std::string>{"민"});
    EXPECT_EQ(screens.focusedInput(), nullptr);
    Text(SDL_TEXTINPUT, "x");
    Key(SDLK_BACKSPACE);
    EXPECT_EQ(field->text(), "민") << "with no field focused typing goes nowhere";
}

// A key whose game work throws (a confirmation that meets broken content) ends that key's work: the error is
// logged with the key, and the field takes a click and typing again.
TEST_F(KeyboardInputTest, AKeyWhoseWorkThrowsIsLoggedAndTheFieldGoesOn) {
    testsupport::LoggedErrors errors;
    {
        platform::Disposable broken = field->onSubmit().Subscribe(
            [](const std::string&) { throw std::out_of_range("no name rule 2"); });
        Text(SDL_TEXTINPUT, "민");
        Key(SDLK_RETURN);
    }
    EXPECT_EQ(errors.Lines(), std::vector<std::string>{"The key Return ended with an error: no name rule 2"});
    EXPECT_EQ(ended, std::vector<std::string>{"민"}) << "the edit ended before the confirmation threw";
    Mouse(SDL_MOUSEBUTTONDOWN);
    Mouse(SDL_MOUSEBUTTONUP);
    Text(SDL_TEXTINPUT, "수");
    EXPECT_EQ(field->text(), "민수");
}

TEST_F(KeyboardInputTest, CtrlVPastesTheClipboardWithoutControlCharacters) {
    // SDL's clipboard needs the video subsystem that SetUp started. The line break and the tab are
    // there to be dropped by the paste, since the field holds a single line.
    ASSERT_EQ(SDL_SetClipboardText("Zoo\n동물원\t!"), 0) << SDL_GetError();
    Text(SDL_TEXTINPUT, "A ");
    Key(SDLK_v);  // a plain v is typed text, not a paste
    EXPECT_EQ(field->text(), "A ");
    Key(SDLK_v, KMOD_LCTRL);
    EXPECT_EQ(field->text(), "A Zoo동물원!");
}

}  // namespace
