#pragma once

#include <string>

namespace benchwindow {

// Whether the benchmark filter may pick a screen case; building the park for them takes seconds, which a
// run of other benchmarks is spared.
bool ScreenCasesWanted(const std::string& filter);
// Builds the park and adds one case for the park alone and one for each screen of the main scene.
void RegisterScreenBenchmarks();

}  // namespace benchwindow
