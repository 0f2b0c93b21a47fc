// Betting all credits at the largest credits: must stay under 5 % of a 60 Hz frame (0.83 ms).
#include <benchmark/benchmark.h>

#include <limits>
#include <memory>

#include "framework/call_recorder.h"
#include "slotgame/award/bet_amounts.h"

namespace {

namespace Feed = GameLogic::LittlePirrinGame;

void BM_BetAllCreditsAtTheLargestCredits(benchmark::State& state) {
  auto bets = std::make_shared<Feed::BetNumberPresenter>();
  auto ratio = std::make_shared<Feed::BetRatioPresenter>();
  ratio->SetBetRatio(1);
  auto credit = std::make_shared<Feed::LittlePirrinGameCreditPresenter>(
      std::make_shared<GameFramework::CallRecorder>());
  credit->SetCurrentCredits(std::numeric_limits<int>::max());
  Feed::BetAmountHandler handler(bets, ratio, std::make_shared<Feed::CurrentBetPresenter>(), credit,
                                 std::make_shared<Feed::BetSetting>());
  for (auto _ : state) {
    handler.IncreaseBetsByAllCredit();
    benchmark::DoNotOptimize(bets->GetTotalBetCount());
  }
}
BENCHMARK(BM_BetAllCreditsAtTheLargestCredits)->Unit(benchmark::kMicrosecond);

}  // namespace
