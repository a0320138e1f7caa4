/*
 * Creates animal objects named after their model with "(Clone)" appended and looks them up by the
 * same rule, so both directions must go through CloneName.
 */
#include "app/AnimalModels.h"

#include "app/ParkArt.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "simulation/AnimalController.h"

namespace AnimalModels {

std::string CloneName(const std::string& model) { return model + "(Clone)"; }

platform::GameObject& Make(platform::Transform& parent, const std::string& model, int32_t type,
                           platform::Vector3 pos) {
    auto& animal = platform::Engine::Current().CreateGameObject(CloneName(model), &parent);
    animal.transform().SetPosition(pos);
    animal.AddComponent<AnimalController>().type = type;
    ParkArt::AddAnimalPicture(animal, model, kHeight);
    return animal;
}

// Gives null when the parent holds no animal of this model.
platform::Transform* FindFirst(const platform::Transform& parent, const std::string& model) {
    return parent.Find(CloneName(model));
}

}  // namespace AnimalModels
