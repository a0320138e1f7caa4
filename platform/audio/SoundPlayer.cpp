#include "platform/audio/SoundPlayer.h"

#include "platform/services/ServiceSlot.h"

namespace platform {

SoundPlayer& SoundPlayer::Current() {
    return ServiceSlot<SoundPlayer, SilentSoundPlayer>::Current();
}

void SoundPlayer::Install(std::unique_ptr<SoundPlayer> player) {
    ServiceSlot<SoundPlayer, SilentSoundPlayer>::Install(std::move(player));
}

}  // namespace platform
