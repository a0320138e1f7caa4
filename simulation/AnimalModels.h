#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Vector3.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// The animal models standing in the enclosures. Every model is made the same way, at start and when the
// enclosure screen adds one, and carries the name "<model>(Clone)" it is found by.
namespace AnimalModels {

inline constexpr float kHeight = 18.f;

std::string CloneName(const std::string& model);
// A model of the animal bundle's `model` at `pos` under `parent`, unrotated, walking as animal item `type`.
platform::GameObject& Make(platform::Transform& parent, const std::string& model, int32_t type,
                           platform::Vector3 pos);
// The first model of that name under `parent`, or none.
platform::Transform* FindFirst(const platform::Transform& parent, const std::string& model);

}  // namespace AnimalModels
