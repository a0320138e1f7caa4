#include "settings/leaderboardUI.h"

#include "economy/ExtensionMethods.h"
#include "economy/GameDocument.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScreenRegistry.h"
#include "settings/ButtonAction.h"
#include "settings/ParkScore.h"
#include "settings/SettingsLook.h"
#include "ui/MessageBoxUtility.h"
#include "platform/widgets/OnClickAction.h"
#include "ui/ScreenParts.h"

namespace {

std::string Translate(const std::string& term) { return ExtensionMethods::GetTranslateText(term); }

constexpr platform::Color kRowBack{246, 238, 226, 255};
constexpr platform::Color kOwnRowBack{255, 214, 150, 255};

}  // namespace

void leaderboardUI::Init() {
    UIBase::Init();
    OnClick(closeBtn, [] { platform::ScreenRegistry::Current().BackButtonEvent(); });
    // Tied to the screen's object, not to its being shown, so scores are also reported while the
    // board is closed.
    ParkScore::ReportAfterCloudSaves(gameObject());
}

// Each opening writes this park's entry first, so the board read next already holds its score of now.
void leaderboardUI::AfterShow() {
    texts.Translate();
    if (sourceTxt != nullptr) sourceTxt->text.clear();
    for (Row& row : rows) row.object->SetActive(false);
    ShowStatus(Translate("leaderboard_loading"));
    // Reopening before the answer must not show the spinner a second time, because only the newest
    // answer hides it, and does so once.
    if (!_spinning) Singleton<GameDocument>::Instance().ShowLoadingImage();
    _spinning = true;
    // Numbers this opening. If request 1 is still pending when request 2 starts, the answer to 1
    // is dropped and 2 draws the board.
    const uint64_t request = ++_request;
    ParkScore::Report();
    platform::Leaderboard::Current().LoadScores(
        [this, request, alive = std::weak_ptr<bool>(_alive)](platform::LeaderboardPage page) {
            // The life token is tested first: once the screen is gone, reading _request would
            // touch a destroyed object.
            if (alive.expired() || request != _request) return;
            Singleton<GameDocument>::Instance().HideLoadingImage();
            _spinning = false;
            Draw(page);
        });
}

// An empty text hides the status object, which is how Draw clears the loading message before
// filling rows.
void leaderboardUI::ShowStatus(const std::string& text) {
    if (statusTxt == nullptr) return;
    statusTxt->text = text;
    statusTxt->gameObject().SetActive(!text.empty());
}

void leaderboardUI::Draw(const platform::LeaderboardPage& page) {
    for (Row& row : rows) row.object->SetActive(false);
    if (sourceTxt != nullptr)
        sourceTxt->text = page.ok ? Translate(page.cloud ? "leaderboard_cloud" : "leaderboard_local") : "";
    if (!page.ok) {
        ShowStatus(Translate("leaderboard_fail") + "<br>(" + page.reason + ")");
        return;
    }
    if (page.entries.empty()) {
        ShowStatus(Translate("leaderboard_empty"));
        return;
    }
    ShowStatus("");
    const int shown = std::min<int>(static_cast<int>(rows.size()), static_cast<int>(page.entries.size()));
    // Stays -1 when this park is not on the page; then no row is marked as own and the last row
    // keeps its normal entry.
    int own = -1;
    // Searches the whole page, not just the part that fits, since the park may rank below the last
    // row.
    for (int i = 0; i < static_cast<int>(page.entries.size()); ++i)
        if (page.entries[i].id == page.ownId) own = i;
    for (int i = 0; i < shown; ++i) {
        // This park below the shown lines takes the last one, so the player always finds their park.
        const int rank = (i == shown - 1 && own >= shown) ? own : i;
        // `rank` is an index from 0, shown as a place from 1. With 3 rows and this park at index
        // 7, the rows show places 1, 2 and 8.
        FillRow(rows[i], rank + 1, page.entries[rank], rank == own);
    }
}

void leaderboardUI::FillRow(Row& row, int rank, const platform::ScoreEntry& entry, bool own) {
    row.object->SetActive(true);
    row.back->color = own ? kOwnRowBack : kRowBack;
    row.rankTxt->text = std::to_string(rank);
    const std::string name = ParkScore::ShownName(entry.name);
    // ShownName returns empty for invalid UTF-8 as well as for a name with nothing left to draw.
    row.nameTxt->text = name.empty() ? Translate("leaderboard_unnamed") : name;
    row.scoreTxt->text =
        ExtensionMethods::Format(Translate("leaderboard_score"), {ExtensionMethods::ToCurrencyString(entry.score)});
    row.ownTxt->SetActive(own);
}

namespace {

using platform::Rect;

constexpr Rect kPanel{40.f, 100.f, 640.f, 1080.f};
constexpr Rect kTitle{80.f, 130.f, 560.f, 70.f};
constexpr Rect kSource{80.f, 200.f, 560.f, 50.f};
constexpr Rect kStatus{80.f, 450.f, 560.f, 300.f};
constexpr Rect kClose{235.f, 1060.f, 250.f, 90.f};
constexpr float kRowsTop = 260.f;
// The step exceeds the row height by 8, which is the gap between rows.
constexpr float kRowStep = 78.f;
constexpr float kRowHeight = 70.f;

platform::Text& AddInk(platform::Engine& engine, platform::Transform& parent, const char* name, Rect rect, int size) {
    platform::Text& text = AddInkText(engine, parent, name, rect);
    text.fontSize = size;
    return text;
}

// Builds one hidden row; FillRow makes it visible once there is an entry for it. The children's
// rectangles use the same canvas coordinates as the row, so each adds `top` itself.
leaderboardUI::Row AddRow(platform::Engine& engine, platform::Transform& screen, float top) {
    leaderboardUI::Row row;
    row.object = &ScreenParts::MakeChild(engine, screen, "row", {70.f, top, 580.f, kRowHeight});
    platform::Transform& parent = row.object->transform();
    row.back = &row.object->AddComponent<platform::Picture>();
    row.rankTxt = &AddInk(engine, parent, "rankTxt", {85.f, top + 12.f, 60.f, 46.f}, 30);
    row.nameTxt = &AddInk(engine, parent, "nameTxt", {150.f, top + 12.f, 250.f, 46.f}, 28);
    row.nameTxt->richText = false;  // another park's name, drawn as written
    row.nameTxt->ellipsis = true;
    row.scoreTxt = &AddInk(engine, parent, "scoreTxt", {405.f, top + 12.f, 170.f, 46.f}, 26);
    row.scoreTxt->ellipsis = true;
    // Kept as an object, not a text, because FillRow switches it on and off as a whole.
    row.ownTxt = &ScreenParts::MakeChild(engine, parent, "ownTxt", {580.f, top + 12.f, 65.f, 46.f});
    row.ownTxt->AddComponent<platform::Text>().fontSize = 24;
    row.ownTxt->GetComponent<platform::Text>()->color = kSettingsInk;
    row.object->SetActive(false);
    return row;
}

}  // namespace

leaderboardUI& leaderboardUI::Create(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen =
        ScreenParts::MakeScreen(engine, canvas, kName, MessageBoxUtility::kCategory, ScreenParts::kFullScreen);
    ScreenParts::Centre(screen, kPanel);
    auto& ui = screen.AddComponent<leaderboardUI>();
    platform::Transform& root = screen.transform();
    // Takes the taps beside the buttons, so a tap on a line never reaches the park underneath.
    ScreenParts::MakeChild(engine, root, "backdrop", ScreenParts::kFullScreen).AddComponent<platform::OnClickAction>();
    ScreenParts::MakeChild(engine, root, "panel", kPanel).AddComponent<platform::Picture>();
    ui.titleTxt = &AddInk(engine, root, "titleTxt", kTitle, 40);
    ui.texts.Add(*ui.titleTxt, "leaderboard_title");
    ui.sourceTxt = &AddInk(engine, root, "sourceTxt", kSource, 24);
    for (int i = 0; i < kRows; ++i) {
        ui.rows.push_back(AddRow(engine, root, kRowsTop + kRowStep * static_cast<float>(i)));
        ui.texts.Add(*ui.rows.back().ownTxt->GetComponent<platform::Text>(), "leaderboard_own");
    }
    ui.statusTxt = &AddInk(engine, root, "statusTxt", kStatus, 30);
    ui.closeBtn = &ScreenParts::AddButton(engine, root, "closeBtn", kClose, "");
    ui.texts.AddLabel(*ui.closeBtn, "option_close");
    return ui;
}
