/*
 * Checks the choice of a score ratio and the exchange of score for yarn. The model holds rows and
 * a current index: loading puts the index on the first row, the arrows move it round the ends, and
 * both getters read the row it points at.
 */
#include "petslots/gateway/game_score_ratio_model.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/exceptions.h"
#include "petslots/gateway/game_score_exchanger.h"

namespace {

using GameLogic::PetSlotSystem::EnterLittleGameSetting;
using GameLogic::PetSlotSystem::GameScoreExchanger;
using GameLogic::PetSlotSystem::GameScoreRatioModel;

// Each row is a room level, then the ratio it allows.
const std::vector<EnterLittleGameSetting> kThree{{1, 100}, {3, 500}, {5, 1000}};

TEST(GameScoreRatioModel, ArrowsWrapAtBothEnds) {
  const struct {
    std::vector<EnterLittleGameSetting> settings;
    std::string moves;  // n = next, p = previous
    float ratio;
    int level;
  } cases[] = {
      {kThree, "", 100, 1},   {kThree, "n", 500, 3},  {kThree, "nn", 1000, 5}, {kThree, "nnn", 100, 1},
      {kThree, "p", 1000, 5}, {kThree, "pp", 500, 3}, {{{2, 50}}, "n", 50, 2}, {{{2, 50}}, "p", 50, 2},
  };
  for (const auto& c : cases) {
    GameScoreRatioModel model;
    model.SetLittleGameEnterSettings(c.settings);
    // From the first of three rows, "pp" goes to the last and then to the middle one: ratio 500,
    // level 3. A single row leads back to itself.
    for (char move : c.moves) move == 'n' ? model.SwitchToNextRatio() : model.SwitchToPrevRatio();
    EXPECT_EQ(model.GetCurrentRatio(), c.ratio) << c.moves;
    EXPECT_EQ(model.GetCurrentPetRoomLevelCondition(), c.level) << c.moves;
  }
}

TEST(GameScoreRatioModel, MoreRowsAreAppendedAndTheIndexGoesBackToTheFirst) {
  GameScoreRatioModel model;
  model.SetLittleGameEnterSettings({{1, 100}});
  model.SetLittleGameEnterSettings({{4, 400}});
  EXPECT_EQ(model.GetCurrentRatio(), 100);
  model.SwitchToPrevRatio();
  EXPECT_EQ(model.GetCurrentRatio(), 400);
}

TEST(GameScoreRatioModel, NoRowsIsTheRangeError) {
  GameScoreRatioModel model;
  try {
    // With no rows the highest index is -1, below the lowest, 0, so the load itself throws.
    model.SetLittleGameEnterSettings({});
    FAIL() << "no error";
  } catch (const GameFramework::ArgumentException& e) {
    EXPECT_NE(std::string(e.what()).find("min:0 > max:-1"), std::string::npos) << e.what();
  }
  EXPECT_THROW(model.GetCurrentRatio(), GameFramework::ArgumentException);
}

TEST(GameScoreExchanger, OneYarnPerWholeHundred) {
  // Division drops the fraction toward zero, so -150 gives -1 and not -2.
  const struct { int score, yarn; } cases[] = {{0, 0}, {99, 0}, {100, 1}, {250, 2}, {-150, -1}};
  for (const auto& c : cases) EXPECT_EQ(GameScoreExchanger().ExchangeScoreToYarn(c.score), c.yarn) << c.score;
}

}  // namespace
