/*
 * Runs the score-printing command over a fixed deal of awards and compares the lines it leaves in
 * the runtime's console word for word. The scripted drawer decides what each round wins, the bet
 * presenter holds the bet that the ticket figure is divided by, and the runtime owns the console.
 * The command is executed twice on the same objects, so the second block of four lines must equal
 * the first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "slotgame/award/award_drawer.h"
#include "slotgame/betting/bet_presenters.h"
#include "slotgame/betting/bet_views.h"
#include "ui/hotkeys/developer/print_little_pirrin_score_hot_key_command.h"

namespace {

namespace Feed = GameLogic::LittlePirrinGame;

struct NoBetView : Feed::ICurrentBetView {
  void SetNumber(int) override {}
};

// Deals the awards of a list in turn.
struct ScriptedDrawer : Feed::IDrawAwardHandler {
  // Wraps at the list's length: four draws over four awards leave next at 4, and 4 % 4 starts the
  // following run at index 0. The list must be filled before the first draw, as a remainder by
  // zero is undefined.
  std::shared_ptr<Feed::BaseAwardData> Draw() override { return awards[next++ % awards.size()]; }
  std::vector<std::shared_ptr<Feed::BaseAwardData>> awards;
  std::size_t next = 0;
};

std::shared_ptr<Feed::BaseAwardData> Simple(Feed::AwardType type, int score) {
  auto award = std::make_shared<Feed::BaseAwardData>();
  award->awardType = type;
  award->CurrentScore = score;
  return award;
}

TEST(PrintLittlePirrinScoreHotKeyCommand, WritesTheTotalsAndOneLinePerAwardTypeInTheOrderFirstDrawn) {
  auto runtime = std::make_shared<Engine::Runtime>();
  auto drawer = std::make_shared<ScriptedDrawer>();
  auto gold = std::make_shared<Feed::GoldAward>();
  gold->CurrentScore = 1000;  // not counted: a gold award scores its bet entries
  gold->scoreWithBets = {{0, 30}, {1, 20}};
  drawer->awards = {Simple(Feed::AwardType::Normal, 10), gold, Simple(Feed::AwardType::Normal, 4),
                    Simple(Feed::AwardType::Fruit, 7)};
  auto bets = std::make_shared<Feed::CurrentBetPresenter>(std::make_shared<NoBetView>());
  bets->SetCurrentBets(9);
  GameUI::PrintLittlePirrinScoreHotKeyCommand command(drawer, bets, runtime);
  // A multiple of the list's length, so that both runs begin at the same award.
  command.SetTotalRound(4);
  command.Execute();
  command.Execute();  // a second run starts from zero again
  std::vector<std::string> lines;
  for (const auto& line : runtime->GetConsole().Lines()) lines.push_back(line.text);
  // The total is 10 + (30 + 20) + 4 + 7 = 71; 71 / 4 rounds is 17.75, and 17.75 / 9 for the bet is
  // 1.9722.
  const std::vector<std::string> once = {
      "GameRound : 4, Score : 71, AdvScore : 17.75, Ticket : 1.9722",
      "NormalRound : 2, Score : 14, AdvScore : 7.00, Highest : 10, Lowest : 4",
      "GoldenCoinRound : 1, Score : 50, AdvScore : 50.00, Highest : 50, Lowest : 50",
      "FruitRound : 1, Score : 7, AdvScore : 7.00, Highest : 7, Lowest : 7",
  };
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4), once);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()), once);
  EXPECT_FALSE(command.IsProgressing());
}

}  // namespace
