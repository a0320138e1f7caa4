// The benchmarks' program: the library's own start, with the screen cases added once the filter is known,
// since they are made from the screens of a built park.
#include <benchmark/benchmark.h>

#include "bench/ScreenBenchmarks.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (benchwindow::ScreenCasesWanted(benchmark::GetBenchmarkFilter())) benchwindow::RegisterScreenBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
