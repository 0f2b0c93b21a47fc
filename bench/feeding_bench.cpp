// One frame of a feeding with 30 lamps in flight (pools grown past their 24): the feed room's update and
// the engine's streams moving the flyers. Goal: under 2 % of a 60 Hz frame (333 us).
#include <benchmark/benchmark.h>

#include <vector>

#include "support/feed_rig.h"

namespace {

namespace Feed = GameLogic::LittlePirrinGame;

void BM_FeedingFrameWith30LampsInFlight(benchmark::State& state) {
  // Flights long enough to stay in the air for the whole run.
  TestSupport::FeedRig rig({1.0e6f, 0.0f, false, GameFramework::Animators::Ease::EaseInQuad});
  std::vector<Feed::FeedingLamp> lamps;
  for (int i = 0; i < 30; ++i) lamps.push_back({i % 24, 10});
  rig.Fly(lamps);
  rig.Frame(1.0f / 60);
  if (rig.lamps->GetFlyerInUseCount() != 30) state.SkipWithError("the lamps are not in flight");
  for (auto _ : state) rig.Frame(1.0f / 60);
  state.counters["inFlight"] = static_cast<double>(rig.lamps->GetFlyerInUseCount());
}
BENCHMARK(BM_FeedingFrameWith30LampsInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
