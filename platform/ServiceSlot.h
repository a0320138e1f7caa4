#pragma once

#include <memory>

namespace platform {

// Holds the one installed implementation of a service interface. The game starts with the local
// implementation; a test or a real service may install another, and installing nothing brings the local one
// back.
template <typename Interface, typename Local>
class ServiceSlot {
public:
    static Interface& Current() { return *Held(); }

    static void Install(std::unique_ptr<Interface> service) {
        Held() = service ? std::move(service) : std::make_unique<Local>();
    }

private:
    static std::unique_ptr<Interface>& Held() {
        static std::unique_ptr<Interface> held = std::make_unique<Local>();
        return held;
    }
};

}  // namespace platform
