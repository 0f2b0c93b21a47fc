// One engine frame with 1,000 live components spread over a shallow hierarchy.
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"

namespace {

class Spinner : public Engine::Component {
 protected:
  // A tiny update, so that the time shows the engine's cost of calling components and not the work
  // inside them.
  void Update() override { angle_ += GetRuntime().GetTime().DeltaTime(); }
  void LateUpdate() override { benchmark::DoNotOptimize(angle_); }

 private:
  float angle_ = 0.0f;
};

void BM_EngineFrame1000Components(benchmark::State& state) {
  Engine::Runtime runtime;
  // 50 groups of 20 items make the 1,000 components; the groups themselves carry no Spinner.
  for (int group = 0; group < 50; ++group) {
    Engine::GameObject& parent = runtime.CreateObject("group");
    for (int i = 0; i < 20; ++i) parent.CreateChild("item").AddComponent<Spinner>();
  }
  // One untimed step first, so that the new components' first-frame work stays out of the
  // measurement.
  runtime.Step();
  for (auto _ : state) runtime.Step();
  // Counts components, not frames, so the rate reads as components per second.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_EngineFrame1000Components);

}  // namespace
