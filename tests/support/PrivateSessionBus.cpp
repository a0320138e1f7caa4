#include "support/PrivateSessionBus.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

extern char** environ;

namespace testsupport {
namespace {

constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";

// Anyone may own and call anything; no service folder, so nothing is started on demand.
std::string Configuration(const std::filesystem::path& folder) {
    return "<busconfig><type>session</type><listen>unix:dir=" + folder.string() +
           "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\"/>"
           "<allow receive_sender=\"*\"/><allow own=\"*\"/></policy></busconfig>";
}

// The first line the daemon writes on `from`: its address.
std::string ReadLine(int from) {
    std::string line;
    char c = 0;
    while (::read(from, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

}  // namespace

PrivateSessionBus::PrivateSessionBus() {
    const auto config = _folder.Write("bus.conf", Configuration(_folder.path()));
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], 3);  // the copy on 3 stays open in the daemon
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string configArgument = "--config-file=" + config.string();
    std::vector<std::string> words{"dbus-daemon", configArgument, "--nofork", "--print-address=3"};
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&_daemon, "dbus-daemon", &actions, nullptr, argv.data(), environ) != 0) _daemon = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (_daemon > 0) _address = ReadLine(pipe[0]);
    ::close(pipe[0]);
}

PrivateSessionBus::~PrivateSessionBus() {
    if (_daemon <= 0) return;
    ::kill(_daemon, SIGTERM);
    int status = 0;
    ::waitpid(_daemon, &status, 0);
}

RecordingNotificationService::RecordingNotificationService(const std::string& address) {
    if (sd_bus_new(&_bus) < 0) return;
    if (sd_bus_set_address(_bus, address.c_str()) < 0 || sd_bus_set_bus_client(_bus, 1) < 0 ||
        sd_bus_start(_bus) < 0 || sd_bus_add_object(_bus, nullptr, kPath, &Answer, this) < 0 ||
        sd_bus_request_name(_bus, kInterface, 0) < 0) {
        return;
    }
    _serving = true;
    _thread = std::thread([this] { Serve(); });
}

RecordingNotificationService::~RecordingNotificationService() {
    _stop = true;
    if (_thread.joinable()) _thread.join();
    sd_bus_flush_close_unref(_bus);
}

std::vector<RecordingNotificationService::Call> RecordingNotificationService::Calls() const {
    std::lock_guard<std::mutex> hold(_lock);
    return _calls;
}

void RecordingNotificationService::Serve() {
    while (!_stop) {
        if (sd_bus_process(_bus, nullptr) > 0) continue;
        sd_bus_wait(_bus, 50'000);  // a short wait, so the end of the test is noticed soon
    }
}

int RecordingNotificationService::Answer(sd_bus_message* message, void* self, sd_bus_error*) {
    if (!sd_bus_message_is_method_call(message, kInterface, "Notify")) return 0;
    return static_cast<RecordingNotificationService*>(self)->Record(message);
}

// Notify(susssasa{sv}i): the hints are read for "desktop-entry", the actions skipped.
int RecordingNotificationService::Record(sd_bus_message* message) {
    Call call;
    const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
    int result = sd_bus_message_read(message, "susss", &app, &call.replacesId, &icon, &summary, &body);
    if (result < 0 || (result = sd_bus_message_skip(message, "as")) < 0 ||
        (result = sd_bus_message_enter_container(message, 'a', "{sv}")) < 0) {
        return result;
    }
    while (sd_bus_message_enter_container(message, 'e', "sv") > 0) {
        const char* key = nullptr;
        const char* value = nullptr;
        if ((result = sd_bus_message_read(message, "s", &key)) < 0) return result;
        if (std::string(key) == "desktop-entry" && sd_bus_message_read(message, "v", "s", &value) >= 0)
            call.desktopEntry = value;
        else
            sd_bus_message_skip(message, "v");
        sd_bus_message_exit_container(message);
    }
    sd_bus_message_exit_container(message);
    if ((result = sd_bus_message_read(message, "i", &call.timeout)) < 0) return result;
    call.appName = app;
    call.icon = icon;
    call.summary = summary;
    call.body = body;
    uint32_t id = 0;
    {
        std::lock_guard<std::mutex> hold(_lock);
        _calls.push_back(call);
        id = static_cast<uint32_t>(_calls.size());
    }
    return sd_bus_reply_method_return(message, "u", id);
}

}  // namespace testsupport
