#pragma once
// One cup of the pin-ball row and a nine-slot layout of cups.
#include <array>
#include <string>

namespace GameLogic::PinBall {

struct CupData {
  enum class Type : int {
    FAIL = 0,       // empty slot: the row shows a spring
    SCORE = 1,      // a cup with points
    BIG_PRIZE = 2,  // golden cup
    RAINBOW = 3,    // a cup of the rainbow shoot; never read from a file
    NoScore = 4,    // a cup worth nothing
    Heart = 5,      // feeds the lucky game
  };

  int index = 0;  // slot 0..8 from the left
  Type type = Type::FAIL;
  int score = 0;  // before the game's score ratio; 0 but for SCORE and BIG_PRIZE
};

// "FAIL", "SCORE", ...: the names the logs use.
const char* CupTypeName(CupData::Type type);

struct ArrangementData {
  static constexpr int CupCount = 9;

  int index = 0;  // the layout id
  std::array<CupData, CupCount> cupGroupData{};
  int goldCupIndex = 0;  // slot of the right-most golden cup; 0 without one

  // The nine type names, each followed by a blank (for logs).
  std::string ToString() const;
};

}  // namespace GameLogic::PinBall
