#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/cloud/SavedGameTypes.h"
#include "platform/cloud/SlotFile.h"

namespace platform {

// The saved-games service: named slots in the player's cloud, each holding a save file's bytes and a little
// metadata. Answers arrive later, on the main thread, exactly once each.
class SavedGames {
public:
    struct CommitResult {
        SavedGameAnswer answer;
        SavedGameMetadata slot;        // what the slot holds afterwards
        bool keptTheirs = false;       // another park's newer copy won the conflict and stays; nothing written
        std::optional<SlotFile> losing;  // the copy this commit replaced after winning a conflict
    };

    virtual ~SavedGames() = default;

    // The remote answered with the stored credentials during this run.
    virtual bool IsSignedIn() const = 0;
    // Checks the remote with the stored credentials.
    virtual void SignIn(std::function<void(SavedGameAnswer)> answer) = 0;
    // The credentials changed: the next call checks them again.
    virtual void SignOut() = 0;

    // The slot's metadata; `conflict` is set when another park wrote it since this park last saw it.
    virtual void Open(const std::string& name, DataSource source, ConflictStrategy strategy,
                      std::function<void(SavedGameAnswer, SavedGameMetadata)> answer) = 0;
    // Writes `bytes` to the opened slot, whole or not at all. When the slot is in conflict the strategy given
    // at Open decides which copy stays; the other one is handed back in the result.
    virtual void CommitUpdate(const SavedGameMetadata& opened, const SavedGameUpdate& update, std::string bytes,
                              std::function<void(CommitResult)> answer) = 0;
    // The opened slot's bytes. A slot never written, or one that is not a slot of this game, is BadInputError.
    virtual void ReadBinaryData(const SavedGameMetadata& opened,
                                std::function<void(SavedGameAnswer, std::string)> answer) = 0;

    // The park took in a copy that another park wrote (`loaded`, as read): from now on the two play one park,
    // and this one stands on the leaderboard under that park's id.
    virtual void TookCopy(const SavedGameMetadata& loaded) = 0;

    static SavedGames& Current();
    // An empty pointer puts the desktop service back.
    static void Install(std::unique_ptr<SavedGames> service);
};

}  // namespace platform
