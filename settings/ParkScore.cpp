#include "settings/ParkScore.h"

#include "economy/GameDocument.h"
#include "platform/engine/Clock.h"
#include "platform/leaderboard/Leaderboard.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "player/PlayerName.h"

platform::ScoreEntry ParkScore::Now() {
    platform::ScoreEntry entry;
    entry.name = ShownName(Singleton<DataManager>::Instance().USER.name.Value());
    entry.score = GameDocument::GetGoldPerMinute();
    entry.at = platform::Clock::NowMilliseconds();
    return entry;
}

void ParkScore::Report(std::function<void(std::string problem)> done) {
    platform::Leaderboard::Current().ReportScore(Now(), [done = std::move(done)](std::string problem) {
        // The default argument is an empty function, and calling an empty std::function throws,
        // hence the test.
        if (done) done(std::move(problem));
    });
}

void ParkScore::ReportAfterCloudSaves(platform::GameObject& owner) {
    owner.Disposables().Add(
        Singleton<SaveLoadController>::Instance().CloudSaved().Subscribe([](const platform::Unit&) { Report(); }));
}

std::string ParkScore::ShownName(std::string_view name) {
    const auto clean = PlayerName::Clean(name);
    if (!clean) return {};
    // Valid UTF-8 now: a character starts at every byte that is not a continuation byte.
    std::size_t characters = 0;
    for (std::size_t at = 0; at < clean->size(); ++at) {
        if ((static_cast<unsigned char>((*clean)[at]) & 0xC0) == 0x80) continue;
        // Cuts before the first byte of character 21, so no multi-byte character is split: 21
        // two-byte letters return the first 40 bytes.
        if (++characters > kNameLimit) return clean->substr(0, at);
    }
    return *clean;
}
