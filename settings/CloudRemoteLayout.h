#pragma once

#include "platform/engine/Engine.h"
#include "settings/cloudremoteUI.h"

// Builds the cloud remote screen "cloudremote" on the reference canvas: the kind (WebDAV or folder), the
// address, the user and password, and the test, connect and close buttons. Both the start and the main scene
// have one.
struct CloudRemoteLayout {
    static cloudremoteUI& Create(platform::Engine& engine, platform::Transform* canvas);
};
