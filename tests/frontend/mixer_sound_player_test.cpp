#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "frontend/audio/MixerSoundPlayer.h"
#include "localization/LoggedWarnings.h"
#include "platform/audio/AmbienceMix.h"
#include "platform/audio/SoundNames.h"
#include "platform/storage/StoredSettings.h"
#include "support/TempDir.h"

namespace {

using frontend::MixerSoundPlayer;

const std::filesystem::path ShippedContent = TUSKARA_SOURCE_CONTENT_DIR;

// The effects' channels that play; the ambience has the channels before them.
std::vector<int> PlayingChannels() {
    std::vector<int> playing;
    for (int channel = MixerSoundPlayer::BirdsChannel + 1; channel < Mix_AllocateChannels(-1); ++channel) {
        if (Mix_Playing(channel) != 0) playing.push_back(channel);
    }
    return playing;
}

bool AmbiencePlays() {
    return Mix_Playing(MixerSoundPlayer::CrowdChannel) != 0 && Mix_Playing(MixerSoundPlayer::BirdsChannel) != 0;
}

MixerSoundPlayer& Mixer(const std::unique_ptr<platform::SoundPlayer>& player) {
    return dynamic_cast<MixerSoundPlayer&>(*player);
}

// Pauses the open sound device: the mixer no longer advances, so no sound runs out while a test looks at it.
// SDL hands out device ids from 1 and keeps at most 16 open.
void HoldTheDevice() {
    for (SDL_AudioDeviceID id = 1; id <= 16; ++id) {
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) SDL_PauseAudioDevice(id, 1);
    }
}

// The sound tests run on SDL's dummy driver: a device that takes the sound and plays it nowhere.
class MixerSoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    std::unique_ptr<platform::SoundPlayer> Create(const std::filesystem::path& content = ShippedContent) {
        return MixerSoundPlayer::Create(content, settings);
    }
    // The mixer player, failing the test when the silent one came back.
    std::unique_ptr<platform::SoundPlayer> Open(const std::filesystem::path& content = ShippedContent) {
        auto player = Create(content);
        EXPECT_NE(dynamic_cast<MixerSoundPlayer*>(player.get()), nullptr) << "the dummy device did not open";
        HoldTheDevice();
        return player;
    }

    testsupport::TempDir settingsFolder;
    platform::StoredSettings settings{settingsFolder.path()};
    LoggedWarnings warnings;
};

TEST_F(MixerSoundPlayerTest, PlaysEveryNamedSoundOnItsBus) {
    auto player = Open();
    ASSERT_NE(dynamic_cast<MixerSoundPlayer*>(player.get()), nullptr);
    for (const std::string sound : platform::SoundNames::Effects) {
        SCOPED_TRACE(sound);
        const auto before = PlayingChannels().size();
        player->Play(sound);
        EXPECT_EQ(PlayingChannels().size(), before + 1);
    }
    // The background: the music from its first piece, and the ambience on its own channels.
    const auto before = PlayingChannels().size();
    player->Play(MixerSoundPlayer::MusicName);
    EXPECT_TRUE(Mixer(player).MusicPlaying());
    EXPECT_EQ(Mixer(player).MusicPiece(), 0u);
    EXPECT_TRUE(AmbiencePlays());
    EXPECT_EQ(PlayingChannels().size(), before);
    EXPECT_TRUE(warnings.Lines().empty()) << warnings.Lines().front();
}

TEST_F(MixerSoundPlayerTest, StoppingABusStopsOnlyWhatPlaysOnIt) {
    auto player = Open();
    player->Play("Background");
    player->Play("roulette");
    player->Play("Error");
    ASSERT_TRUE(Mixer(player).MusicPlaying());
    ASSERT_FALSE(PlayingChannels().empty());

    player->StopBus("fx");
    EXPECT_TRUE(PlayingChannels().empty());
    EXPECT_FALSE(AmbiencePlays()) << "the ambience is on the effects bus";
    EXPECT_TRUE(Mixer(player).MusicPlaying());

    player->Play("roulette");
    player->StopBus("background");
    EXPECT_FALSE(Mixer(player).MusicPlaying());
    EXPECT_EQ(Mixer(player).MusicPiece(), std::nullopt);
    EXPECT_EQ(PlayingChannels().size(), 1u);

    // The game only ever names these two buses; any other name stops nothing.
    player->StopBus("voice");
    EXPECT_EQ(PlayingChannels().size(), 1u);
}

// Asking for the music again while it plays keeps it going and takes up the volume stored since; asked for
// after a stop, it goes on with the next piece rather than the one it stopped in.
TEST_F(MixerSoundPlayerTest, TheMusicAskedForAgainKeepsItsPieceAndTakesUpTheNewVolume) {
    auto player = Open();
    auto& mixer = Mixer(player);
    player->Play("Background");
    ASSERT_EQ(mixer.MusicVolume(), MIX_MAX_VOLUME);
    settings.SetFloat("background", 0.25f);
    player->Play("Background");
    EXPECT_TRUE(mixer.MusicPlaying());
    EXPECT_EQ(mixer.MusicPiece(), 0u);
    EXPECT_EQ(mixer.MusicVolume(), 32);

    player->StopBus("background");
    player->Play("Background");
    EXPECT_EQ(mixer.MusicPiece(), 1u);
}

// What the device's thread has mixed so far: the loudest sample heard.
std::atomic<int> loudestMixed{0};

void HearMix(void*, Uint8* stream, int bytes) {
    const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
    for (int i = 0; i < bytes / 2; ++i) {
        const int level = std::abs(static_cast<int>(samples[i]));
        if (level > loudestMixed) loudestMixed = level;
    }
}

// The pieces reach the device through the music hook: with the effects silenced, what the device mixes is
// the music alone, and it is not silence.
TEST_F(MixerSoundPlayerTest, TheMusicIsStreamedToTheDevice) {
    settings.SetFloat("fx", 0.f);
    auto player = Create();
    ASSERT_NE(dynamic_cast<MixerSoundPlayer*>(player.get()), nullptr);
    loudestMixed = 0;
    Mix_SetPostMix(HearMix, nullptr);
    player->Play("Background");
    // The dummy device mixes in real time; this only waits for it, and a loaded machine merely waits longer.
    for (int wait = 0; wait < 600 && loudestMixed < 100; ++wait) SDL_Delay(50);
    Mix_SetPostMix(nullptr, nullptr);
    EXPECT_GE(loudestMixed.load(), 100);
}

TEST_F(MixerSoundPlayerTest, AnUnknownNameIsLoggedOnceAndPlaysNothing) {
    auto player = Open();
    player->Play("Fanfare");
    player->Play("Fanfare");
    EXPECT_TRUE(PlayingChannels().empty());
    EXPECT_FALSE(Mixer(player).MusicPlaying());
    ASSERT_EQ(warnings.Lines().size(), 1u);
    EXPECT_NE(warnings.Lines()[0].find("Fanfare.wav"), std::string::npos) << warnings.Lines()[0];
}

struct VolumeCase {
    const char* label;
    std::optional<float> stored;
    int expected;
};

// Each bus takes the volume stored under its own name when a sound starts on it.
TEST_F(MixerSoundPlayerTest, EachBusPlaysAtItsStoredVolume) {
    const std::vector<VolumeCase> cases = {
        {"never set: full", std::nullopt, MIX_MAX_VOLUME},
        {"silenced", 0.f, 0},
        {"half", 0.5f, 64},
        {"above the slider's range", 3.f, MIX_MAX_VOLUME},
        {"below the slider's range", -0.5f, 0},
        {"not a number: as never set", std::numeric_limits<float>::quiet_NaN(), MIX_MAX_VOLUME},
    };
    auto player = Open();
    for (const auto& volumeCase : cases) {
        SCOPED_TRACE(volumeCase.label);
        for (const char* bus : {"fx", "background"}) {
            if (volumeCase.stored) {
                settings.SetFloat(bus, *volumeCase.stored);
            } else {
                settings.DeleteKey(bus);
            }
        }
        player->Play("Buy");
        player->Play("Background");
        const auto playing = PlayingChannels();
        ASSERT_EQ(playing.size(), 1u);
        EXPECT_EQ(Mix_Volume(playing[0], -1), volumeCase.expected);
        EXPECT_EQ(Mixer(player).MusicVolume(), volumeCase.expected);
        // No visitors yet: the birds alone, at the effects' volume.
        EXPECT_EQ(Mix_Volume(MixerSoundPlayer::BirdsChannel, -1), volumeCase.expected);
        EXPECT_EQ(Mix_Volume(MixerSoundPlayer::CrowdChannel, -1), 0);
        player->StopBus("fx");
        player->StopBus("background");
    }
}

// The murmur follows the visitor count at once, scaled by the effects' volume as it stands.
TEST_F(MixerSoundPlayerTest, TheCrowdsMurmurFollowsTheVisitorsAndTheEffectsVolume) {
    auto player = Open();
    player->Play("Background");
    player->SetCrowd(platform::AmbienceMix::FullCrowd);
    EXPECT_EQ(Mix_Volume(MixerSoundPlayer::CrowdChannel, -1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_Volume(MixerSoundPlayer::BirdsChannel, -1), MIX_MAX_VOLUME / 2);
    settings.SetFloat("fx", 0.5f);
    player->SetCrowd(platform::AmbienceMix::FullCrowd);
    EXPECT_EQ(Mix_Volume(MixerSoundPlayer::CrowdChannel, -1), 64);
    EXPECT_EQ(Mix_Volume(MixerSoundPlayer::BirdsChannel, -1), 32);
    player->SetCrowd(0);
    EXPECT_EQ(Mix_Volume(MixerSoundPlayer::CrowdChannel, -1), 0);
    EXPECT_EQ(Mix_Volume(MixerSoundPlayer::BirdsChannel, -1), 64);
}

// Muting a bus silences at once what plays on it and what starts later, leaves the other bus alone and keeps
// the volume, which comes back on unmuting.
TEST_F(MixerSoundPlayerTest, AMutedBusIsSilentAndComesBackAtItsVolume) {
    auto& current = platform::StoredSettings::Open(settingsFolder.path());
    auto player = MixerSoundPlayer::Create(ShippedContent, current);
    ASSERT_NE(dynamic_cast<MixerSoundPlayer*>(player.get()), nullptr) << "the dummy device did not open";
    HoldTheDevice();
    player->SetBusVolume("fx", 0.5f);
    player->Play("Background");
    player->Play("roulette");
    const auto playing = PlayingChannels();
    ASSERT_EQ(playing.size(), 1u);

    player->SetBusMuted("fx", true);
    EXPECT_TRUE(player->IsBusMuted("fx"));
    EXPECT_EQ(Mix_Volume(playing[0], -1), 0) << "what plays goes quiet";
    EXPECT_EQ(Mix_Volume(MixerSoundPlayer::BirdsChannel, -1), 0);
    player->Play("roulette");
    for (int channel : PlayingChannels()) EXPECT_EQ(Mix_Volume(channel, -1), 0) << "what starts is quiet too";
    EXPECT_EQ(Mixer(player).MusicVolume(), MIX_MAX_VOLUME) << "the music's bus is not muted";
    EXPECT_EQ(current.GetInt("fx_mute"), 1);
    EXPECT_EQ(current.GetFloat("fx"), 0.5f) << "the volume stays stored";

    player->SetBusMuted("background", true);
    EXPECT_EQ(Mixer(player).MusicVolume(), 0);
    player->SetBusMuted("fx", false);
    EXPECT_FALSE(player->IsBusMuted("fx"));
    EXPECT_EQ(Mix_Volume(playing[0], -1), 64) << "back at the volume it had";
    EXPECT_EQ(platform::StoredSettings::Open(settingsFolder.path()).GetInt("background_mute"), 1) << "kept across starts";
}

// A changed volume is heard from the next sound on; what already plays keeps its volume.
TEST_F(MixerSoundPlayerTest, AChangedVolumeAppliesToTheNextSound) {
    auto player = Open();
    settings.SetFloat("fx", 0.5f);
    player->Play("roulette");
    const auto first = PlayingChannels();
    ASSERT_EQ(first.size(), 1u);
    settings.SetFloat("fx", 0.f);
    player->Play("roulette");
    const auto both = PlayingChannels();
    ASSERT_EQ(both.size(), 2u);
    const int second = both[0] == first[0] ? both[1] : both[0];
    EXPECT_EQ(Mix_Volume(first[0], -1), 64);
    EXPECT_EQ(Mix_Volume(second, -1), 0);
}

TEST_F(MixerSoundPlayerTest, WithoutASoundDeviceTheSilentPlayerComesBack) {
    setenv("SDL_AUDIODRIVER", "no-such-sound-driver", 1);
    auto player = Create();
    auto* silent = dynamic_cast<platform::SilentSoundPlayer*>(player.get());
    ASSERT_NE(silent, nullptr);
    EXPECT_EQ(warnings.Lines().size(), 1u);
    player->Play("Buy");
    EXPECT_EQ(silent->lastPlayed, "Buy");

    // The failed attempt leaves nothing half open: a device that exists opens afterwards.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    player.reset();
    Open();
}

// ALSA, asked for a device on a machine with none, prints lines of its own; only the game's line is left.
// (With a sound card present the device opens, and nothing is printed either.)
TEST_F(MixerSoundPlayerTest, AMissingDeviceIsToldInTheGamesOneLineAlone) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    testing::internal::CaptureStderr();
    auto player = Create();
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "");
    if (dynamic_cast<platform::SilentSoundPlayer*>(player.get()) != nullptr) {
        ASSERT_EQ(warnings.Lines().size(), 1u);
        EXPECT_NE(warnings.Lines()[0].find("no sound"), std::string::npos) << warnings.Lines()[0];
    }
}

struct BrokenContentCase {
    const char* label;
    std::vector<std::string> files;  // written under the content folder, each holding text, not sound
    std::string played;
    std::string logged;
};

// A sound that cannot be had is told once in the log; the game goes on without it.
TEST_F(MixerSoundPlayerTest, AMissingOrUnreadableSoundIsLoggedOnce) {
    const std::vector<BrokenContentCase> cases = {
        {"no sound folder", {}, "Buy", "Buy.wav was not found"},
        {"unreadable effect", {"sound/Buy.wav"}, "Buy", "could not be read"},
        {"unreadable music", {"sound/Background.wav"}, "Background", "could not be read"},
        {"no ambience", {}, "Background", "ambience_birds.wav was not found"},
        {"another file type", {"sound/Buy.ogg"}, "Buy", "Buy.wav was not found"},
    };
    for (const auto& brokenCase : cases) {
        SCOPED_TRACE(brokenCase.label);
        testsupport::TempDir content;
        for (const auto& file : brokenCase.files) content.Write(file, "not a sound");
        LoggedWarnings caseWarnings;
        auto player = Open(content.path());
        player->Play(brokenCase.played);
        const auto lines = caseWarnings.Lines();
        player->Play(brokenCase.played);
        EXPECT_TRUE(PlayingChannels().empty());
        EXPECT_FALSE(AmbiencePlays());
        EXPECT_FALSE(Mixer(player).MusicPlaying());
        EXPECT_EQ(caseWarnings.Lines(), lines) << "told again";
        const bool told = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(brokenCase.logged) != std::string::npos;
        });
        EXPECT_TRUE(told) << (lines.empty() ? "nothing logged" : lines.front());
        // One line for each sound that is not there: the music, the two loops of the ambience, or the effect.
        EXPECT_EQ(lines.size(), brokenCase.played == "Background" ? 3u : 1u);
    }
}

// The names the game's code plays, read from its sources, so a sound added there without a file is caught.
std::set<std::string> SoundsNamedInTheGame() {
    const std::regex call(R"re((?:PlaySound|SoundPlayer::Current\(\)\.Play)\("([^"]*)"\))re");
    std::set<std::string> names;
    const auto root = ShippedContent.parent_path();
    for (const char* folder : {"tables", "player", "economy", "simulation", "app", "ui", "rewards", "screens",
                               "settings"}) {
        if (!std::filesystem::is_directory(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".cpp") continue;
            std::ifstream in(entry.path());
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            for (std::sregex_iterator match(text.begin(), text.end(), call), end; match != end; ++match) {
                names.insert((*match)[1]);
            }
        }
    }
    return names;
}

TEST(ShippedSounds, EverySoundTheGameNamesHasItsFile) {
    std::set<std::string> listed;
    for (const std::string sound : platform::SoundNames::All) {
        listed.insert(sound);
        EXPECT_TRUE(std::filesystem::is_regular_file(ShippedContent / "sound" / (sound + ".wav"))) << sound;
    }
    const auto named = SoundsNamedInTheGame();
    ASSERT_TRUE(named.contains("Buy")) << "the search through the game's sources found nothing";
    for (const auto& name : named) EXPECT_TRUE(listed.contains(name)) << name << " is played but not listed";
}

}  // namespace
