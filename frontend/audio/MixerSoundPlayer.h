#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <SDL_mixer.h>

#include "platform/audio/MusicStream.h"
#include "platform/audio/SoundNames.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/storage/StoredSettings.h"

namespace frontend {

// Plays the game's sounds through the sound device with SDL_mixer. Each sound is the file
// "<content>/sound/<name>.wav", all loaded at the start.
//
// "Background" asks for the park's background. Its music plays on the "background" bus: the pieces of
// SoundNames::MusicPieces one after another as their rotation picks them, streamed by a music hook so one
// piece runs into the next without a gap. Its ambience plays on the "fx" bus: two loops on channels of their
// own, the crowd's murmur at the level the visitor count gives (SetCrowd) and the birds. Every other sound
// plays once on the "fx" bus, several at a time.
//
// The volume of each bus is the stored setting of the bus's name ("background", "fx"; 0 to 1, full when none
// is stored, as the options screen shows it), or silence while the bus is muted ("background_mute"). It is
// read as each sound starts, and a volume or mute the player changes through SetBusVolume or SetBusMuted is
// applied at once to the music and to every effect still playing.
//
// SDL_mixer's device is one per process: keep at most one player open, and drop it (Install(nullptr)) before
// SDL itself is shut down.
class MixerSoundPlayer : public platform::SoundPlayer {
public:
    static constexpr const char* MusicName = platform::SoundNames::Music;
    static constexpr const char* MusicBus = "background";
    static constexpr const char* EffectsBus = "fx";
    // The ambience's two channels; the effects have the channels after them.
    static constexpr int CrowdChannel = 0;
    static constexpr int BirdsChannel = 1;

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
    void SetCrowd(std::int64_t visitors) override;

    bool MusicPlaying() const { return _musicPlaying; }
    // The music's volume now, 0 to MIX_MAX_VOLUME.
    int MusicVolume() const { return _musicVolume.load(); }
    // The piece of SoundNames::MusicPieces playing, when the music plays.
    std::optional<std::size_t> MusicPiece() const;

protected:
    void ApplyBusVolume(const std::string& bus) override;

private:
    MixerSoundPlayer(const std::filesystem::path& content, platform::StoredSettings& settings);

    void LoadSounds(const std::filesystem::path& folder);
    void LoadMusic();
    void PlayBackground();
    void PlayMusic();
    void StopMusic();
    void PlayAmbience();
    void PlayAmbienceLoop(int channel, const char* name);
    void ApplyAmbienceVolume();
    void PlayEffect(Mix_Chunk* chunk);
    // The mixer's volume (0 to 128) for a bus, from the stored setting as it stands now.
    int BusVolume(const std::string& bus) const;
    Mix_Chunk* Find(const std::string& name) const;
    void ReportMissing(const std::string& name);
    void ReportUnreadable(const std::string& name, const std::filesystem::path& file);
    // SDL_mixer's music hook, on the sound device's thread.
    static void StreamMusic(void* player, Uint8* stream, int bytes);

    platform::StoredSettings& _settings;
    std::filesystem::path _folder;
    std::map<std::string, Mix_Chunk*> _sounds;
    std::unique_ptr<platform::MusicStream> _music;
    bool _musicPlaying = false;
    std::atomic<int> _musicVolume{MIX_MAX_VOLUME};
    std::atomic<std::size_t> _musicPiece{0};  // written by the device's thread
    std::int64_t _crowd = 0;
    std::set<std::string> _reported;
};

}  // namespace frontend
