/*
 * Polls the lane object's layer and switches its cashier only on change.
 */
#include "app/LaneLook.h"

#include "platform/engine/GameObject.h"

void LaneLook::Update() {
    if (cashier == nullptr) return;
    const bool open = gameObject().layer == kOpenLaneLayer;
    if (cashier->activeSelf() != open) cashier->SetActive(open);
}
