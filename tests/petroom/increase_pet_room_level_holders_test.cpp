// The levels a game changed: a room level-up only when the room rose, stars as set.
#include "petroom/increase_pet_room_level_holders.h"

#include <gtest/gtest.h>

namespace {

using namespace GameLogic::PetRoomSystem;

// The amount is a plain signed difference: 5 - 3 gives 2, and with the before level still 3, an
// after level of 2 gives -1. A drop is reported as a negative number, not clamped to 0.
TEST(IncreasePetLevelHolder, GainIsAfterMinusBeforeAndResetClearsBoth) {
  IncreasePetLevelHolder holder;
  holder.SetBeforePetLevel(3);
  holder.SetAfterPetLevel(5);
  EXPECT_EQ(holder.GetIncreasePetLevelAmount(), 2);
  holder.SetAfterPetLevel(2);
  EXPECT_EQ(holder.GetIncreasePetLevelAmount(), -1);
  holder.ResetPetLevel();
  EXPECT_EQ(holder.GetIncreasePetLevelAmount(), 0);
}

TEST(IncreasePetRoomLevelHolder, LevelsUpOnlyWhenTheRoomRose) {
  struct Case {
    int before, after;
    bool levelUp;
  };
  // Equal and falling levels both count as no level-up, and a rise of several levels (0 to 4)
  // gives the same single true as a rise of one.
  for (const Case& c : {Case{1, 2, true}, Case{1, 1, false}, Case{3, 2, false}, Case{0, 4, true}}) {
    SCOPED_TRACE(std::to_string(c.before) + "->" + std::to_string(c.after));
    IncreasePetRoomLevelHolder holder;
    holder.SetPetRoomBeforeLevel(c.before);
    holder.SetPetRoomAfterLevel(c.after);
    EXPECT_EQ(holder.IsPetRoomLevelUp(), c.levelUp);
    holder.ResetPetRoomLevel();
    // After the reset the two levels compare as not risen, whichever case ran before it.
    EXPECT_FALSE(holder.IsPetRoomLevelUp());
  }
}

TEST(IncreasePetStartHolder, KeepsTheStarsUntilReset) {
  IncreasePetStartHolder holder;
  EXPECT_EQ(holder.GetObtainStarAmount(), 0);
  holder.SetObtainStarAmount(3);
  EXPECT_EQ(holder.GetObtainStarAmount(), 3);
  holder.ResetObtainStarAmount();
  EXPECT_EQ(holder.GetObtainStarAmount(), 0);
}

}  // namespace
