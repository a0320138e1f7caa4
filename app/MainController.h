#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/navigation/NavigationSurface.h"
#include "platform/reactive/Disposable.h"
#include "holders/SceneSingleton.h"

class BillingPointController;

// The main scene's controller: sets the park up once the scene has loaded (screens, the visitor pool and the
// bus, the lanes, the enclosures and the owned animals, the first screens) and counts the play time.
class MainController : public SceneSingleton<MainController> {
public:
    platform::Transform* humanParent = nullptr;
    platform::GameObject* humanObject = nullptr;  // the visitor template
    std::vector<BillingPointController*> billingpoints;
    platform::Transform* animalParent = nullptr;
    // The park's walkable ground; current while the scene lives.
    std::unique_ptr<platform::NavigationSurface> surface;
    // Why the park could not be built from its layout, if it could not.
    std::optional<std::string> layoutError;

    void Start() override;
    void OnDestroy() override;

private:
    void FillPool();
    void RegisterLanes();
    void RegisterEnclosures();
    void PlaceAnimals();
    void OpenFirstScreens();
    void TellSaveProblems();
    platform::Routine CoFillPool();
    platform::Routine ConnectTimer();

    platform::Disposable _syncFailures;  // ends with the scene
};
