#include "platform/cloud/DesktopSavedGames.h"

#include <tuple>
#include <utility>

#include "platform/Log.h"
#include "platform/cloud/CloudState.h"
#include "platform/engine/MainThread.h"
#include "platform/ServiceSlot.h"
#include "platform/storage/DataPaths.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Call it only when SlotStorage::For() gave no storage: that happens just when Problem() has a
// text, which is dereferenced here unchecked.
SavedGameAnswer NotSetUp(const CloudRemote& remote) {
    return SavedGameAnswer::Failure(SavedGameStatus::AuthenticationError, *remote.Problem());
}

// True when `ours` should replace `theirs` under `strategy`; a full tie keeps what is there.
bool OursWins(ConflictStrategy strategy, const SavedGameUpdate& ours, const SavedGameMetadata& theirs) {
    // The second value only breaks ties. With ours played 100 and saved at 5, theirs played 90 and
    // saved at 9, ours wins here, but loses under UseMostRecentlySaved.
    if (strategy == ConflictStrategy::UseLongestPlaytime)
        return std::tie(ours.playedTime, ours.savedAt) > std::tie(theirs.playedTime, theirs.savedAt);
    return std::tie(ours.savedAt, ours.playedTime) > std::tie(theirs.savedAt, theirs.playedTime);
}

// Reads the slot as it is now: its metadata (exists false when never written) and its file, parsed when it is
// one of ours. A slot file that is not ours keeps its raw bytes in `raw` and its problem in `problem`.
struct SlotNow {
    SavedGameAnswer answer;
    SavedGameMetadata meta;
    std::optional<SlotFile> file;
    std::string raw;
    std::string problem;
};

SlotNow JudgeSlot(SlotStorage::ReadResult read, const std::string& name, const CloudState& state) {
    SlotNow now;
    now.answer = read.answer;
    now.meta.name = name;
    if (!read.answer.ok() || read.missing) return now;
    now.file = SlotFile::Parse(read.bytes, now.problem);
    if (now.file) {
        now.meta = now.file->meta;
        now.meta.name = name;
    } else {
        now.meta.exists = true;
        now.raw = std::move(read.bytes);
    }
    const auto seen = state.seen.find(name);
    const bool sawThis = seen != state.seen.end() && seen->second == now.meta.version;
    now.meta.writtenHere = now.meta.exists && now.meta.writer == state.writer;
    now.meta.conflict = now.meta.exists && !sawThis && !now.meta.writtenHere;
    return now;
}

SlotStorage::ReadResult Download(SlotStorage& storage, const std::string& name) {
    return storage.Read(DesktopSavedGames::SlotFileName(name));
}

// The slot as Open read it when that read is handed on, else as the remote holds it now.
SlotStorage::ReadResult Fetch(SlotStorage& storage, const std::string& name,
                              std::optional<SlotStorage::ReadResult>& opened) {
    if (opened) return std::move(*std::exchange(opened, std::nullopt));
    return Download(storage, name);
}

// The copy a commit replaces is worth keeping when another park wrote it and this one never took it in: a
// conflict the commit won, or the newer copy the player was told about and now saves over. Bytes that are no
// slot of this game are nothing to keep, unless they are a slot of another version (a newer build's).
std::optional<SlotFile> Replaced(SlotNow& now, const CloudState& state, const std::string& name) {
    if (!now.file) {
        if (SlotFile::IsOtherVersion(now.raw)) return SlotFile{now.meta, std::move(now.raw)};
        return std::nullopt;
    }
    const auto declined = state.declined.find(name);
    const bool toldAbout = declined != state.declined.end() && declined->second == now.meta.version;
    if (now.meta.writtenHere || !(now.meta.conflict || toldAbout)) return std::nullopt;
    return std::move(now.file);
}

// Only success and a refused sign-in change the flag. A timeout or a bad file says nothing about
// the credentials and leaves it as it was.
void NoteSignIn(const std::atomic<bool>& cancelled, std::atomic<bool>& signedIn, const SavedGameAnswer& answer) {
    if (cancelled.load()) return;
    if (answer.ok()) signedIn.store(true);
    if (answer.status == SavedGameStatus::AuthenticationError) signedIn.store(false);
}

}  // namespace

DesktopSavedGames::DesktopSavedGames(std::optional<std::filesystem::path> settingsFolder,
                                     std::optional<std::filesystem::path> dataFolder)
    : _settingsFolder(std::move(settingsFolder)), _dataFolder(std::move(dataFolder)) {}

// Reads the settings afresh for every call, so a changed "cloud.txt" takes effect with the next
// one. The sign-in flag is shared, not copied, so a job's result reaches IsSignedIn().
DesktopSavedGames::Context DesktopSavedGames::MakeContext() const {
    Context context;
    context.remote = CloudRemote::Load(_settingsFolder ? *_settingsFolder : CloudRemote::DefaultFolder());
    context.dataFolder = _dataFolder ? *_dataFolder : DataPaths::DataFolder();
    context.limits.connectTimeout = limits.connectTimeout;
    context.limits.deadline = Clock::now() + limits.operationTimeout;
    context.limits.maxBodyBytes = limits.maxBytes;
    context.signedIn = _signedIn;
    return context;
}

// `work(context, storage, cancelled)` runs on the worker and returns a callable that gives the answer; that
// callable runs on the main thread. The deadline counts from the moment the work starts.
template <typename Work>
void DesktopSavedGames::Start(Work work) {
    Context context = MakeContext();
    const auto timeout = limits.operationTimeout;
    // The job captures copies and not `this`, so it never touches `limits` or `_strategies` from
    // the worker thread.
    _worker.Run([context = std::move(context), work = std::move(work), timeout](const std::atomic<bool>& cancelled) mutable {
        // Replaces the deadline from MakeContext(), so time spent before the job starts does not
        // use up the timeout.
        context.limits.deadline = Clock::now() + timeout;
        std::unique_ptr<SlotStorage> storage = SlotStorage::For(context.remote, context.limits, &cancelled);
        auto deliver = work(context, storage.get(), cancelled);
        // The storage and the context die with the job, so `deliver` must own all it needs; the
        // callers below capture their results by value. A cancelled job posts nothing, and its
        // caller gets no answer.
        if (!cancelled.load()) MainThread::Post(std::move(deliver));
    });
}

void DesktopSavedGames::SignIn(std::function<void(SavedGameAnswer)> answer) {
    Start([answer = std::move(answer)](Context& context, SlotStorage* storage, const std::atomic<bool>& cancelled) {
        const SavedGameAnswer result = storage != nullptr ? storage->Check() : NotSetUp(context.remote);
        NoteSignIn(cancelled, *context.signedIn, result);
        return [answer, result] { answer(result); };
    });
}

void DesktopSavedGames::Open(const std::string& name, DataSource, ConflictStrategy strategy,
                             std::function<void(SavedGameAnswer, SavedGameMetadata)> answer) {
    _strategies[name] = strategy;
    _opened->erase(name);
    Start([name, answer = std::move(answer), opened = _opened](Context& context, SlotStorage* storage,
                                                                const std::atomic<bool>& cancelled) {
        SlotNow now;
        std::optional<SlotStorage::ReadResult> read;
        if (storage == nullptr) {
            now.answer = NotSetUp(context.remote);
        } else {
            read = Download(*storage, name);
            now = JudgeSlot(*read, name, CloudState::Load(context.dataFolder));
        }
        NoteSignIn(cancelled, *context.signedIn, now.answer);
        return [answer, opened, name, read = std::move(read), result = now.answer, meta = now.meta]() mutable {
            if (read && read->answer.ok()) opened->insert_or_assign(name, std::move(*read));
            answer(result, meta);
        };
    });
}

void DesktopSavedGames::CommitUpdate(const SavedGameMetadata& opened, const SavedGameUpdate& update,
                                     std::string bytes, std::function<void(CommitResult)> answer) {
    const auto chosen = _strategies.find(opened.name);
    const ConflictStrategy strategy =
        chosen != _strategies.end() ? chosen->second : ConflictStrategy::UseMostRecentlySaved;
    Start([name = opened.name, update, bytes = std::move(bytes), strategy, answer = std::move(answer),
           read = TakeOpened(opened.name)](Context& context, SlotStorage* storage,
                                           const std::atomic<bool>& cancelled) mutable {
        CommitResult result;
        if (storage != nullptr) result = Commit(*storage, context, name, strategy, update, bytes, read);
        else result.answer = NotSetUp(context.remote);
        NoteSignIn(cancelled, *context.signedIn, result.answer);
        return [answer, result] { answer(result); };
    });
}

SavedGames::CommitResult DesktopSavedGames::Commit(SlotStorage& storage, const Context& context,
                                                   const std::string& name, ConflictStrategy strategy,
                                                   const SavedGameUpdate& update, const std::string& bytes,
                                                   std::optional<SlotStorage::ReadResult>& opened) {
        CommitResult result;
        CloudState state = CloudState::Load(context.dataFolder);
        // Open has just read the slot, within the same few milliseconds; reading it again would download the
        // whole copy twice for every save.
        SlotNow now = JudgeSlot(Fetch(storage, name, opened), name, state);
        result.answer = now.answer;
        if (now.answer.ok() && now.meta.conflict && now.file && !OursWins(strategy, update, now.meta)) {
            result.keptTheirs = true;
            result.slot = now.meta;
            state.declined[name] = now.meta.version;
        } else if (now.answer.ok()) {
            SavedGameMetadata meta{name, true, CloudState::RandomToken(), state.writer, state.ParkId(),
                                   update.savedAt, update.playedTime, update.description, false, true};
            result.answer = storage.WriteWhole(SlotFileName(name), SlotFile::Write(meta, bytes));
            if (result.answer.ok()) {
                result.slot = meta;
                result.losing = Replaced(now, state, name);
                state.declined.erase(name);
            }
        }
        if (result.answer.ok()) {
            state.seen[name] = result.slot.version;
            state.Save(context.dataFolder);
        }
        return result;
}

void DesktopSavedGames::ReadBinaryData(const SavedGameMetadata& opened,
                                       std::function<void(SavedGameAnswer, std::string)> answer) {
    Start([name = opened.name, answer = std::move(answer), read = TakeOpened(opened.name)](
              Context& context, SlotStorage* storage, const std::atomic<bool>& cancelled) mutable {
        SavedGameAnswer result;
        std::string bytes;
        if (storage == nullptr) {
            result = NotSetUp(context.remote);
        } else {
            CloudState state = CloudState::Load(context.dataFolder);
            SlotNow now = JudgeSlot(Fetch(*storage, name, read), name, state);
            result = now.answer;
            if (result.ok() && !now.meta.exists) {
                result = SavedGameAnswer::Failure(SavedGameStatus::BadInputError, "there is no cloud copy yet");
            } else if (result.ok() && !now.file) {
                result = SavedGameAnswer::Failure(SavedGameStatus::BadInputError, now.problem);
            } else if (result.ok()) {
                bytes = std::move(now.file->bytes);
                state.seen[name] = now.meta.version;
                state.Save(context.dataFolder);
            }
        }
        NoteSignIn(cancelled, *context.signedIn, result);
        return [answer, result, bytes = std::move(bytes)] { answer(result, bytes); };
    });
}

void DesktopSavedGames::TookCopy(const SavedGameMetadata& loaded) {
    const std::filesystem::path folder = _dataFolder ? *_dataFolder : DataPaths::DataFolder();
    CloudState state = CloudState::Load(folder);
    const std::string park = CloudState::ParkOf(loaded);
    if (park.empty() || park == state.ParkId()) return;
    state.park = park == state.writer ? std::string() : park;
    if (!state.Save(folder)) Log::Warning("The park's leaderboard id could not be kept in " + folder.string());
}

std::optional<SlotStorage::ReadResult> DesktopSavedGames::TakeOpened(const std::string& name) {
    const auto found = _opened->find(name);
    if (found == _opened->end()) return std::nullopt;
    std::optional<SlotStorage::ReadResult> read = std::move(found->second);
    _opened->erase(found);
    return read;
}

SavedGames& SavedGames::Current() { return ServiceSlot<SavedGames, DesktopSavedGames>::Current(); }

void SavedGames::Install(std::unique_ptr<SavedGames> service) {
    ServiceSlot<SavedGames, DesktopSavedGames>::Install(std::move(service));
}

}  // namespace platform
