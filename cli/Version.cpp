/*
 * Gives callers the version text without exposing the TUSKARA_VERSION constant.
 */
#include "cli/Version.h"

const char* TuskaraVersion() { return TUSKARA_VERSION; }
