#pragma once

namespace frontend {

// Sends what is written to the standard error output to /dev/null while it lives, and gives the output back
// as it was when it ends. The sound library's back ends (ALSA above all) print lines of their own when there
// is no sound device; the game says so itself in one clear line instead.
class QuietErrorOutput {
public:
    QuietErrorOutput();
    ~QuietErrorOutput();
    QuietErrorOutput(const QuietErrorOutput&) = delete;
    QuietErrorOutput& operator=(const QuietErrorOutput&) = delete;

private:
    int _kept = -1;  // the output as it was, or -1 when it could not be set aside
};

}  // namespace frontend
