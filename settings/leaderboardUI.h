#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/leaderboard/Leaderboard.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Text.h"
#include "settings/TranslatedTexts.h"
#include "ui/UIBase.h"

// The leaderboard ("leaderboard"): the parks ranked by their income per minute, best first, this park's line
// marked. Opening it writes this park's entry and reads the board; a message says that the board is loading,
// that it could not be read (and why) or that it holds no park yet.
class leaderboardUI : public UIBase {
public:
    static constexpr const char* kName = "leaderboard";
    static constexpr int kRows = 10;

    // One line of the board: an object "row" whose children are named after these fields.
    struct Row {
        platform::GameObject* object = nullptr;
        platform::Picture* back = nullptr;
        platform::Text* rankTxt = nullptr;
        platform::Text* nameTxt = nullptr;
        platform::Text* scoreTxt = nullptr;
        platform::GameObject* ownTxt = nullptr;  // shown on this park's line only
    };

    platform::Text* titleTxt = nullptr;
    platform::Text* sourceTxt = nullptr;  // whose parks are ranked: the cloud remote's or this machine's
    platform::Text* statusTxt = nullptr;  // loading, failure or no entries; empty while rows are shown
    std::vector<Row> rows;
    platform::Button* closeBtn = nullptr;
    TranslatedTexts texts;

    void Init() override;
    void AfterShow() override;

    // Fills the rows from `page`: the best kRows parks, and when this park ranks below them, its own line in
    // place of the last one, with its true rank.
    void Draw(const platform::LeaderboardPage& page);

    static leaderboardUI& Create(platform::Engine& engine, platform::Transform* canvas);

private:
    void ShowStatus(const std::string& text);
    void FillRow(Row& row, int rank, const platform::ScoreEntry& entry, bool own);

    uint64_t _request = 0;                                  // answers to an older opening are dropped
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // answers after the screen is gone are dropped
    bool _spinning = false;
};
