#pragma once

// The program's release version, as printed by --version.
const char* TuskaraVersion();
