/*
 * Helpers for checking a NavMeshPath: one tests sampled points along it against a set of boxes,
 * the other adds up its length. Both treat a path as straight legs between neighbouring corners.
 */
#pragma once

#include <gtest/gtest.h>

#include <span>

#include "platform/navigation/NavBox.h"
#include "platform/navigation/NavMeshAgent.h"

namespace navtest {

// Every corner, and points every quarter unit along every leg, lie outside every box.
inline void ExpectPathAvoids(const platform::NavMeshPath& path, std::span<const platform::NavBox> boxes) {
    // A fatal failure returns from this helper alone; the calling test runs on.
    ASSERT_FALSE(path.corners.empty());
    for (std::size_t i = 0; i < path.corners.size(); ++i) {
        const platform::Vector3 from = path.corners[i];
        // The last corner is paired with itself, so it is still tested, even when it is the path's
        // one corner.
        const platform::Vector3 to = i + 1 < path.corners.size() ? path.corners[i + 1] : from;
        // A leg of 10 units gives 41 steps of about 0.244. The added 1 keeps the division below
        // from being by zero on a zero-length leg.
        const int samples = 1 + static_cast<int>(platform::Vector3::Distance(from, to) * 4.f);
        for (int s = 0; s <= samples; ++s) {
            const platform::Vector3 point =
                platform::Vector3::Lerp(from, to, static_cast<float>(s) / samples);
            for (const platform::NavBox& box : boxes) {
                ASSERT_FALSE(box.ContainsOnGround(point))
                    << "leg " << i << " passes (" << point.x << ", " << point.z << ") inside the box at ("
                    << box.center.x << ", " << box.center.z << ")";
            }
        }
    }
}

inline float PathLength(const platform::NavMeshPath& path) {
    float length = 0.f;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        length += platform::Vector3::Distance(path.corners[i - 1], path.corners[i]);
    }
    return length;
}

}  // namespace navtest
