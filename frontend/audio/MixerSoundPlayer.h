#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <SDL_mixer.h>

#include "platform/audio/SoundNames.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/storage/StoredSettings.h"

namespace frontend {

// Plays the game's sounds through the sound device with SDL_mixer. Each sound is the file
// "<content>/sound/<name>.wav". "Background" is the park's music: it loops on the "background" bus, one
// music at a time. Every other sound plays once on the "fx" bus, several at a time.
//
// The volume of each bus is the stored setting of the bus's name ("background", "fx"; 0 to 1, full when none
// is stored, as the options screen shows it). It is read as each sound starts, and a volume the player changes
// through SetBusVolume is applied at once to the music and to every effect still playing.
//
// SDL_mixer's device is one per process: keep at most one player open, and drop it (Install(nullptr)) before
// SDL itself is shut down.
class MixerSoundPlayer : public platform::SoundPlayer {
public:
    static constexpr const char* MusicName = platform::SoundNames::Music;
    static constexpr const char* MusicBus = "background";
    static constexpr const char* EffectsBus = "fx";

    // The mixer player when the sound device opens, otherwise the silent player, after one log line saying
    // why: a machine without sound still plays the game.
    static std::unique_ptr<platform::SoundPlayer> Create(const std::filesystem::path& content,
                                                         platform::StoredSettings& settings);

    ~MixerSoundPlayer() override;
    MixerSoundPlayer(const MixerSoundPlayer&) = delete;
    MixerSoundPlayer& operator=(const MixerSoundPlayer&) = delete;

    // A name without a sound file is logged the first time and otherwise ignored.
    void Play(const std::string& name) override;
    void StopBus(const std::string& bus) override;

protected:
    void ApplyBusVolume(const std::string& bus) override;

private:
    MixerSoundPlayer(const std::filesystem::path& content, platform::StoredSettings& settings);

    void LoadSounds(const std::filesystem::path& folder);
    void PlayMusic();
    void PlayEffect(Mix_Chunk* chunk);
    // The mixer's volume (0 to 128) for a bus, from the stored setting as it stands now.
    int BusVolume(const std::string& bus) const;
    void ReportMissing(const std::string& name);
    void ReportUnreadable(const std::string& name, const std::filesystem::path& file);

    platform::StoredSettings& _settings;
    std::filesystem::path _folder;
    Mix_Music* _music = nullptr;
    std::map<std::string, Mix_Chunk*> _effects;
    std::set<std::string> _reported;
};

}  // namespace frontend
