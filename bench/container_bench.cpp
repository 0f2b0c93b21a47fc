// Resolving a graph of 200 single-instance classes, each taking two earlier ones.
#include <benchmark/benchmark.h>

#include <utility>

#include "engine/container/factory.h"
#include "engine/container/kernel.h"

namespace {

using Engine::DI::Deps;
using Engine::DI::Kernel;

template <int N>
struct Node;
template <>
struct Node<0> {};
template <int N>
struct Node {
  using Inject = Deps<Node<N - 1>, Node<N / 2>>;
  Node(std::shared_ptr<Node<N - 1>> a, std::shared_ptr<Node<N / 2>> b)
      : first(std::move(a)), second(std::move(b)) {}
  std::shared_ptr<Node<N - 1>> first;
  std::shared_ptr<Node<N / 2>> second;
};
template <int N>
std::shared_ptr<void> EngineDIFactory(Engine::DI::FactoryOf<Node<N>>, Engine::DI::Context& context) {
  return Engine::DI::Detail::MakeErased<Node<N>>(context);
}

constexpr int kNodes = 200;

template <int... Is>
void BindAll(Kernel& kernel, std::integer_sequence<int, Is...>) {
  (kernel.Bind<Node<Is>>().ToSelf().InSingletonScope(), ...);
}

// A fresh container per iteration: bind all, then one resolve builds the whole graph.
void BM_ResolveSingletonGraph(benchmark::State& state) {
  for (auto _ : state) {
    Kernel kernel;
    BindAll(kernel, std::make_integer_sequence<int, kNodes>{});
    benchmark::DoNotOptimize(kernel.Get<Node<kNodes - 1>>());
  }
  state.counters["classes"] = kNodes;
}
BENCHMARK(BM_ResolveSingletonGraph);

// The graph already made: a resolve returns the cached instance.
void BM_ResolveCachedSingleton(benchmark::State& state) {
  Kernel kernel;
  BindAll(kernel, std::make_integer_sequence<int, kNodes>{});
  kernel.Get<Node<kNodes - 1>>();
  for (auto _ : state) benchmark::DoNotOptimize(kernel.Get<Node<kNodes - 1>>());
}
BENCHMARK(BM_ResolveCachedSingleton);

}  // namespace
