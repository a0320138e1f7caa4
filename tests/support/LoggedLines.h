#pragma once

#include <string>
#include <vector>

#include "platform/Log.h"

namespace testsupport {

// Collects the lines logged at one level while it lives; the previous log sink comes back at the end.
class LoggedLines {
public:
    explicit LoggedLines(platform::Log::Level level)
        : _previous(platform::Log::SetSink([this, level](platform::Log::Level at, const std::string& line) {
              if (at == level) _lines.push_back(line);
          })) {}
    ~LoggedLines() { platform::Log::SetSink(_previous); }
    LoggedLines(const LoggedLines&) = delete;
    LoggedLines& operator=(const LoggedLines&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
    platform::Log::Sink _previous;
};

// The errors logged while it lives: what an error that ended a piece of work left behind.
class LoggedErrors : public LoggedLines {
public:
    LoggedErrors() : LoggedLines(platform::Log::Level::Error) {}
};

}  // namespace testsupport
