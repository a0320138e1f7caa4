#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/reactive/Disposable.h"
#include "platform/widgets/CutOutMask.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/RectArea.h"
#include "platform/widgets/Text.h"
#include "ui/TutorialObject.h"
#include "ui/TutorialScreen.h"

// The guided first moves, screen "tutorial": a cover darkens the whole view but the element the player must
// touch (a widget of a screen, or a park object under a highlight frame), the message panel "tutorialmsg"
// says what to do, and each step waits for the game to report it by name. While it runs the camera stays
// put. The back key offers to skip the rest, so a step that can no longer be done never locks the player in.
class TutorialUI : public TutorialScreen {
public:
    static constexpr const char* kName = "tutorial";
    static constexpr const char* kMessageName = "tutorialmsg";
    // The highlight frame over a park object, on the canvas.
    static constexpr float kTargetSize = 180.f;

    platform::RectArea* rectTr = nullptr;
    platform::Picture* target = nullptr;       // the child "target"
    platform::CutOutMask* unMask = nullptr;    // the child "unmask"
    platform::Text* skipHint = nullptr;        // how to skip, in the chosen language
    std::vector<TutorialObject> tutorialList;  // set when the scene is built
    std::string nowstep;
    std::string inputTxt;
    // How the tutorial brings a park object to the middle of the view; the main scene gives it the park
    // camera's own scroll, which keeps the view within the park. Without it the camera is moved straight.
    std::function<void(const platform::Vector3&)> moveCamera;

    void Init() override;
    void BeforeShow() override;
    void StartTutorial() override;
    void Next(const std::string& name) override;
    void EndTutorial();
    void OnDestroy() override;

    // Fits the cover (and the frame) to the step's element as it is now shown.
    void Uncover(const TutorialObject& step);

private:
    platform::Routine CoTutorial();
    bool OnBackKey();
    // The hole made for the step's target, none when its screen or object is not shown.
    std::optional<platform::Rect> UncoverTarget(const TutorialObject& step);
    std::optional<platform::Rect> UncoverScreenPlace(const TutorialObject::ScreenPlace& place);
    std::optional<platform::Rect> UncoverParkObject(const std::string& name);
    void BringIntoView(const std::string& name);

    platform::RoutineHandle _routine;
    platform::Disposable _backKey;
};
