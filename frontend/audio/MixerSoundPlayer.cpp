#include "frontend/audio/MixerSoundPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/Log.h"

namespace frontend {
namespace {

// Enough channels that a burst of coins over a message box's buzz does not run out.
constexpr int EffectChannels = 16;
// About 23 ms at 44.1 kHz: a click is heard at once without the device starving.
constexpr int DeviceBufferFrames = 1024;

}  // namespace

std::unique_ptr<platform::SoundPlayer> MixerSoundPlayer::Create(const std::filesystem::path& content,
                                                                platform::StoredSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        platform::Log::Warning(std::string("no sound: the audio did not start (") + SDL_GetError() + ")");
        return std::make_unique<platform::SilentSoundPlayer>();
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, DeviceBufferFrames) != 0) {
        platform::Log::Warning(std::string("no sound: no sound device could be opened (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<platform::SilentSoundPlayer>();
    }
    Mix_AllocateChannels(EffectChannels);
    return std::unique_ptr<platform::SoundPlayer>(new MixerSoundPlayer(content, settings));
}

MixerSoundPlayer::MixerSoundPlayer(const std::filesystem::path& content, platform::StoredSettings& settings)
    : _settings(settings), _folder(content / "sound") {
    LoadSounds(_folder);
}

MixerSoundPlayer::~MixerSoundPlayer() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : _effects) Mix_FreeChunk(chunk);
    if (_music != nullptr) Mix_FreeMusic(_music);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Every sound is loaded at the start: the files are small, and a sound then starts without reading a disk.
void MixerSoundPlayer::LoadSounds(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const auto& file = entry.path();
        if (file.extension() != ".wav") continue;
        const std::string name = file.stem().string();
        if (name == MusicName) {
            _music = Mix_LoadMUS(file.c_str());
            if (_music == nullptr) ReportUnreadable(name, file);
            continue;
        }
        // The file is closed here rather than by the mixer: SDL_mixer leaks it when the file is no sound.
        SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
        Mix_Chunk* chunk = source != nullptr ? Mix_LoadWAV_RW(source, 0) : nullptr;
        if (source != nullptr) SDL_RWclose(source);
        if (chunk != nullptr) {
            _effects[name] = chunk;
        } else {
            ReportUnreadable(name, file);
        }
    }
}

void MixerSoundPlayer::Play(const std::string& name) {
    if (name == MusicName && _music != nullptr) {
        PlayMusic();
        return;
    }
    if (const auto found = _effects.find(name); found != _effects.end()) {
        PlayEffect(found->second);
        return;
    }
    ReportMissing(name);
}

// Asking for the music while it plays leaves it running, so it never jumps back to its first bar; only its
// volume follows the stored setting.
void MixerSoundPlayer::PlayMusic() {
    Mix_VolumeMusic(BusVolume(MusicBus));
    if (Mix_PlayingMusic() != 0) return;
    if (Mix_PlayMusic(_music, -1) != 0) {
        platform::Log::Warning(std::string("the music did not start (") + Mix_GetError() + ")");
    }
}

// The channel's volume is set before the sound starts on it, so no part of it is heard at an old volume.
void MixerSoundPlayer::PlayEffect(Mix_Chunk* chunk) {
    const int channel = Mix_GroupAvailable(-1);
    // Every channel busy: this sound is dropped rather than cutting one off that has already begun.
    if (channel < 0) return;
    Mix_Volume(channel, BusVolume(EffectsBus));
    if (Mix_PlayChannel(channel, chunk, 0) < 0) {
        platform::Log::Warning(std::string("a sound did not start (") + Mix_GetError() + ")");
    }
}

void MixerSoundPlayer::StopBus(const std::string& bus) {
    // Nothing plays on any other bus, so there is nothing else to stop.
    if (bus == MusicBus) {
        Mix_HaltMusic();
    } else if (bus == EffectsBus) {
        Mix_HaltChannel(-1);
    }
}

void MixerSoundPlayer::ApplyBusVolume(const std::string& bus) {
    if (bus == MusicBus) {
        Mix_VolumeMusic(BusVolume(MusicBus));
    } else if (bus == EffectsBus) {
        Mix_Volume(-1, BusVolume(EffectsBus));  // every channel: effects are all that play on channels
    }
}

int MixerSoundPlayer::BusVolume(const std::string& bus) const {
    float volume = _settings.GetFloat(bus, 1.f);
    // A hand-edited settings file may hold anything; what is not a number counts as never set.
    if (std::isnan(volume)) volume = 1.f;
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

void MixerSoundPlayer::ReportMissing(const std::string& name) {
    if (!_reported.insert(name).second) return;
    platform::Log::Warning("no sound \"" + name + "\": " + (_folder / (name + ".wav")).string() +
                           " was not found; it plays silently");
}

void MixerSoundPlayer::ReportUnreadable(const std::string& name, const std::filesystem::path& file) {
    _reported.insert(name);
    platform::Log::Warning("sound file " + file.string() + " could not be read (" + Mix_GetError() +
                           "); it plays silently");
}

}  // namespace frontend
