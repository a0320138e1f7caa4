/*
 * Sends each log line to the installed sink or, when there is none, to standard error with its
 * level in front. Info, Warning and Error all go through Write, which reads the sink and the quiet
 * flag kept by SetSink and SetQuiet.
 */
#include "platform/Log.h"

#include <iostream>

namespace platform {
namespace {

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

bool& Quiet() {
    static bool quiet = false;
    return quiet;
}

const char* LevelName(Log::Level level) {
    switch (level) {
        case Log::Level::Info: return "info";
        case Log::Level::Warning: return "warning";
        case Log::Level::Error: return "error";
    }
    return "log";
}

void Write(Log::Level level, const std::string& message) {
    if (CurrentSink()) {
        CurrentSink()(level, message);
        return;
    }
    // Quiet drops info lines on standard error only: a sink has already taken the line above, so
    // it receives every level.
    if (Quiet() && level == Log::Level::Info) return;
    std::cerr << "[tuskara " << LevelName(level) << "] " << message << '\n';
}

}  // namespace

void Log::Info(const std::string& message) { Write(Level::Info, message); }
void Log::Warning(const std::string& message) { Write(Level::Warning, message); }
void Log::Error(const std::string& message) { Write(Level::Error, message); }

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetQuiet(bool quiet) { Quiet() = quiet; }

}  // namespace platform
