/*
 * Runs saved-game calls against the cloud slot in the background and settles conflicts between
 * parks. A call goes through Start(), which gathers a Context on the calling thread, does the
 * storage work on the worker and posts the answer to the main thread. ReadSlot() compares the slot
 * with this park's CloudState to tell whether someone else wrote it; Open() only reports that,
 * while Commit() acts on it. Reading the bytes or committing records the slot's version as seen,
 * which ends the conflict for that version.
 */
#include "platform/cloud/DesktopSavedGames.h"

#include <tuple>

#include "platform/cloud/CloudState.h"
#include "platform/engine/MainThread.h"
#include "platform/services/ServiceSlot.h"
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

SlotNow ReadSlot(SlotStorage& storage, const std::string& name, const CloudState& state) {
    SlotNow now;
    SlotStorage::ReadResult read = storage.Read(DesktopSavedGames::SlotFileName(name));
    now.answer = read.answer;
    now.meta.name = name;
    // A missing slot returns with an ok answer and `exists` and `conflict` still false, so a first
    // commit goes straight to the write.
    if (!read.answer.ok() || read.missing) return now;
    now.file = SlotFile::Parse(read.bytes, now.problem);
    if (now.file) {
        now.meta = now.file->meta;
        // The slot's own name stands, whatever name the file carries.
        now.meta.name = name;
    } else {
        // A file that does not parse still counts as existing, but has no version or writer to
        // compare.
        now.meta.exists = true;
        now.raw = std::move(read.bytes);
    }
    const auto seen = state.seen.find(name);
    const bool sawThis = seen != state.seen.end() && seen->second == now.meta.version;
    now.meta.writtenHere = now.meta.exists && now.meta.writer == state.writer;
    // Either sign is enough to rule out a conflict. If another park wrote version B after this one
    // saw A, it is a conflict; once B is recorded as seen, it no longer is. A copy this park wrote
    // is never one, even if its version was not recorded.
    now.meta.conflict = now.meta.exists && !sawThis && !now.meta.writtenHere;
    return now;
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
    // Remembered per slot for a later CommitUpdate(), which takes no strategy of its own.
    _strategies[name] = strategy;
    Start([name, answer = std::move(answer)](Context& context, SlotStorage* storage, const std::atomic<bool>& cancelled) {
        SlotNow now;
        if (storage == nullptr) {
            now.answer = NotSetUp(context.remote);
        } else {
            // The version found is not recorded as seen, so a conflict reported here still stands
            // when the commit comes.
            now = ReadSlot(*storage, name, CloudState::Load(context.dataFolder));
        }
        NoteSignIn(cancelled, *context.signedIn, now.answer);
        return [answer, result = now.answer, meta = now.meta] { answer(result, meta); };
    });
}

void DesktopSavedGames::CommitUpdate(const SavedGameMetadata& opened, const SavedGameUpdate& update,
                                     std::string bytes, std::function<void(CommitResult)> answer) {
    // Looked up before the job starts, since the map belongs to the calling thread. Of `opened`
    // only the name is used; its version and conflict flag are not trusted to be current.
    const auto chosen = _strategies.find(opened.name);
    const ConflictStrategy strategy =
        chosen != _strategies.end() ? chosen->second : ConflictStrategy::UseMostRecentlySaved;
    Start([name = opened.name, update, bytes = std::move(bytes), strategy, answer = std::move(answer)](
              Context& context, SlotStorage* storage, const std::atomic<bool>& cancelled) {
        CommitResult result;
        if (storage != nullptr) result = Commit(*storage, context, name, strategy, update, bytes);
        else result.answer = NotSetUp(context.remote);
        NoteSignIn(cancelled, *context.signedIn, result.answer);
        return [answer, result] { answer(result); };
    });
}

SavedGames::CommitResult DesktopSavedGames::Commit(SlotStorage& storage, const Context& context,
                                                   const std::string& name, ConflictStrategy strategy,
                                                   const SavedGameUpdate& update, const std::string& bytes) {
        CommitResult result;
        CloudState state = CloudState::Load(context.dataFolder);
        // The slot is read again: someone may have written it since it was opened.
        SlotNow now = ReadSlot(storage, name, state);
        result.answer = now.answer;
        // The strategy decides only over a conflicting copy that parsed. Without a conflict, or
        // over a file that is not a slot file, the update is written regardless of times.
        if (now.answer.ok() && now.meta.conflict && now.file && !OursWins(strategy, update, now.meta)) {
            result.keptTheirs = true;
            result.slot = now.meta;
        } else if (now.answer.ok()) {
            // The fresh version token is what lets other parks notice this commit, even if times
            // and bytes are the same as before.
            SavedGameMetadata meta{name, true, CloudState::RandomToken(), state.writer,
                                   update.savedAt, update.playedTime, update.description, false, true};
            result.answer = storage.WriteWhole(SlotFileName(name), SlotFile::Write(meta, bytes));
            if (result.answer.ok()) {
                result.slot = meta;
                // Hands the replaced copy back to the caller: a parsed one only if it was in
                // conflict, a file that did not parse as its raw bytes under the slot's metadata.
                if (now.meta.conflict && now.file) result.losing = std::move(now.file);
                else if (!now.raw.empty()) result.losing = SlotFile{now.meta, std::move(now.raw)};
            }
        }
        if (result.answer.ok()) {
            // Also runs when theirs was kept: their version then counts as seen, and the next
            // commit replaces it without asking the strategy. After a failed write nothing is
            // recorded, so a conflict stays one.
            state.seen[name] = result.slot.version;
            state.Save(context.dataFolder);
        }
        return result;
}

void DesktopSavedGames::ReadBinaryData(const SavedGameMetadata& opened,
                                       std::function<void(SavedGameAnswer, std::string)> answer) {
    Start([name = opened.name, answer = std::move(answer)](Context& context, SlotStorage* storage,
                                                           const std::atomic<bool>& cancelled) {
        SavedGameAnswer result;
        std::string bytes;
        if (storage == nullptr) {
            result = NotSetUp(context.remote);
        } else {
            CloudState state = CloudState::Load(context.dataFolder);
            SlotNow now = ReadSlot(*storage, name, state);
            result = now.answer;
            // Tested before `file`, which is empty both for a missing slot and for one that did
            // not parse; each gets its own reason.
            if (result.ok() && !now.meta.exists) {
                result = SavedGameAnswer::Failure(SavedGameStatus::BadInputError, "there is no cloud copy yet");
            } else if (result.ok() && !now.file) {
                result = SavedGameAnswer::Failure(SavedGameStatus::BadInputError, now.problem);
            } else if (result.ok()) {
                bytes = std::move(now.file->bytes);
                // Whoever has the bytes has seen this version, so a commit on top of it is no
                // conflict. Failed reads leave the record alone.
                state.seen[name] = now.meta.version;
                state.Save(context.dataFolder);
            }
        }
        NoteSignIn(cancelled, *context.signedIn, result);
        return [answer, result, bytes = std::move(bytes)] { answer(result, bytes); };
    });
}

SavedGames& SavedGames::Current() { return ServiceSlot<SavedGames, DesktopSavedGames>::Current(); }

void SavedGames::Install(std::unique_ptr<SavedGames> service) {
    ServiceSlot<SavedGames, DesktopSavedGames>::Install(std::move(service));
}

}  // namespace platform
