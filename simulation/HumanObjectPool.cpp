#include "simulation/HumanObjectPool.h"

#include <cstdint>
#include <stdexcept>

#include "economy/GameDocument.h"
#include "platform/audio/SoundPlayer.h"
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
    auto& inPark = Singleton<GameDocument>::Instance().activeHumanList;
    inPark.Add(&instance);
    platform::SoundPlayer::Current().SetCrowd(static_cast<std::int64_t>(inPark.Count()));
}

void HumanObjectPool::OnBeforeReturn(HumanController& instance) {
    ObjectPool::OnBeforeReturn(instance);
    instance.Complete = nullptr;
    if (instance.nav != nullptr) instance.nav->SetEnabled(false);
    instance.eHumanState = EHumanState::None;
    instance.readybillingRoutine = {};
    instance.minController = nullptr;
    instance.linenumber = 0;
    auto& inPark = Singleton<GameDocument>::Instance().activeHumanList;
    inPark.Remove(&instance);
    platform::SoundPlayer::Current().SetCrowd(static_cast<std::int64_t>(inPark.Count()));
}
