#include "platform/leaderboard/DesktopLeaderboard.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/Log.h"
#include "platform/cloud/CloudState.h"
#include "platform/engine/MainThread.h"
#include "platform/ServiceSlot.h"
#include "platform/storage/DataPaths.h"

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

// The board's files: one reader for the folder's list and one for the entries, whose size limit is an
// entry's, so another park's huge file costs a few kilobytes at most.
struct Board {
    std::unique_ptr<SlotStorage> list;
    std::unique_ptr<SlotStorage> entries;
    bool cloud = false;
    // Empty once the board is open. Otherwise both storages are still null, and callers must test
    // this before using them.
    std::string problem;
};

std::string EntryPath(const std::string& name) { return std::string(DesktopLeaderboard::kFolder) + "/" + name; }

bool EndsWith(const std::string& text, std::string_view end) {
    // The size test comes first because the subtraction would wrap for a text shorter than the
    // ending, and compare would then throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Best first: the higher score, then the more recent, then by id so the order never flickers.
bool Better(const ScoreEntry& a, const ScoreEntry& b) {
    // The ids are swapped between the two tuples, so score and time sort downwards while the id
    // sorts upwards: with equal score and time, "a1" comes before "b2".
    return std::tie(a.score, a.at, b.id) > std::tie(b.score, b.at, a.id);
}

}  // namespace

DesktopLeaderboard::DesktopLeaderboard(std::optional<std::filesystem::path> settingsFolder,
                                       std::optional<std::filesystem::path> dataFolder,
                                       std::optional<std::filesystem::path> localBoardRoot)
    : _settingsFolder(std::move(settingsFolder)),
      _dataFolder(std::move(dataFolder)),
      _localRoot(std::move(localBoardRoot)) {}

// Settings are loaded afresh and the limits copied at each call, so a change to either acts on
// later calls and not on jobs already queued.
DesktopLeaderboard::Context DesktopLeaderboard::MakeContext() const {
    Context context;
    context.remote = CloudRemote::Load(_settingsFolder ? *_settingsFolder : CloudRemote::DefaultFolder());
    context.dataFolder = _dataFolder ? *_dataFolder : DataPaths::DataFolder();
    context.localRoot = _localRoot ? *_localRoot : DataPaths::UserDataFolder();
    context.connectTimeout = limits.connectTimeout;
    context.operationTimeout = limits.operationTimeout;
    return context;
}

namespace {

Board OpenBoard(const CloudRemote& cloud, const std::filesystem::path& localRoot,
                std::chrono::milliseconds connectTimeout, std::chrono::milliseconds operationTimeout,
                const std::atomic<bool>& cancelled) {
    Board board;
    CloudRemote remote = cloud;
    // Noted before the local fallback replaces `remote`, since afterwards a folder on this machine
    // would look like a configured remote.
    board.cloud = remote.configured();
    if (!board.cloud) {
        std::error_code error;
        // The error code overload reports failure as a value instead of throwing, and a folder
        // that already exists is not an error.
        std::filesystem::create_directories(localRoot, error);
        if (error) {
            board.problem = "the folder " + localRoot.string() + " cannot be made (" + error.message() + ")";
            return board;
        }
        remote = {CloudRemote::Kind::Folder, localRoot.string(), "", ""};
    }
    if (const auto problem = remote.Problem()) {
        board.problem = *problem;
        return board;
    }
    WebDavClient::Limits limits;
    limits.connectTimeout = connectTimeout;
    // This is a fixed moment, set when the job starts, so waiting in the queue costs nothing and
    // both storages share what is left: with the default 6000 ms, a list that takes 5000 ms leaves
    // 1000 ms for the entries.
    limits.deadline = SteadyClock::now() + operationTimeout;
    limits.maxBodyBytes = DesktopLeaderboard::kMaxListBytes;
    board.list = SlotStorage::For(remote, limits, &cancelled);
    limits.maxBodyBytes = ScoreEntry::kMaxBytes;
    board.entries = SlotStorage::For(remote, limits, &cancelled);
    return board;
}

// Reads every entry of the board; what was skipped and why goes to `notes`.
LeaderboardPage ReadBoard(Board& board, std::vector<std::string>& notes, const std::atomic<bool>& cancelled) {
    LeaderboardPage page;
    const SlotStorage::ListResult listed = board.list->List(DesktopLeaderboard::kFolder);
    if (!listed.answer.ok()) {
        page.reason = listed.answer.reason;
        return page;
    }
    std::vector<std::string> names;
    for (const std::string& name : listed.names)
        if (EndsWith(name, DesktopLeaderboard::kSuffix)) names.push_back(name);
    // Sorting before the cut makes the choice depend on the names and not on the order the storage
    // lists them. With 205 names, the last 5 count as skipped and 200 are read.
    std::sort(names.begin(), names.end());
    if (names.size() > DesktopLeaderboard::kMaxEntries) {
        page.skipped += static_cast<int>(names.size() - DesktopLeaderboard::kMaxEntries);
        notes.push_back(std::to_string(names.size() - DesktopLeaderboard::kMaxEntries) +
                        " entries beyond the first " + std::to_string(DesktopLeaderboard::kMaxEntries) + " were not read");
        names.resize(DesktopLeaderboard::kMaxEntries);
    }
    std::map<std::string, ScoreEntry> byId;
    for (const std::string& name : names) {
        // LoadScores tests the same flag before posting, so the page cut short here is dropped
        // although it ends up marked ok.
        if (cancelled.load()) break;
        const SlotStorage::ReadResult read = board.entries->Read(EntryPath(name));
        // BadInputError costs only this file; other failures end the whole read. Nothing has been
        // moved to page.entries yet, so a failed page carries no partial ranking.
        if (read.answer.status != SavedGameStatus::Success && read.answer.status != SavedGameStatus::BadInputError) {
            page.reason = read.answer.reason;  // the remote itself failed, not one park's file
            return page;
        }
        if (read.answer.ok() && read.missing) continue;  // taken away since the list was made
        std::string why = read.answer.reason;  // the remote refused it, mostly for being past the size limit
        std::optional<ScoreEntry> entry;
        if (read.answer.ok()) entry = ScoreEntry::Parse(read.bytes, why);
        if (!entry) {
            ++page.skipped;
            notes.push_back("the entry " + name + " was skipped: " + why);
            continue;
        }
        // Entries are keyed by the id inside the file, so two files with one id give one line, the
        // later moment winning and the first by name winning a tie. A new map slot has an empty
        // id, which a parsed entry cannot have.
        auto& kept = byId[entry->id];
        if (kept.id.empty() || entry->at > kept.at) kept = std::move(*entry);
    }
    for (auto& [id, entry] : byId) page.entries.push_back(std::move(entry));
    std::sort(page.entries.begin(), page.entries.end(), Better);
    page.ok = true;
    return page;
}

}  // namespace

void DesktopLeaderboard::ReportScore(ScoreEntry entry, std::function<void(std::string problem)> answer) {
    _worker.Run([context = MakeContext(), entry = std::move(entry), answer = std::move(answer)](
                    const std::atomic<bool>& cancelled) mutable {
        Board board = OpenBoard(context.remote, context.localRoot, context.connectTimeout, context.operationTimeout,
                                cancelled);
        std::string problem = board.problem;
        if (problem.empty()) {
            const CloudState state = CloudState::Load(context.dataFolder);
            entry.id = state.ParkId();
            const SavedGameAnswer written =
                board.entries->WriteWhole(EntryPath(entry.id + kSuffix), ScoreEntry::Write(entry));
            problem = written.reason;
            // The park this folder played before it took in another park's copy is gone from here.
            if (written.ok() && entry.id != state.writer) board.entries->Remove(EntryPath(state.writer + kSuffix));
        }
        if (cancelled.load()) return;
        MainThread::Post([answer = std::move(answer), problem = std::move(problem)] {
            if (!problem.empty()) Log::Warning("The park's leaderboard entry was not written: " + problem);
            answer(problem);
        });
    });
}

void DesktopLeaderboard::LoadScores(std::function<void(LeaderboardPage)> answer) {
    _worker.Run([context = MakeContext(), answer = std::move(answer)](const std::atomic<bool>& cancelled) {
        Board board = OpenBoard(context.remote, context.localRoot, context.connectTimeout, context.operationTimeout,
                                cancelled);
        std::vector<std::string> notes;
        LeaderboardPage page;
        if (board.problem.empty()) page = ReadBoard(board, notes, cancelled);
        else page.reason = board.problem;
        page.cloud = board.cloud;
        page.ownId = CloudState::Load(context.dataFolder).ParkId();
        if (cancelled.load()) return;
        MainThread::Post([answer, page = std::move(page), notes = std::move(notes)] {
            for (const std::string& note : notes) Log::Warning("Leaderboard: " + note);
            if (!page.ok) Log::Warning("The leaderboard could not be read: " + page.reason);
            answer(page);
        });
    });
}

Leaderboard& Leaderboard::Current() { return ServiceSlot<Leaderboard, DesktopLeaderboard>::Current(); }

void Leaderboard::Install(std::unique_ptr<Leaderboard> service) {
    ServiceSlot<Leaderboard, DesktopLeaderboard>::Install(std::move(service));
}

}  // namespace platform
