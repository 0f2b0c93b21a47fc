#pragma once
// Run counts a benchmark fixes for itself. The smoke run (CATGAME_BENCH_SMOKE set, as the test build's
// "Bench.SmokeRun" does) runs each benchmark once, so that a benchmark that aborts or errors is seen.
#include <cstdlib>

namespace Bench {

inline bool IsSmokeRun() { return std::getenv("CATGAME_BENCH_SMOKE") != nullptr; }
// `runs`, or 1 in the smoke run.
inline int Runs(int runs) { return IsSmokeRun() ? 1 : runs; }

}  // namespace Bench
