/*
 * Refuses unusable settings at once and otherwise checks the remote on the worker, with both
 * outcomes posted to the main thread.
 */
#include "platform/cloud/RemoteCheck.h"

#include <memory>
#include <utility>

#include "platform/cloud/SlotStorage.h"
#include "platform/engine/MainThread.h"

namespace platform {

void RemoteCheck::Run(CloudRemote remote, std::function<void(SavedGameAnswer)> answer) {
    if (const auto problem = remote.Problem()) {
        // Posted, not called directly, so the answer never arrives inside Run().
        MainThread::Post([answer = std::move(answer), problem = *problem] {
            answer(SavedGameAnswer::Failure(SavedGameStatus::BadInputError, problem));
        });
        return;
    }
    _worker.Run([remote = std::move(remote), answer = std::move(answer), connect = connectTimeout,
                 timeout = timeout](const std::atomic<bool>& cancelled) {
        WebDavClient::Limits limits;
        limits.connectTimeout = connect;
        limits.deadline = std::chrono::steady_clock::now() + timeout;
        const std::unique_ptr<SlotStorage> storage = SlotStorage::For(remote, limits, &cancelled);
        // Not null here: For() refuses only what Problem() reports, and that was ruled out above
        // on the same settings.
        SavedGameAnswer result = storage->Check();
        if (!cancelled.load()) MainThread::Post([answer, result = std::move(result)] { answer(result); });
    });
}

}  // namespace platform
