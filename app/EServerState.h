#pragma once

// What the version check says about this build.
enum class EServerState : int {
    None = 0,
    Current = 1,      // this build may run
    ForceUpdate = 2,  // another version is required
    CheckServer = 3,  // the service is closed for maintenance
};

inline const char* ToString(EServerState state) {
    switch (state) {
        case EServerState::None: return "None";
        case EServerState::Current: return "Current";
        case EServerState::ForceUpdate: return "ForceUpdate";
        case EServerState::CheckServer: return "CheckServer";
    }
    return "None";
}
