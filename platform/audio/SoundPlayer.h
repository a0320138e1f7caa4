#pragma once

#include <memory>
#include <string>

namespace platform {

// Plays the game's named sounds. Headless runs use the silent player; the window installs one that plays
// through the sound device.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(const std::string& name) = 0;
    virtual void StopBus(const std::string& bus) = 0;

    // The stored volume of `bus` ("background", "fx"), 0 to 1, or `fallback` when none is stored yet.
    float GetBusVolume(const std::string& bus, float fallback = 1.f) const;
    // Stores the volume (kept across starts) and applies it at once to what is playing on the bus.
    void SetBusVolume(const std::string& bus, float volume);

    static SoundPlayer& Current();
    static void Install(std::unique_ptr<SoundPlayer> player);

protected:
    // A player that sounds changes the bus's volume now; the silent one has nothing to change.
    virtual void ApplyBusVolume(const std::string&) {}
};

// Remembers what it was asked to play, so a headless run or a test can tell.
class SilentSoundPlayer : public SoundPlayer {
public:
    void Play(const std::string& name) override { lastPlayed = name; }
    void StopBus(const std::string& bus) override { lastStopped = bus; }
    std::string lastPlayed;
    std::string lastStopped;
};

}  // namespace platform
