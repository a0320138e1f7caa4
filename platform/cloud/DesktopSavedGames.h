#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "platform/cloud/CloudRemote.h"
#include "platform/cloud/SavedGames.h"
#include "platform/cloud/ServiceWorker.h"
#include "platform/cloud/SlotStorage.h"

namespace platform {

// The desktop's saved games: slots on the cloud remote of "cloud.txt" (a WebDAV folder or a plain folder),
// one file "<slot>.slot" each (SlotFile). Which park wrote each slot last, and which version this park last
// saw, is kept in "cloud-state.txt" in the data folder, so a data folder is one park.
class DesktopSavedGames : public SavedGames {
public:
    struct Limits {
        std::chrono::milliseconds connectTimeout{2000};
        std::chrono::milliseconds operationTimeout{6000};  // for all the requests of one call together
        std::size_t maxBytes = 16 * 1024 * 1024;
    };

    // Without folders: the settings and data folders in use at each call.
    explicit DesktopSavedGames(std::optional<std::filesystem::path> settingsFolder = std::nullopt,
                               std::optional<std::filesystem::path> dataFolder = std::nullopt);

    Limits limits;

    bool IsSignedIn() const override { return _signedIn->load(); }
    void SignIn(std::function<void(SavedGameAnswer)> answer) override;
    void SignOut() override { _signedIn->store(false); }
    void Open(const std::string& name, DataSource source, ConflictStrategy strategy,
              std::function<void(SavedGameAnswer, SavedGameMetadata)> answer) override;
    void CommitUpdate(const SavedGameMetadata& opened, const SavedGameUpdate& update, std::string bytes,
                      std::function<void(CommitResult)> answer) override;
    void ReadBinaryData(const SavedGameMetadata& opened,
                        std::function<void(SavedGameAnswer, std::string)> answer) override;

    void TookCopy(const SavedGameMetadata& loaded) override;

    static std::string SlotFileName(const std::string& slot) { return slot + ".slot"; }

private:
    // What a job needs, taken on the main thread when the call is made.
    struct Context {
        CloudRemote remote;
        std::filesystem::path dataFolder;
        WebDavClient::Limits limits;
        std::shared_ptr<std::atomic<bool>> signedIn;
    };
    Context MakeContext() const;
    static CommitResult Commit(SlotStorage& storage, const Context& context, const std::string& name,
                               ConflictStrategy strategy, const SavedGameUpdate& update, const std::string& bytes,
                               std::optional<SlotStorage::ReadResult>& opened);
    // What the last Open of `name` read, handed to the commit or read that follows it; once.
    std::optional<SlotStorage::ReadResult> TakeOpened(const std::string& name);
    template <typename Work>
    void Start(Work work);

    std::optional<std::filesystem::path> _settingsFolder;
    std::optional<std::filesystem::path> _dataFolder;
    std::map<std::string, ConflictStrategy> _strategies;
    std::shared_ptr<std::atomic<bool>> _signedIn = std::make_shared<std::atomic<bool>>(false);
    // Main thread only; shared with the answers in flight, which may outlive the service.
    std::shared_ptr<std::map<std::string, SlotStorage::ReadResult>> _opened =
        std::make_shared<std::map<std::string, SlotStorage::ReadResult>>();
    ServiceWorker _worker;  // last, so it stops before anything its jobs could touch goes away
};

}  // namespace platform
