#pragma once

#include <string>
#include <vector>

#include "platform/Log.h"

// Collects the warnings logged while it lives; the previous log sink comes back at the end.
class LoggedWarnings {
public:
    LoggedWarnings()
        : _previous(platform::Log::SetSink([this](platform::Log::Level level, const std::string& line) {
              if (level == platform::Log::Level::Warning) _lines.push_back(line);
          })) {}
    ~LoggedWarnings() { platform::Log::SetSink(_previous); }
    LoggedWarnings(const LoggedWarnings&) = delete;
    LoggedWarnings& operator=(const LoggedWarnings&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
    platform::Log::Sink _previous;
};
