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

    static SoundPlayer& Current();
    static void Install(std::unique_ptr<SoundPlayer> player);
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
