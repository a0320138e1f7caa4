/*
 * Opens the leaderboard screen against a scripted board that records each reported score and holds
 * each load until the test answers it. That makes the time between opening and answer observable:
 * spinner and status text first, then ranked rows, a failure or an empty notice. Answers go out
 * oldest first, which lets a test deliver one that belongs to an earlier opening. The last test
 * leaves the screen closed and checks that a cloud save reports the score too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "economy/GameDocument.h"
#include "localization/LocalizationScope.h"
#include "platform/cloud/CloudRemote.h"
#include "platform/cloud/DesktopSavedGames.h"
#include "platform/engine/MainThread.h"
#include "platform/leaderboard/Leaderboard.h"
#include "platform/storage/StoredSettings.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "settings/leaderboardUI.h"
#include "support/TempDir.h"
#include "ui/LoadingUI.h"
#include "ui/ScreenFixture.h"

namespace {

using platform::LeaderboardPage;
using platform::ScoreEntry;

// A board of the test's own: it keeps what was reported and answers the loads when the test says so.
class ScriptedBoard : public platform::Leaderboard {
public:
    // Both containers belong to the fixture, because the board itself is handed over to
    // Leaderboard::Install and the test keeps no pointer to it. They must be set before the first
    // report or load, which use them unchecked.
    std::vector<ScoreEntry>* reports = nullptr;
    std::deque<std::function<void(LeaderboardPage)>>* pending = nullptr;

    void ReportScore(ScoreEntry entry, std::function<void(std::string)> answer) override {
        // Reports are answered within the call, so only loads are ever left waiting.
        reports->push_back(std::move(entry));
        answer("");
    }
    void LoadScores(std::function<void(LeaderboardPage)> answer) override { pending->push_back(std::move(answer)); }
};

// The leaderboard screen over the standard boxes, with a scripted board, and settings and saves of its own.
struct LeaderboardScreenTest : uitest::StandardScreensFixture {
    testsupport::TempDir settingsDir;
    testsupport::TempDir dataDir;
    // Only the score pattern has a translation; the other texts appear as their terms, which is
    // why the tests compare with names such as "leaderboard_loading".
    LocalizationScope texts{{{"English", {{"leaderboard_score", "{0}/min"}}}}};
    leaderboardUI* screen = nullptr;
    std::vector<ScoreEntry> reports;
    std::deque<std::function<void(LeaderboardPage)>> pending;
    std::string nameBefore;

    // The base fixture comes first, since the screen is built on its engine and canvas. Settings
    // and saves are pointed at the temporary folders before the screen exists, so nothing touches
    // the real ones.
    void SetUp() override {
        StandardScreensFixture::SetUp();
        platform::Localization::SetCurrentLanguage("English");
        platform::StoredSettings::Open(settingsDir.path());
        Singleton<SaveLoadController>::Instance().Open(dataDir.path());
        nameBefore = Player().name.Value();
        auto board = std::make_unique<ScriptedBoard>();
        board->reports = &reports;
        board->pending = &pending;
        platform::Leaderboard::Install(std::move(board));
        screen = &leaderboardUI::Create(engine, &canvas.transform());
        screen->Init();
    }
    // Callbacks still queued for the main thread run first, while the screen and the board they
    // may use are alive. The board is then replaced because it points into this fixture, and the
    // name is put back because the player data outlives the test.
    void TearDown() override {
        platform::MainThread::Drain();
        platform::Leaderboard::Install(nullptr);
        platform::SavedGames::Install(nullptr);
        Player().name.SetValue(nameBefore);
        StandardScreensFixture::TearDown();
    }

    static User& Player() { return Singleton<DataManager>::Instance().USER; }

    void Open() { Registry().ShowUiElement(leaderboardUI::kName, "SceneMain", true, true); }
    // Answers the oldest waiting load. The callback leaves the queue before it runs, so a load
    // started from inside it would simply join the end. A failed assertion here ends only this
    // helper, not the calling test.
    void Answer(LeaderboardPage page) {
        ASSERT_FALSE(pending.empty());
        auto answer = std::move(pending.front());
        pending.pop_front();
        answer(std::move(page));
    }

    // Builds a successful cloud page already in rank order: park i scores 1000 - i, so Page(15,
    // 12) puts the player's park at index 12 with 988 points and rank 13. With no parks, the own
    // id matches no entry.
    static LeaderboardPage Page(int parks, int own) {
        LeaderboardPage page;
        page.ok = true;
        page.cloud = true;
        for (int i = 0; i < parks; ++i)
            page.entries.push_back({"park" + std::to_string(i), "Park " + std::to_string(i), 1000.0 - i, 1});
        page.ownId = "park" + std::to_string(own);
        return page;
    }

    // Collects one text column, chosen by member pointer, from the active rows only. The size of
    // the result is therefore the number of lines the player sees, and an empty result means none
    // are shown.
    std::vector<std::string> Shown(platform::Text* leaderboardUI::Row::*field) const {
        std::vector<std::string> shown;
        for (const auto& row : screen->rows)
            if (row.object->activeSelf()) shown.push_back((row.*field)->text);
        return shown;
    }
    std::vector<bool> Marked() const {
        std::vector<bool> marked;
        for (const auto& row : screen->rows)
            if (row.object->activeSelf()) marked.push_back(row.ownTxt->activeSelf());
        return marked;
    }
    bool StatusShown() const { return screen->statusTxt->gameObject().activeSelf(); }
    bool SpinnerShown() const { return Visible(*screens.loading); }
};

TEST_F(LeaderboardScreenTest, OpeningReportsThisParkAndShowsTheRankedParksOnceTheBoardAnswers) {
    Player().name.SetValue("Savanna");
    Open();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].name, "Savanna");
    EXPECT_EQ(reports[0].score, GameDocument::GetGoldPerMinute());
    EXPECT_TRUE(SpinnerShown());
    EXPECT_TRUE(StatusShown());
    EXPECT_EQ(screen->statusTxt->text, "leaderboard_loading");
    EXPECT_TRUE(Shown(&leaderboardUI::Row::nameTxt).empty());

    Answer(Page(3, 1));
    EXPECT_FALSE(SpinnerShown());
    EXPECT_FALSE(StatusShown());
    EXPECT_EQ(screen->sourceTxt->text, "leaderboard_cloud");
    EXPECT_EQ(Shown(&leaderboardUI::Row::rankTxt), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Shown(&leaderboardUI::Row::nameTxt), (std::vector<std::string>{"Park 0", "Park 1", "Park 2"}));
    // The pattern "{0}/min" receives the score with grouped thousands and no decimals, so 1000.0
    // becomes "1,000/min".
    EXPECT_EQ(Shown(&leaderboardUI::Row::scoreTxt), (std::vector<std::string>{"1,000/min", "999/min", "998/min"}));
    EXPECT_EQ(Marked(), (std::vector<bool>{false, true, false}));
}

TEST_F(LeaderboardScreenTest, AParkBelowTheShownLinesTakesTheLastOneWithItsRank) {
    Open();
    Answer(Page(15, 12));
    const auto ranks = Shown(&leaderboardUI::Row::rankTxt);
    ASSERT_EQ(ranks.size(), static_cast<size_t>(leaderboardUI::kRows));
    // The lines above the last keep their ordinary ranks; just the final one gives way to the
    // player's park, at index 12 and so rank 13.
    EXPECT_EQ(ranks[8], "9");
    EXPECT_EQ(ranks.back(), "13");
    EXPECT_EQ(Shown(&leaderboardUI::Row::nameTxt).back(), "Park 12");
    EXPECT_TRUE(Marked().back());
}

TEST_F(LeaderboardScreenTest, AFailedOrEmptyBoardSaysSo) {
    // Only the reason is filled in; ok keeps its default, and the screen must treat that as a
    // failure.
    LeaderboardPage failed;
    failed.reason = "the cloud remote did not answer in time";
    Open();
    Answer(failed);
    EXPECT_FALSE(SpinnerShown());
    ASSERT_TRUE(StatusShown());
    EXPECT_NE(screen->statusTxt->text.find("leaderboard_fail"), std::string::npos);
    EXPECT_NE(screen->statusTxt->text.find(failed.reason), std::string::npos);
    EXPECT_TRUE(Shown(&leaderboardUI::Row::nameTxt).empty());

    // The screen is closed so that the next Open() starts a second load. That answer is successful
    // but has no entries, which must read as empty rather than failed.
    Registry().BackButtonEvent();
    Open();
    Answer(Page(0, 0));
    ASSERT_TRUE(StatusShown());
    EXPECT_EQ(screen->statusTxt->text, "leaderboard_empty");
}

// Another park's name is outside input: it is drawn as written, without control characters, cut short.
TEST_F(LeaderboardScreenTest, NamesFromTheBoardAreDrawnSafely) {
    struct Case {
        std::string written;
        std::string shown;
    };
    // The limit is 20 characters, not bytes: 40 x's are cut to 20, and the Korean name keeps 20
    // syllables although each takes three bytes in UTF-8. Text that is not UTF-8 and an empty name
    // both get the placeholder.
    const std::vector<Case> cases{
        {"Plain Park", "Plain Park"},
        {"Esc\x1b[31mape\r\nd", "Esc[31maped"},
        {"<b>Red</b>", "<b>Red</b>"},
        {std::string(40, 'x'), std::string(20, 'x')},
        {"동물원동물원동물원동물원동물원동물원동물원동물원", "동물원동물원동물원동물원동물원동물원동물"},
        {"\xff\xfe broken", "leaderboard_unnamed"},
        {"", "leaderboard_unnamed"},
    };
    LeaderboardPage page;
    page.ok = true;
    // Every entry has the same score, so the comparison by index relies on the screen keeping the
    // board's order.
    for (const Case& c : cases) page.entries.push_back({"id", c.written, 1, 1});
    // Cases beyond the rows on screen are cut here, and the size check below then fails, so an
    // added case cannot go untested unnoticed.
    page.entries.resize(std::min<size_t>(page.entries.size(), leaderboardUI::kRows));
    Open();
    Answer(page);
    const auto names = Shown(&leaderboardUI::Row::nameTxt);
    ASSERT_EQ(names.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(names[i], cases[i].shown) << i;
    EXPECT_FALSE(screen->rows[2].nameTxt->richText) << "markup in a name is shown as typed";
}

TEST_F(LeaderboardScreenTest, AnAnswerForAnEarlierOpeningIsDropped) {
    Open();
    Registry().BackButtonEvent();
    Open();
    // Closing the screen does not withdraw its load, so both are waiting. The pages differ in
    // size, two parks and then one, which shows whose answer was drawn.
    ASSERT_EQ(pending.size(), 2u);
    Answer(Page(2, 0));
    EXPECT_TRUE(Shown(&leaderboardUI::Row::nameTxt).empty()) << "the first opening's answer came late";
    EXPECT_TRUE(SpinnerShown());
    Answer(Page(1, 0));
    EXPECT_EQ(Shown(&leaderboardUI::Row::nameTxt).size(), 1u);
    EXPECT_FALSE(SpinnerShown());
}

TEST_F(LeaderboardScreenTest, EachCloudSaveReportsThePark) {
    testsupport::TempDir cloud;
    ASSERT_TRUE(platform::CloudRemote::Save(settingsDir.path(), {platform::CloudRemote::Kind::Folder, cloud.path().string(), "", ""}).ok);
    platform::SavedGames::Install(std::make_unique<platform::DesktopSavedGames>(settingsDir.path(), dataDir.path()));
    bool signedIn = false;
    platform::SavedGames::Current().SignIn([&signedIn](platform::SavedGameAnswer) { signedIn = true; });
    std::optional<bool> saved;
    // One deadline covers both waits, so sign-in and save together get 20 seconds.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Cloud answers arrive through the main thread queue, which nothing else empties during a
    // test; without Drain() the flags would never change.
    auto wait = [&giveUp](const std::function<bool()>& done) {
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            platform::MainThread::Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    };
    wait([&signedIn] { return signedIn; });
    Singleton<SaveLoadController>::Instance().SaveToCloud([&saved](bool ok) { saved = ok; });
    wait([&saved] { return saved.has_value(); });
    // The optional tells no answer from a failed save, and the comparison rejects both.
    ASSERT_EQ(saved, true);
    // The screen was never opened here, so this single report can only come from the save.
    EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
