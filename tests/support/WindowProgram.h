#pragma once

#include <csignal>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a run of the real program printed, and how it ended.
struct WindowRunResult {
    int exitCode = -1;  // -1 when the program did not exit by itself
    std::string out;
    std::string err;
};

// The shell command of a run of the real program (see RunWindowProgram).
inline std::string WindowCommand(const std::filesystem::path& scratch, const std::string& environment,
                                 const std::string& arguments) {
    const auto runtime = scratch / "runtime";
    std::filesystem::create_directories(runtime);
    return "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR='" +
           runtime.string() + "' " + environment + " '" TUSKARA_PROGRAM "' " + arguments + " >'" +
           (scratch / "out.txt").string() + "' 2>'" + (scratch / "err.txt").string() + "' </dev/null";
}

// Runs the real program in an offscreen window with a silent sound device, its runtime folder, output and
// error files in SCRATCH. ENVIRONMENT comes before the program ("TUSKARA_ADS=instant ..."), ARGUMENTS after it,
// each quoted by the caller where it needs it. In the sanitizer build the program's leaks are not checked:
// telling SDL's driver allocations from ours needs the slow unwinder, which makes a whole run take minutes
// (the in-process tests cover our code).
inline WindowRunResult RunWindowProgram(const std::filesystem::path& scratch, const std::string& environment,
                                        const std::string& arguments) {
    const int status = std::system(WindowCommand(scratch, environment, arguments).c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(scratch / "out.txt"), ReadFile(scratch / "err.txt")};
}

// The same run started without waiting for it: the shell execs the program, so the process id returned is the
// program's own (to kill it mid-run). -1 when it could not be started.
inline pid_t StartWindowProgram(const std::filesystem::path& scratch, const std::string& environment,
                                const std::string& arguments) {
    const std::string command = "exec env " + WindowCommand(scratch, environment, arguments);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// Starts the program (as StartWindowProgram) and kills it with SIGKILL, no way out, as soon as `marker`
// exists. Empty when that happened; otherwise why not: the run ended by itself, or the marker never came
// within a minute.
inline std::string KillAtMarker(const std::filesystem::path& scratch, const std::string& environment,
                                const std::string& arguments, const std::filesystem::path& marker) {
    std::filesystem::remove(marker);
    const pid_t pid = StartWindowProgram(scratch, environment, arguments);
    if (pid <= 0) return "the program could not be started";
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (!std::filesystem::exists(marker) && std::chrono::steady_clock::now() < giveUp) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return "the run ended before the marker: " + ReadFile(scratch / "err.txt");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    if (!std::filesystem::exists(marker)) return "no marker within a minute: " + ReadFile(scratch / "err.txt");
    return {};
}

// The flags every scripted run shares: fast frames, a pinned moment, a data folder and the input script.
inline std::string ScriptedRun(const std::string& now, const std::filesystem::path& data,
                               const std::filesystem::path& script) {
    return "--fast --now " + now + " --frames 30000 --data-dir '" + data.string() + "' --input '" + script.string() +
           "'";
}

}  // namespace testsupport
