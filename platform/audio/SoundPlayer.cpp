#include "platform/audio/SoundPlayer.h"

namespace platform {
namespace {

std::unique_ptr<SoundPlayer>& Installed() {
    static std::unique_ptr<SoundPlayer> player = std::make_unique<SilentSoundPlayer>();
    return player;
}

}  // namespace

SoundPlayer& SoundPlayer::Current() { return *Installed(); }

void SoundPlayer::Install(std::unique_ptr<SoundPlayer> player) {
    Installed() = player ? std::move(player) : std::make_unique<SilentSoundPlayer>();
}

}  // namespace platform
