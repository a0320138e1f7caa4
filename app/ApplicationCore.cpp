#include "app/ApplicationCore.h"

#include <cstdlib>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "economy/ExtensionMethods.h"
#include "economy/GameDocument.h"
#include "economy/TimeZoneUtility.h"
#include "platform/Log.h"
#include "platform/services/Application.h"
#include "platform/engine/Engine.h"
#include "platform/net/WebRequest.h"
#include "platform/ui/ScreenRegistry.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "services/BuildSettings.h"
#include "services/LocalNotification.h"
#include "ui/MessageBoxUtility.h"

namespace {

using std::chrono::hours;

User& Player() { return Singleton<DataManager>::Instance().USER; }

}  // namespace

void ApplicationCore::Awake() {
    gameObject().engine().DontDestroyOnLoad(gameObject());
    platform::Application::SetTargetFrameRate(kTargetFrameRate);
    platform::Application::SetVSync(false);
    _backButton = platform::ScreenRegistry::Current().AddBackButtonHandler([this] { OnBackButton(); });
}

void ApplicationCore::OnBackButton() {
    MessageBoxUtility::ShowMessage_YESNO(ExtensionMethods::GetTranslateText("Exit_Msg"),
                                         [] { platform::Application::Quit(); });
}

void ApplicationCore::OnApplicationFocus(bool focus) {
    if (focus) {
        LocalNotification::CancelAllNotification();
        return;
    }
    SetNotification();
    if (InMainScene()) SaveOnLeaving();
}

// In the start scene the record may not be loaded yet, so quitting there touches nothing.
void ApplicationCore::OnApplicationQuit() {
    if (!InMainScene()) return;
    SetNotification();
    SaveOnLeaving();
}

bool ApplicationCore::InMainScene() { return Singleton<GameDocument>::Instance().CurrentScene == "SceneMain"; }

void ApplicationCore::Update() {
    if (InMainScene()) Singleton<SaveLoadController>::Instance().Tick(platform::Time::time());
}

// The write waits for any background write in flight and is done when this returns. Offline takings still
// waiting to be collected keep their leaving time: closing the welcome-back screen declines nothing.
void ApplicationCore::SaveOnLeaving() {
    auto& saves = Singleton<SaveLoadController>::Instance();
    saves.RecordLeavingTime(TimeZoneUtility::GetNowMilliTime());
    saves.SavePlayer(ESaveType::CloseType);
    saves.SyncNow();
}

bool ApplicationCore::IsNight(const platform::LocalDateTime& time) { return time.hour > 21 || time.hour < 8; }

// A reminder that would fire at night is moved twelve hours on, into the day.
void ApplicationCore::SetNotification() {
    const auto now = platform::LocalDateTime::FromUtc(TimeZoneUtility::GetNowMilliTime());
    const hours offlineAfter = Player().paymentstate.ContainsKey(EPaymentType::offline) ? hours(2) : hours(10);
    const hours offlineDelay = IsNight(now + offlineAfter) ? offlineAfter + hours(12) : offlineAfter;
    LocalNotification::SendLocalNotification(kNotificationTitle, ExtensionMethods::GetTranslateText("noti_offline_msg"),
                                             now + offlineDelay);
    const hours comeBackDelay = IsNight(now + hours(5)) ? hours(17) : hours(5);
    LocalNotification::SendRepeatLocalNotification(kNotificationTitle,
                                                   ExtensionMethods::GetTranslateText("noti_repeat_msg"),
                                                   now + comeBackDelay, kComeBackRepeat);
}

std::string ApplicationCore::VersionFileAddress() {
    const char* overridden = std::getenv(kVersionEndpointVariable);
    std::string endpoint = overridden != nullptr ? overridden : BuildSettings::kVersionEndpoint;
    if (endpoint.empty()) return {};
    if (endpoint.back() != '/') endpoint += '/';
    return endpoint + "version.txt";
}

void ApplicationCore::PlayStoreVersionCheck(std::function<void(EServerState)> complete) {
    StartCoroutine(CoVersionCheck(std::move(complete)));
}

// The request lives in this routine's frame, so it is released on every way out, also when `complete`
// throws or the routine is stopped while waiting.
platform::Routine ApplicationCore::CoVersionCheck(std::function<void(EServerState)> complete) {
    const std::string address = VersionFileAddress();
    if (address.empty()) {
        complete(EServerState::Current);
        co_return;
    }
    const std::unique_ptr<platform::WebRequest> request = platform::WebRequest::Get(address);
    co_await platform::WaitUntil([&request] { return request->isDone(); });
    const auto& answer = request->result();
    if (!answer.ok) {
        platform::Log::Info("The version check failed (" + answer.error + "); the game goes on");
        complete(EServerState::Current);
        co_return;
    }
    complete(JudgeVersion(answer.body, Player().version));
}

namespace {

// The numbers of a version text ("0.1.0" gives 0, 1, 0, as digit runs without their leading zeros), or
// nothing when the text is not digits separated by single dots.
std::optional<std::vector<std::string>> VersionNumbers(const std::string& text) {
    std::vector<std::string> numbers{""};
    for (const char c : text) {
        if (c == '.') numbers.emplace_back();
        else if (c >= '0' && c <= '9') numbers.back() += c;
        else return std::nullopt;
    }
    for (std::string& number : numbers) {
        if (number.empty()) return std::nullopt;
        number.erase(0, std::min(number.find_first_not_of('0'), number.size() - 1));
    }
    return numbers;
}

// "0.1" and "0.1.0" name the same version: missing places count as 0.
bool SameVersion(std::vector<std::string> a, std::vector<std::string> b) {
    const size_t places = std::max(a.size(), b.size());
    a.resize(places, "0");
    b.resize(places, "0");
    return a == b;
}

}  // namespace

// White space around the text is no part of the version: a file written with `echo` ends in a line break.
// Only a version text counts: a captive portal's page or a garbled answer tells nothing about this build, so
// it is taken like a server that could not be reached.
EServerState ApplicationCore::JudgeVersion(const std::string& text, const std::string& version) {
    constexpr const char* kBlanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kBlanks);
    const std::string trimmed =
        first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    if (trimmed == "-1") return EServerState::CheckServer;
    const auto published = VersionNumbers(trimmed);
    if (!published) {
        platform::Log::Info("The version server's answer is no version; the game goes on");
        return EServerState::Current;
    }
    const auto ours = VersionNumbers(version);
    return ours && SameVersion(*published, *ours) ? EServerState::Current : EServerState::ForceUpdate;
}
