/*
 * Simulates many slot-game rounds in one call and logs the score statistics to the console. Each
 * drawn award is reduced to one score, which goes into the overall total and into the statistics
 * of its award type. After the last round, one summary line is logged, then one line for each type
 * that was drawn.
 */
#include "ui/hotkeys/developer/print_little_pirrin_score_hot_key_command.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "engine/container/factory.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "slotgame/award/award_drawer.h"
#include "slotgame/betting/bet_presenters.h"

namespace GameUI {

namespace Feed = GameLogic::LittlePirrinGame;

namespace {

// By the award type's value.
constexpr const char* kAwardTypeNames[] = {"Normal",     "Additional", "OnceMore", "Fruit",
                                           "GoldenCoin", "Train",      "BarAward"};

// A value beyond the table gives an empty name, and a negative one does too, since it becomes a
// huge index. Value 3 gives "Fruit", so its log line starts with "FruitRound".
const char* AwardTypeName(Feed::AwardType type) {
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(kAwardTypeNames) ? kAwardTypeNames[index] : "";
}

// A gold award's score is the sum over its bets: bets scoring 20 and 30 count as 50. The cast
// relies on IsGoldAward being true only for GoldAward objects.
int ScoreOf(const Feed::BaseAwardData& award) {
  if (!award.IsGoldAward()) return award.GetTotalScore();
  int score = 0;
  for (const auto& bet : static_cast<const Feed::GoldAward&>(award).scoreWithBets) score += bet.score;
  return score;
}

}  // namespace

PrintLittlePirrinScoreHotKeyCommand::PrintLittlePirrinScoreHotKeyCommand(
    std::shared_ptr<Feed::IDrawAwardHandler> drawer, std::shared_ptr<Feed::CurrentBetPresenter> currentBets,
    std::shared_ptr<Engine::Runtime> runtime)
    : drawer_(std::move(drawer)),
      currentBetPresenter_(std::move(currentBets)),
      runtime_(std::move(runtime)) {}

void PrintLittlePirrinScoreHotKeyCommand::OnExecuteEventTriggeredEvent() {
  // Resets the totals so that a repeated run does not add to the last one.
  data_.clear();
  totalScore_ = 0;
  for (int round = 0; round < totalRound_; ++round) {
    std::shared_ptr<Feed::BaseAwardData> award = drawer_->Draw();
    const int score = ScoreOf(*award);
    auto entry =
        std::find_if(data_.begin(), data_.end(), [&](const auto& e) { return e.first == award->awardType; });
    // Types are added when first drawn, so the log follows that order and each listed type has a
    // Count of at least 1, which keeps its average from dividing by zero. The iterator is taken
    // from insert because growth can invalidate the old one.
    if (entry == data_.end()) entry = data_.insert(data_.end(), {award->awardType, {}});
    PrintLittlePirrinScoreData& stats = entry->second;
    ++stats.Count;
    stats.TotalScore += static_cast<float>(score);
    stats.HighestScore = std::max(stats.HighestScore, score);
    stats.LowestScore = std::min(stats.LowestScore, score);
    totalScore_ += static_cast<float>(score);
  }
  const float rounds = static_cast<float>(totalRound_);
  const float average = totalScore_ / rounds;
  Engine::Console& console = runtime_->GetConsole();
  // Ticket is the average score per round divided by the current bet: 950000 points in 10000
  // rounds average 95, which at a bet of 100 gives 0.9500.
  console.Log(fmt::format("GameRound : {}, Score : {:.0f}, AdvScore : {:.2f}, Ticket : {:.4f}", totalRound_,
                          totalScore_, average,
                          average / static_cast<float>(currentBetPresenter_->GetCurrentBets())));
  for (const auto& [type, stats] : data_)
    console.Log(fmt::format("{}Round : {}, Score : {:.0f}, AdvScore : {:.2f}, Highest : {}, Lowest : {}",
                            AwardTypeName(type), stats.Count, stats.TotalScore,
                            stats.TotalScore / static_cast<float>(stats.Count), stats.HighestScore,
                            stats.LowestScore));
  OnExecuteEnd();
}

ENGINE_DI_FACTORY(PrintLittlePirrinScoreHotKeyCommand)

}  // namespace GameUI
