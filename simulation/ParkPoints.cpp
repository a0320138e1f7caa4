#include "simulation/ParkPoints.h"

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

ParkPoints ParkPoints::Find(platform::Engine& engine) {
    ParkPoints points;
    points.zooPoints = engine.FindGameObjectsWithTag("ZooPoint");
    platform::GameObject* exit = engine.Find("ReturnPoint");
    points.returnPoint = exit != nullptr ? &exit->transform() : nullptr;
    if (points.zooPoints.empty() || points.returnPoint == nullptr)
        platform::Log::Error("The park needs a \"ZooPoint\" and a \"ReturnPoint\" for its visitors to leave by");
    return points;
}
