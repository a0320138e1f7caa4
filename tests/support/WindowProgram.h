#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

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

// Runs the real program in an offscreen window with a silent sound device, its runtime folder, output and
// error files in SCRATCH. ENVIRONMENT comes before the program ("TUSKARA_ADS=instant ..."), ARGUMENTS after it,
// each quoted by the caller where it needs it. In the sanitizer build the program's leaks are not checked:
// telling SDL's driver allocations from ours needs the slow unwinder, which makes a whole run take minutes
// (the in-process tests cover our code).
inline WindowRunResult RunWindowProgram(const std::filesystem::path& scratch, const std::string& environment,
                                        const std::string& arguments) {
    const auto runtime = scratch / "runtime";
    const auto out = scratch / "out.txt";
    const auto err = scratch / "err.txt";
    std::filesystem::create_directories(runtime);
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
                                "XDG_RUNTIME_DIR='" + runtime.string() + "' " + environment + " '" TUSKARA_PROGRAM
                                "' " + arguments + " >'" + out.string() + "' 2>'" + err.string() + "' </dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

// The flags every scripted run shares: fast frames, a pinned moment, a data folder and the input script.
inline std::string ScriptedRun(const std::string& now, const std::filesystem::path& data,
                               const std::filesystem::path& script) {
    return "--fast --now " + now + " --frames 30000 --data-dir '" + data.string() + "' --input '" + script.string() +
           "'";
}

}  // namespace testsupport
