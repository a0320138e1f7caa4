#include "frontend/ParkFeedback.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "app/ParkArt.h"
#include "app/TouchCamera.h"
#include "economy/ExtensionMethods.h"
#include "economy/GameDocument.h"
#include "economy/TimeZoneUtility.h"
#include "frontend/ArtLibrary.h"
#include "frontend/ShopTakings.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameTime.h"
#include "platform/engine/SpriteRenderer.h"
#include "player/DataManager.h"
#include "simulation/BillingPointController.h"
#include "simulation/RespawnController.h"
#include "simulation/ZooPlaneController.h"
#include "tables/ItemTable.h"

namespace frontend {
namespace {

using platform::Vector3;

// The park's own coin and sparkle, of the item bundle.
const platform::Sprite kCoin{ParkArt::kCoin, 1};
const platform::Sprite kSparkle{ParkArt::kSparkle, 1};

constexpr float kCoinAbove = 20.f;    // world units over the lane, clear of its billing ring
constexpr float kCoinSize = 9.f;      // world units
constexpr float kSmallestCoin = 20.f;  // pixels, so a coin reads at every zoom
constexpr float kSmallestText = 17.f;
constexpr float kBurstAbove = 10.f;
constexpr float kBurstReach = 26.f;   // world units the sparkles fly out
constexpr float kBurstSize = 9.f;
constexpr int kBurstSparkles = 10;
constexpr float kBarAbove = 60.f;     // over the kiosk, 28 units tall: from above a height shows at half its length
constexpr float kBarWidth = 24.f;
constexpr float kBarHeight = 3.f;

ImVec2 OnWindow(const platform::Camera& camera, Vector3 world) {
    const Vector3 at = camera.WorldToScreenPoint(world);
    return {at.x, camera.pixelHeight - at.y};
}

ImU32 Faded(ImU32 colour, float alpha) {
    const auto a = static_cast<ImU32>(std::clamp(alpha, 0.f, 1.f) * static_cast<float>(colour >> IM_COL32_A_SHIFT));
    return (colour & ~IM_COL32_A_MASK) | (a << IM_COL32_A_SHIFT);
}

void AddPicture(ImDrawList& overlay, const ArtLibrary::Picture& image, ImVec2 centre, float size, float alpha) {
    if (image.texture == nullptr) return;
    const float half = size / 2.f;
    overlay.AddImage(image.texture, {centre.x - half, centre.y - half}, {centre.x + half, centre.y + half},
                     {image.u0, image.v0}, {image.u1, image.v1}, Faded(IM_COL32_WHITE, alpha));
}

}  // namespace

void ParkFeedback::Draw(const platform::Engine& engine, const platform::Camera& camera,
                        const std::vector<const platform::SpriteRenderer*>& pictures, ArtLibrary& art,
                        ImDrawList& overlay) {
    const double time = platform::Time::time();
    ReadTickets(engine, time);
    ReadRises(engine, time);
    _coins.Expire(time);
    std::erase_if(_bursts, [time](const Burst& b) { return time - b.start >= kBurstSeconds || time < b.start; });
    DrawShopBars(camera, pictures, overlay);
    DrawBursts(camera, art, overlay, time);
    DrawCoins(camera, art, overlay, time);
}

// A lane seen for the first time only has its takings noted: what it took before is no news.
void ParkFeedback::ReadTickets(const platform::Engine& engine, double time) {
    std::vector<LaneTakings> now;
    for (const BillingPointController* lane : engine.FindObjectsOfType<BillingPointController>()) {
        now.push_back({lane, lane->ticketsPaid, lane->goldTaken});
        const auto seen = std::find_if(_takings.begin(), _takings.end(), [lane](const auto& t) { return t.lane == lane; });
        if (seen == _takings.end() || lane->ticketsPaid <= seen->tickets) continue;
        _coins.Paid(lane->idx, lane->transform().position(), static_cast<int>(lane->ticketsPaid - seen->tickets),
                    lane->goldTaken - seen->gold, time);
    }
    _takings = std::move(now);
}

void ParkFeedback::ReadRises(const platform::Engine& engine, double time) {
    ParkLevels levels = ParkLevels::Of(Singleton<DataManager>::Instance().USER);
    if (_levels) {
        for (const ParkRise& rise : RisesBetween(*_levels, levels)) {
            const auto at = PlaceOf(engine, rise);
            if (!at) continue;
            if (_bursts.size() >= kMostBursts) _bursts.erase(_bursts.begin());
            _bursts.push_back({*at, time});
        }
    }
    _levels = std::move(levels);
}

std::optional<Vector3> ParkFeedback::PlaceOf(const platform::Engine& engine, const ParkRise& rise) const {
    switch (rise.kind) {
        case ParkRise::Kind::Lane:
            for (const BillingPointController* lane : engine.FindObjectsOfType<BillingPointController>())
                if (lane->idx == rise.key) return lane->transform().position();
            return std::nullopt;
        case ParkRise::Kind::Animal:
            if (ZooPlaneController* const* enclosure = Singleton<GameDocument>::Instance().zooList.find(rise.key))
                return (*enclosure)->transform().position();
            return std::nullopt;
        case ParkRise::Kind::Bus:
            for (const RespawnController* respawn : engine.FindObjectsOfType<RespawnController>())
                return respawn->transform().position();
            return std::nullopt;
    }
    return std::nullopt;
}

void ParkFeedback::DrawCoins(const platform::Camera& camera, ArtLibrary& art, ImDrawList& overlay, double time) const {
    const float unit = camera.PixelsPerUnit();
    const float size = std::max(kSmallestCoin, kCoinSize * unit);
    const ArtLibrary::Picture& coin = art.Find(kCoin, PictureSize{size, 1.f});
    const float textSize = std::clamp(6.f * unit, kSmallestText, 32.f);
    for (const CoinPopups::Coin& c : _coins.coins()) {
        const CoinPopups::Look look = CoinPopups::LookAt(c, time);
        const ImVec2 centre = OnWindow(camera, c.from + Vector3{0.f, kCoinAbove + look.rise, 0.f});
        AddPicture(overlay, coin, centre, size, look.alpha);
        const std::string text = "+" + ExtensionMethods::ToCurrencyString(c.gold);
        const ImVec2 at{centre.x + size * 0.6f, centre.y - textSize / 2.f};
        overlay.AddText(nullptr, textSize, {at.x + 1.f, at.y + 1.f}, Faded(IM_COL32(60, 40, 0, 255), look.alpha),
                        text.c_str());
        overlay.AddText(nullptr, textSize, at, Faded(IM_COL32(255, 226, 90, 255), look.alpha), text.c_str());
    }
}

// Sparkles fly out in a ring from where the level rose, shrinking and fading.
void ParkFeedback::DrawBursts(const platform::Camera& camera, ArtLibrary& art, ImDrawList& overlay,
                              double time) const {
    const float unit = camera.PixelsPerUnit();
    // Drawn at its largest size, where it sets off, and shrunk from there.
    const ArtLibrary::Picture& sparkle = art.Find(kSparkle, PictureSize{kBurstSize * unit, 1.f});
    for (const Burst& burst : _bursts) {
        const auto share = static_cast<float>((time - burst.start) / kBurstSeconds);
        const ImVec2 centre = OnWindow(camera, burst.at + Vector3{0.f, kBurstAbove, 0.f});
        const float reach = kBurstReach * unit * (1.f - (1.f - share) * (1.f - share));
        const float size = kBurstSize * unit * (1.f - share * 0.6f);
        for (int i = 0; i < kBurstSparkles; ++i) {
            const float angle = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / kBurstSparkles + share;
            AddPicture(overlay, sparkle, {centre.x + std::cos(angle) * reach, centre.y + std::sin(angle) * reach * 0.6f},
                       size, 1.f - share);
        }
    }
}

// A shop's ground shape stands on the shop's object, which carries the shop's name and its tapping layer.
void ParkFeedback::DrawShopBars(const platform::Camera& camera,
                                const std::vector<const platform::SpriteRenderer*>& pictures,
                                ImDrawList& overlay) const {
    const User& user = Singleton<DataManager>::Instance().USER;
    const int64_t now = TimeZoneUtility::GetNowMilliTime();
    const float unit = camera.PixelsPerUnit();
    for (const platform::SpriteRenderer* picture : pictures) {
        if (picture->shape != platform::SpriteRenderer::Shape::Ground) continue;
        const platform::GameObject& shop = picture->gameObject();
        if (shop.layer != TouchCamera::kFieldShopLayer || !shop.activeInHierarchy()) continue;
        const auto owned = std::find_if(user.useritems.begin(), user.useritems.end(), [&shop](const auto& entry) {
            return entry.second != nullptr && entry.second->type == EItemType::FieldShop &&
                   entry.second->name == shop.name;
        });
        if (owned == user.useritems.end()) continue;
        const float share = TakingsShare(owned->second->fieldshopgettime, now);
        const ImVec2 centre = OnWindow(camera, shop.transform().position() + Vector3{0.f, kBarAbove, 0.f});
        const float half = kBarWidth * unit / 2.f;
        const float tall = std::max(3.f, kBarHeight * unit);
        const ImVec2 from{centre.x - half, centre.y - tall / 2.f};
        const ImVec2 to{centre.x + half, centre.y + tall / 2.f};
        overlay.AddRectFilled(from, to, IM_COL32(20, 30, 40, 170), tall / 2.f);
        if (share > 0.f)
            overlay.AddRectFilled(from, {from.x + (to.x - from.x) * share, to.y},
                                  share >= 1.f ? IM_COL32(120, 220, 100, 255) : IM_COL32(250, 210, 80, 255),
                                  tall / 2.f);
    }
}

}  // namespace frontend
