/*
 * Looks up the main camera once at start, then copies its turn on each update while that camera is
 * alive and active.
 */
#include "ui/Emoji.h"

#include "platform/engine/GameObject.h"
#include "ui/CameraBillboard.h"

void Emoji::Start() {
    mainCamera = platform::Camera::main();
    if (mainCamera != nullptr) _cameraAlive = mainCamera->gameObject().LifeToken();
}

void Emoji::Update() {
    // A plain pointer cannot tell that its object is gone, so the token is checked before
    // mainCamera is followed.
    const auto alive = _cameraAlive.lock();
    if (mainCamera == nullptr || !alive || !*alive) return;
    if (!mainCamera->gameObject().activeInHierarchy()) return;
    CameraBillboard::FaceLikeCamera(transform(), *mainCamera);
}
