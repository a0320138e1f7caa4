#include "frontend/audio/MixerSoundPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <span>
#include <system_error>
#include <vector>

#include "frontend/audio/QuietErrorOutput.h"
#include "platform/Log.h"
#include "platform/audio/AmbienceMix.h"

namespace frontend {
namespace {

// Enough channels that a burst of coins over a message box's buzz does not run out.
constexpr int EffectChannels = 16;
// The ambience's loops have the first channels, kept from the effects; the effects are grouped after them.
constexpr int AmbienceChannels = 2;
constexpr int EffectsGroup = 1;
// About 23 ms at 44.1 kHz: a click is heard at once without the device starving.
constexpr int DeviceBufferFrames = 1024;

// Opens the device with the sound library's own complaints kept quiet: what went wrong is in SDL's error.
std::optional<std::string> OpenDevice() {
    const QuietErrorOutput quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("the audio did not start (") + SDL_GetError() + ")";
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, DeviceBufferFrames) != 0) {
        std::string problem = std::string("no sound device could be opened (") + Mix_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return problem;
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<platform::SoundPlayer> MixerSoundPlayer::Create(const std::filesystem::path& content,
                                                                platform::StoredSettings& settings) {
    if (const auto problem = OpenDevice()) {
        platform::Log::Warning("no sound: " + *problem);
        return std::make_unique<platform::SilentSoundPlayer>();
    }
    Mix_AllocateChannels(AmbienceChannels + EffectChannels);
    Mix_ReserveChannels(AmbienceChannels);
    Mix_GroupChannels(AmbienceChannels, AmbienceChannels + EffectChannels - 1, EffectsGroup);
    return std::unique_ptr<platform::SoundPlayer>(new MixerSoundPlayer(content, settings));
}

MixerSoundPlayer::MixerSoundPlayer(const std::filesystem::path& content, platform::StoredSettings& settings)
    : _settings(settings), _folder(content / "sound") {
    LoadSounds(_folder);
    LoadMusic();
}

MixerSoundPlayer::~MixerSoundPlayer() {
    StopMusic();
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : _sounds) Mix_FreeChunk(chunk);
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
        // The file is closed here rather than by the mixer: SDL_mixer leaks it when the file is no sound.
        SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
        Mix_Chunk* chunk = source != nullptr ? Mix_LoadWAV_RW(source, 0) : nullptr;
        if (source != nullptr) SDL_RWclose(source);
        if (chunk != nullptr) {
            _sounds[name] = chunk;
        } else {
            ReportUnreadable(name, file);
        }
    }
}

// The pieces are loaded like any sound, so they are already in the device's format; the stream copies their
// samples as they are, which needs the 16-bit samples the device was opened with.
void MixerSoundPlayer::LoadMusic() {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    std::vector<platform::MusicStream::Piece> pieces;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0 && format == AUDIO_S16SYS) {
        for (const char* name : platform::SoundNames::MusicPieces) {
            const Mix_Chunk* chunk = Find(name);
            if (chunk == nullptr) {
                pieces.emplace_back();
                continue;
            }
            pieces.emplace_back(reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / sizeof(std::int16_t));
        }
    } else {
        platform::Log::Warning("no music: the sound device does not take 16-bit samples");
        _reported.insert(MusicName);
    }
    _music = std::make_unique<platform::MusicStream>(std::move(pieces), std::random_device{}());
}

void MixerSoundPlayer::Play(const std::string& name) {
    if (name == MusicName) {
        PlayBackground();
        return;
    }
    if (Mix_Chunk* chunk = Find(name)) {
        PlayEffect(chunk);
        return;
    }
    ReportMissing(name);
}

void MixerSoundPlayer::PlayBackground() {
    PlayMusic();
    PlayAmbience();
}

// Asking for the music while it plays leaves it running, so it never jumps back to its first bar; only its
// volume follows the stored setting. Started again after a stop, it goes on with the rotation's next piece.
void MixerSoundPlayer::PlayMusic() {
    _musicVolume = BusVolume(MusicBus);
    if (_musicPlaying) return;
    if (_music->empty()) {
        ReportMissing(MusicName);
        return;
    }
    _musicPiece = _music->piece();
    Mix_HookMusic(StreamMusic, this);
    _musicPlaying = true;
}

void MixerSoundPlayer::StopMusic() {
    if (!_musicPlaying) return;
    // Once the hook is taken away the device's thread no longer reads the stream, so it may move on.
    Mix_HookMusic(nullptr, nullptr);
    _musicPlaying = false;
    _music->NextPiece();
}

void MixerSoundPlayer::StreamMusic(void* player, Uint8* stream, int bytes) {
    auto& self = *static_cast<MixerSoundPlayer*>(player);
    const std::span samples(reinterpret_cast<std::int16_t*>(stream),
                            static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    self._music->Fill(samples, self._musicVolume.load());
    self._musicPiece = self._music->piece();
}

std::optional<std::size_t> MixerSoundPlayer::MusicPiece() const {
    if (!_musicPlaying) return std::nullopt;
    return _musicPiece.load();
}

void MixerSoundPlayer::PlayAmbience() {
    PlayAmbienceLoop(CrowdChannel, platform::SoundNames::Crowd);
    PlayAmbienceLoop(BirdsChannel, platform::SoundNames::Birds);
}

// A loop already running keeps running, so asking for the background again does not restart it.
void MixerSoundPlayer::PlayAmbienceLoop(int channel, const char* name) {
    if (Mix_Playing(channel) != 0) return;
    Mix_Chunk* chunk = Find(name);
    if (chunk == nullptr) {
        ReportMissing(name);
        return;
    }
    ApplyAmbienceVolume();
    if (Mix_PlayChannel(channel, chunk, -1) < 0) {
        platform::Log::Warning(std::string("the ambience did not start (") + Mix_GetError() + ")");
    }
}

void MixerSoundPlayer::SetCrowd(std::int64_t visitors) {
    _crowd = visitors;
    ApplyAmbienceVolume();
}

// Called as each visitor comes and goes: the mixer is only told when a level has moved.
void MixerSoundPlayer::ApplyAmbienceVolume() {
    const auto mix = platform::AmbienceMix::For(_crowd);
    const float effects = static_cast<float>(BusVolume(EffectsBus));
    for (const auto& [channel, level] : {std::pair{CrowdChannel, mix.crowd}, std::pair{BirdsChannel, mix.birds}}) {
        const int volume = static_cast<int>(std::lround(effects * level));
        if (Mix_Volume(channel, -1) != volume) Mix_Volume(channel, volume);
    }
}

// The channel's volume is set before the sound starts on it, so no part of it is heard at an old volume.
void MixerSoundPlayer::PlayEffect(Mix_Chunk* chunk) {
    const int channel = Mix_GroupAvailable(EffectsGroup);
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
        StopMusic();
    } else if (bus == EffectsBus) {
        Mix_HaltChannel(-1);  // the effects and the ambience: every channel is the effects bus's
    }
}

void MixerSoundPlayer::ApplyBusVolume(const std::string& bus) {
    if (bus == MusicBus) {
        _musicVolume = BusVolume(MusicBus);
    } else if (bus == EffectsBus) {
        for (int channel = AmbienceChannels; channel < Mix_AllocateChannels(-1); ++channel) {
            Mix_Volume(channel, BusVolume(EffectsBus));
        }
        ApplyAmbienceVolume();
    }
}

int MixerSoundPlayer::BusVolume(const std::string& bus) const {
    if (_settings.GetInt(MuteKey(bus), 0) != 0) return 0;
    float volume = _settings.GetFloat(bus, 1.f);
    // A hand-edited settings file may hold anything; what is not a number counts as never set.
    if (std::isnan(volume)) volume = 1.f;
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

Mix_Chunk* MixerSoundPlayer::Find(const std::string& name) const {
    const auto found = _sounds.find(name);
    return found != _sounds.end() ? found->second : nullptr;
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
