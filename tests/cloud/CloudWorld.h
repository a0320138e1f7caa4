#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "platform/cloud/CloudRemote.h"
#include "platform/cloud/DesktopSavedGames.h"
#include "platform/engine/Clock.h"
#include "platform/engine/MainThread.h"
#include "tests/player/SaveWorld.h"

// The save file's world with a cloud remote: the cloud settings in a folder of the test's own and the desktop
// saved-games service installed for this park (the controller's data folder). The service's answers are
// waited for by draining the main thread's posted work, as frames would.
class CloudWorld : public SaveWorld {
protected:
    CloudWorld() { platform::Clock::Pin(kMoment); }
    ~CloudWorld() override {
        platform::SavedGames::Install(nullptr);
        platform::MainThread::Drain();
        platform::Clock::Unpin();
    }

    static constexpr int64_t kMoment = 1'798'156'800'000;  // 2026-12-25 00:00 UTC

    void UseRemote(const platform::CloudRemote& remote) {
        ASSERT_TRUE(platform::CloudRemote::Save(settings.path(), remote).ok);
        UsePark(SavePath().parent_path());
    }

    // The saved-games service of the park whose data folder is `folder`, signed in.
    platform::DesktopSavedGames& UsePark(const std::filesystem::path& folder, bool signIn = true) {
        auto service = std::make_unique<platform::DesktopSavedGames>(settings.path(), folder);
        service->limits.operationTimeout = std::chrono::milliseconds(4000);
        service->limits.connectTimeout = std::chrono::milliseconds(500);
        auto& held = *service;
        platform::SavedGames::Install(std::move(service));
        if (signIn) {
            std::optional<platform::SavedGameAnswer> answer;
            held.SignIn([&answer](platform::SavedGameAnswer a) { answer = a; });
            WaitFor([&answer] { return answer.has_value(); });
        }
        return held;
    }

    // Runs `operation` (SaveToCloud or LoadFromCloud) and waits for its answer; nothing when none came.
    static std::optional<bool> Cloud(void (SaveLoadController::*operation)(std::function<void(bool)>)) {
        std::optional<bool> result;
        int answers = 0;
        (Controller().*operation)([&result, &answers](bool ok) {
            result = ok;
            ++answers;
        });
        WaitFor([&result] { return result.has_value(); });
        EXPECT_LE(answers, 1);
        return result;
    }
    static std::optional<bool> Save() { return Cloud(&SaveLoadController::SaveToCloud); }
    static std::optional<bool> Load() { return Cloud(&SaveLoadController::LoadFromCloud); }

    // A guard against a hang, not a measure of speed: the service's own time-outs are far shorter.
    static void WaitFor(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            platform::MainThread::Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    testsupport::TempDir settings;
};
