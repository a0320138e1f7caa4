#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

namespace platform {

class NavigationSurface;

// A walking path over the navigation surface: the corner points from start to end.
struct NavMeshPath {
    std::vector<Vector3> corners;
    bool complete = false;  // reaches the asked-for point (false: ends at the nearest reachable point)
};

// Moves its scene object along paths over the current navigation surface. Switched off (SetEnabled(false)),
// it stands still and keeps no path.
class NavMeshAgent : public Behaviour {
public:
    float speed = 3.5f;            // metres per second of game time
    float stoppingDistance = 0.f;  // arrival counts within this distance of the destination
    float radius = 0.5f;

    // Computes a path from the agent's position to `target`; false when there is none.
    bool CalculatePath(Vector3 target, NavMeshPath& path) const;
    // Follows `path` from now on.
    bool SetPath(const NavMeshPath& path);
    // CalculatePath, then SetPath.
    bool SetDestination(Vector3 target);
    void ResetPath();

    // A path asked for and not yet ready.
    bool pathPending() const;
    bool hasPath() const;
    // Distance still to walk along the path; infinity while no path is known.
    float remainingDistance() const;
    Vector3 destination() const;
    // Puts the agent at `position` (on the surface) without walking there.
    bool Warp(Vector3 position);
    // The direction the agent is walking in, zero when standing (its length is the walking speed).
    Vector3 velocity() const;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;  // switched off: stands still and forgets its path

    // The agents now walking (enabled on active objects), for whoever watches where walkers are: far
    // cheaper than searching the scenes every frame.
    static const std::vector<NavMeshAgent*>& Walking();
    // Where each agent of Walking() stands on the ground, in the same order. Worked out once and shared until
    // an agent moves, starts or stops walking, or the frame ends: every lane's counter looks at the whole
    // crowd each frame, and a walker's place is a walk up its parents through memory spread over the crowd.
    struct GroundPlace {
        NavMeshAgent* agent;
        float x;
        float z;
    };
    static const std::vector<GroundPlace>& WalkingPlaces();
    std::unique_ptr<Behaviour> Clone() const override { return std::make_unique<NavMeshAgent>(*this); }

private:
    float RemainingFrom(Vector3 position) const;

    struct Corner {
        Vector3 point;
        float lengthAfter;  // path length from this corner to the end
    };
    // One array for the whole path keeps a walking agent's frame to few cache lines.
    std::vector<Corner> _corners;
    std::size_t _next = 0;  // the corner being walked to
    Vector3 _velocity;
};

}  // namespace platform
