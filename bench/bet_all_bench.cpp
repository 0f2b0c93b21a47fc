// Betting all credits at the largest credits: must stay under 5 % of a 60 Hz frame (0.83 ms).
#include <benchmark/benchmark.h>

#include <limits>
#include <memory>

#include "slotgame/award/bet_amounts.h"
#include "slotgame/betting/bet_models.h"
#include "slotgame/betting/bet_presenters.h"
#include "slotgame/betting/bet_views.h"
#include "slotgame/credit/credit_views.h"
#include "slotgame/lamps/lamp_views.h"

namespace {

namespace Feed = GameLogic::LittlePirrinGame;

// Swallows the current bet number, so the presenter has a view to write to and no drawing cost
// enters the time.
struct NoCurrentBetView : Feed::ICurrentBetView {
  void SetNumber(int) override {}
};

void BM_BetAllCreditsAtTheLargestCredits(benchmark::State& state) {
  auto bets = std::make_shared<Feed::BetNumberPresenter>(std::make_shared<Feed::BetNumbersModel>(),
                                                         std::make_shared<Feed::MockBetNumbersView>());
  auto ratio = std::make_shared<Feed::BetRatioPresenter>(std::make_shared<Feed::MockBetRatioView>(),
                                                         std::make_shared<Feed::BetRatioModel>());
  ratio->SetBetRatio(1);
  auto credit = std::make_shared<Feed::LittlePirrinGameCreditPresenter>(
      std::make_shared<Feed::MockLittlePirrinGameCreditView>());
  // The largest int, 2,147,483,647, is the extreme case for sharing out credits: work that grows
  // with the credits would show here.
  credit->SetEnterFeedRoomCredits(std::numeric_limits<int>::max());
  Feed::BetAmountHandler handler(
      bets, ratio, std::make_shared<Feed::CurrentBetPresenter>(std::make_shared<NoCurrentBetView>()), credit,
      std::make_shared<Feed::BetSetting>());
  // Credits and ratio are set once, before the loop, and the bets are not cleared between
  // iterations. From the second pass on, the handler starts from the bets the previous pass left.
  for (auto _ : state) {
    handler.IncreaseBetsByAllCredit();
    // Reading the total gives the benchmark a result that depends on the bets, so the work cannot
    // be optimised away.
    benchmark::DoNotOptimize(bets->GetTotalBetCount());
  }
}
// In this unit the limit of 0.83 ms reads as about 830.
BENCHMARK(BM_BetAllCreditsAtTheLargestCredits)->Unit(benchmark::kMicrosecond);

}  // namespace
