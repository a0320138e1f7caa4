#include "platform/engine/GuardedWork.h"

#include "platform/Log.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeName.h"

namespace platform {

void LogEndedWork(const std::string& doing, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(doing + " ended with an error: " + e.what());
    } catch (...) {
        Log::Error(doing + " ended with an unknown error");
    }
}

std::string HookWork(const Behaviour& behaviour, std::string_view hook) {
    return std::string(hook) + " of " + DemangledName(typeid(behaviour)) + " on '" + behaviour.gameObject().name + "'";
}

}  // namespace platform
