#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/CoinThrottle.h"

namespace platform {

// Plays the game's named sounds. Headless runs use the silent player; the window installs one that plays
// through the sound device.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(const std::string& name) = 0;
    virtual void StopBus(const std::string& bus) = 0;
    // How many visitors the park holds now, for the ambience's murmur.
    virtual void SetCrowd(std::int64_t visitors) = 0;

    // A ticket paid at `now` (game seconds): the soft coin, as often as the throttle lets it ring.
    void PlayTicketCoin(double now);

    // The stored volume of `bus` ("background", "fx"), 0 to 1, or `fallback` when none is stored yet.
    float GetBusVolume(const std::string& bus, float fallback = 1.f) const;
    // Stores the volume (kept across starts) and applies it at once to what is playing on the bus.
    void SetBusVolume(const std::string& bus, float volume);
    // A muted bus is silent whatever its volume; the volume stays stored, so unmuting brings it back.
    bool IsBusMuted(const std::string& bus) const;
    void SetBusMuted(const std::string& bus, bool muted);
    // The setting that keeps whether `bus` is muted ("background_mute", 1 when muted).
    static std::string MuteKey(const std::string& bus) { return bus + "_mute"; }

    static SoundPlayer& Current();
    static void Install(std::unique_ptr<SoundPlayer> player);

protected:
    // A player that sounds changes the bus's volume now; the silent one has nothing to change.
    virtual void ApplyBusVolume(const std::string&) {}

private:
    CoinThrottle _coins;
};

// Remembers what it was asked to play, so a headless run or a test can tell.
class SilentSoundPlayer : public SoundPlayer {
public:
    void Play(const std::string& name) override { lastPlayed = name; }
    void StopBus(const std::string& bus) override { lastStopped = bus; }
    void SetCrowd(std::int64_t visitors) override { crowd = visitors; }
    std::string lastPlayed;
    std::string lastStopped;
    std::int64_t crowd = 0;
};

}  // namespace platform
