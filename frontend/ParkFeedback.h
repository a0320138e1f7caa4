#pragma once

#include <optional>
#include <vector>

#include "frontend/CoinPopups.h"
#include "frontend/ParkChanges.h"
#include "platform/engine/Vector3.h"

namespace platform {
class Camera;
class Engine;
class SpriteRenderer;
}  // namespace platform

struct ImDrawList;

namespace frontend {

class ArtLibrary;

// What the park shows of the player's gains: a coin and "+N" rising from a lane for each ticket paid, a burst
// where a level rose (an animal, a lane, the bus), and over each owned field shop a bar of its takings
// filling toward the most it holds. Drawn over the park, under the screens.
class ParkFeedback {
public:
    static constexpr double kBurstSeconds = 0.9;
    static constexpr std::size_t kMostBursts = 8;

    // Reads the lanes' takings and the player's levels, then draws the coins, bursts and takings bars.
    void Draw(const platform::Engine& engine, const platform::Camera& camera,
              const std::vector<const platform::SpriteRenderer*>& pictures, ArtLibrary& art, ImDrawList& overlay);

private:
    struct Burst {
        platform::Vector3 at;
        double start;
    };
    struct LaneTakings {
        const void* lane;
        int64_t tickets;
        double gold;
    };
    void ReadTickets(const platform::Engine& engine, double time);
    void ReadRises(const platform::Engine& engine, double time);
    std::optional<platform::Vector3> PlaceOf(const platform::Engine& engine, const ParkRise& rise) const;
    void DrawCoins(const platform::Camera& camera, ArtLibrary& art, ImDrawList& overlay, double time) const;
    void DrawBursts(const platform::Camera& camera, ArtLibrary& art, ImDrawList& overlay, double time) const;
    void DrawShopBars(const platform::Camera& camera, const std::vector<const platform::SpriteRenderer*>& pictures,
                      ImDrawList& overlay) const;

    CoinPopups _coins;
    std::vector<LaneTakings> _takings;  // as last read
    std::vector<Burst> _bursts;
    std::optional<ParkLevels> _levels;
};

}  // namespace frontend
