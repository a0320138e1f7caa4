#pragma once

#include "support/LoggedLines.h"

// Collects the warnings logged while it lives; the previous log sink comes back at the end.
class LoggedWarnings : public testsupport::LoggedLines {
public:
    LoggedWarnings() : LoggedLines(platform::Log::Level::Warning) {}
};
