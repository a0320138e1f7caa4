#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The readable full name of a type ("SceneController", "platform::Scene"), as the compiler spells it.
std::string DemangledName(const std::type_info& type);

template <typename T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

}  // namespace platform
