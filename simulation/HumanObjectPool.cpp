#include "simulation/HumanObjectPool.h"

#include <stdexcept>

#include "economy/GameDocument.h"
#include "platform/engine/Engine.h"
#include "platform/navigation/NavMeshAgent.h"

HumanObjectPool::HumanObjectPool(platform::Transform* parentTransform, platform::GameObject* templateObject)
    : parentTr(parentTransform), humanTemplate(templateObject) {}

HumanController* HumanObjectPool::CreateInstance() {
    platform::GameObject& copy = platform::Engine::Current().Instantiate(*humanTemplate, parentTr);
    auto* human = copy.GetComponent<HumanController>();
    if (human == nullptr) throw std::logic_error("The visitor template carries no HumanController");
    if (!_points) _points = ParkPoints::Find(platform::Engine::Current());
    human->Init(*_points);
    return human;
}

void HumanObjectPool::OnBeforeRent(HumanController& instance) {
    ObjectPool::OnBeforeRent(instance);
    instance.Respawn();
    Singleton<GameDocument>::Instance().activeHumanList.Add(&instance);
}

void HumanObjectPool::OnBeforeReturn(HumanController& instance) {
    ObjectPool::OnBeforeReturn(instance);
    instance.Complete = nullptr;
    if (instance.nav != nullptr) instance.nav->SetEnabled(false);
    instance.eHumanState = EHumanState::None;
    instance.readybillingRoutine = {};
    instance.minController = nullptr;
    instance.linenumber = 0;
    Singleton<GameDocument>::Instance().activeHumanList.Remove(&instance);
}
