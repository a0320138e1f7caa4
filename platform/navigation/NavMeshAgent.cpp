#include "platform/navigation/NavMeshAgent.h"

#include <cstdint>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameTime.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavigationSurface.h"

namespace platform {

namespace {

// How far from the surface a warp target may lie and still count as on it.
constexpr float kWarpReach = 2.f;

// Counts every change to where the walkers stand (a step, a warp, one starting or stopping), so the shared
// places are known to be stale without comparing them.
uint64_t walkerMoves = 0;

}  // namespace

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) const {
    const NavigationSurface* surface = NavigationSurface::Current();
    if (surface == nullptr) {
        path = NavMeshPath{};
        return false;
    }
    return surface->FindPath(transform().position(), target, path);
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (path.corners.empty()) {
        ResetPath();
        return false;
    }
    _corners.resize(path.corners.size());
    float after = 0.f;
    // Runs from the end so each length builds on the one after it: corners at 0, 3 and 7 metres
    // along a line get 7, 4 and 0.
    for (std::size_t i = path.corners.size(); i-- > 0;) {
        if (i + 1 < path.corners.size()) after += Vector3::Distance(path.corners[i], path.corners[i + 1]);
        _corners[i] = {path.corners[i], after};
    }
    // The first corner is where the search started, which is where the agent stands.
    _next = _corners.size() > 1 ? 1 : 0;
    return true;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    NavMeshPath path;
    if (!CalculatePath(target, path)) {
        // A failed search also drops the path being walked, so the agent stops instead of going on
        // to its old destination.
        ResetPath();
        return false;
    }
    return SetPath(path);
}

void NavMeshAgent::ResetPath() {
    _corners.clear();
    _next = 0;
    _velocity = {};
}

bool NavMeshAgent::pathPending() const {
    return false;
}  // paths are computed when asked for

bool NavMeshAgent::hasPath() const {
    return !_corners.empty();
}

float NavMeshAgent::remainingDistance() const {
    if (_corners.empty()) return std::numeric_limits<float>::infinity();
    return RemainingFrom(transform().position());
}

float NavMeshAgent::RemainingFrom(Vector3 position) const {
    // Needs a path. An agent 2 metres before a corner with 4 metres after it has 6 left.
    return Vector3::Distance(position, _corners[_next].point) + _corners[_next].lengthAfter;
}

Vector3 NavMeshAgent::destination() const {
    return _corners.empty() ? transform().position() : _corners.back().point;
}

bool NavMeshAgent::Warp(Vector3 position) {
    const NavigationSurface* surface = NavigationSurface::Current();
    Vector3 onSurface;
    if (surface == nullptr || !surface->SamplePosition(position, kWarpReach, onSurface)) return false;
    ResetPath();
    transform().SetPosition(onSurface);
    ++walkerMoves;
    return true;
}

Vector3 NavMeshAgent::velocity() const {
    return _velocity;
}

// Straight lines from corner to corner at `speed`; the agent stops once it is within the stopping distance.
void NavMeshAgent::Update() {
    _velocity = {};
    if (_corners.empty()) return;
    Vector3 position = transform().position();
    float budget = speed * Time::deltaTime();
    if (budget <= 0.f || RemainingFrom(position) <= stoppingDistance) return;
    while (budget > 0.f) {
        const Vector3 corner = _corners[_next].point;
        const Vector3 toCorner = corner - position;
        const float gap = toCorner.Magnitude();
        if (gap > budget) {
            const Vector3 direction = toCorner * (1.f / gap);
            position = position + direction * budget;
            _velocity = direction * speed;
            break;
        }
        position = corner;
        budget -= gap;
        if (gap > 0.f) _velocity = toCorner * (speed / gap);
        if (_next + 1 == _corners.size()) break;
        ++_next;
    }
    transform().SetPosition(position);
    ++walkerMoves;
    if (RemainingFrom(position) <= stoppingDistance) _velocity = {};
}

namespace {

// The pointers own nothing. Enabling or disabling an agent changes this vector, so a loop over it
// must do neither.
std::vector<NavMeshAgent*>& WalkingAgents() {
    static std::vector<NavMeshAgent*> walking;
    return walking;
}

}  // namespace

const std::vector<NavMeshAgent*>& NavMeshAgent::Walking() { return WalkingAgents(); }

const std::vector<NavMeshAgent::GroundPlace>& NavMeshAgent::WalkingPlaces() {
    struct Taken {
        Engine* engine = nullptr;
        int64_t frame = -1;
        uint64_t moves = 0;
        std::vector<GroundPlace> places;
    };
    static Taken taken;
    Engine* engine = Engine::HasCurrent() ? &Engine::Current() : nullptr;
    const int64_t frame = engine != nullptr ? engine->time().frameCount : -1;
    if (taken.engine == engine && taken.frame == frame && taken.moves == walkerMoves && engine != nullptr)
        return taken.places;
    taken = {engine, frame, walkerMoves, std::move(taken.places)};
    taken.places.clear();
    for (NavMeshAgent* agent : WalkingAgents()) {
        const Vector3 at = agent->transform().position();
        taken.places.push_back({agent, at.x, at.z});
    }
    return taken.places;
}

void NavMeshAgent::OnEnable() {
    WalkingAgents().push_back(this);
    ++walkerMoves;
}

void NavMeshAgent::OnDisable() {
    ResetPath();
    std::erase(WalkingAgents(), this);
    ++walkerMoves;
}

}  // namespace platform
