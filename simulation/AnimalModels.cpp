/*
 * Creates animal objects with a controller and a standing sprite, and finds them again by the name
 * they were given.
 */
#include "simulation/AnimalModels.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "simulation/AnimalController.h"

namespace AnimalModels {

namespace {

// The animal pictures are the first art bundle the start-up loads.
constexpr int kAnimalBundle = 0;

}  // namespace

// Make and FindFirst both build the name here; if they differed, the search would miss existing
// animals.
std::string CloneName(const std::string& model) { return model + "(Clone)"; }

platform::GameObject& Make(platform::Transform& parent, const std::string& model, int32_t type,
                           platform::Vector3 pos) {
    auto& animal = platform::Engine::Current().CreateGameObject(CloneName(model), &parent);
    animal.transform().SetPosition(pos);
    // AnimalController::Start picks the enclosure by this type, so it must be set before Start
    // runs.
    animal.AddComponent<AnimalController>().type = type;
    auto& picture = animal.AddComponent<platform::SpriteRenderer>();
    picture.shape = platform::SpriteRenderer::Shape::Standing;
    picture.sprite = {model, kAnimalBundle};
    picture.size = {kHeight, kHeight, kHeight};
    return animal;
}

platform::Transform* FindFirst(const platform::Transform& parent, const std::string& model) {
    return parent.Find(CloneName(model));
}

}  // namespace AnimalModels
