#pragma once

#include <functional>
#include <string>

namespace platform {

// The engine's log. Lines go to standard error; a test can watch them through a sink.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, const std::string&)>;

    static void Info(const std::string& message);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);

    // Replaces the sink (an empty sink restores standard error); returns the previous one.
    static Sink SetSink(Sink sink);
    static void SetQuiet(bool quiet);
};

}  // namespace platform
