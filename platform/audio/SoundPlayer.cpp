#include "platform/audio/SoundPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/audio/SoundNames.h"
#include "platform/ServiceSlot.h"
#include "platform/storage/StoredSettings.h"

namespace platform {

float SoundPlayer::GetBusVolume(const std::string& bus, float fallback) const {
    return StoredSettings::Current().GetFloat(bus, fallback);
}

void SoundPlayer::SetBusVolume(const std::string& bus, float volume) {
    // NaN is tested first because clamp would let it through; it becomes 1, as 1.7 does, while
    // -0.2 becomes 0.
    const float kept = std::isnan(volume) ? 1.f : std::clamp(volume, 0.f, 1.f);
    const StorageResult stored = StoredSettings::Current().SetFloat(bus, kept);
    if (!stored) Log::Warning("The volume of " + bus + " is used but not kept: " + stored.error);
    // Runs after the store, since MixerSoundPlayer reads the setting back here.
    ApplyBusVolume(bus);
}

bool SoundPlayer::IsBusMuted(const std::string& bus) const {
    return StoredSettings::Current().GetInt(MuteKey(bus), 0) != 0;
}

void SoundPlayer::SetBusMuted(const std::string& bus, bool muted) {
    const StorageResult stored = StoredSettings::Current().SetInt(MuteKey(bus), muted ? 1 : 0);
    if (!stored) Log::Warning("Muting " + bus + " is used but not kept: " + stored.error);
    ApplyBusVolume(bus);
}

void SoundPlayer::PlayTicketCoin(double now) {
    if (_coins.Ring(now)) Play(SoundNames::Coin);
}

SoundPlayer& SoundPlayer::Current() {
    return ServiceSlot<SoundPlayer, SilentSoundPlayer>::Current();
}

void SoundPlayer::Install(std::unique_ptr<SoundPlayer> player) {
    ServiceSlot<SoundPlayer, SilentSoundPlayer>::Install(std::move(player));
}

}  // namespace platform
