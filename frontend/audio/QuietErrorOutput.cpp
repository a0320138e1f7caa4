#include "frontend/audio/QuietErrorOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace frontend {

QuietErrorOutput::QuietErrorOutput() {
    std::fflush(stderr);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    _kept = dup(STDERR_FILENO);
    if (_kept >= 0 && dup2(nowhere, STDERR_FILENO) < 0) {
        close(_kept);
        _kept = -1;
    }
    close(nowhere);
}

QuietErrorOutput::~QuietErrorOutput() {
    if (_kept < 0) return;
    std::fflush(stderr);
    dup2(_kept, STDERR_FILENO);
    close(_kept);
}

}  // namespace frontend
