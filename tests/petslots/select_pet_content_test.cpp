// The selected cat and the chosen empty slot.
#include "petslots/select_pet_content.h"

#include <gtest/gtest.h>

namespace {

using namespace GameLogic::PetSlotSystem;

TEST(SelectPetContentTest, CatZeroInSlotZeroUntilSetAndOneReplaceableListener) {
  SelectPetContent content;
  EXPECT_EQ(content.GetSelectPetID(), 0);
  EXPECT_EQ(content.GetSelectRoomSlotIndex(), 0);
  content.InvokeSelectPetIndexChanged();  // nothing registered yet
  std::vector<std::string> heard;
  // This subscription stays in scope to the end of the test, so "first" is silent because it was
  // replaced and not because its handle was gone.
  auto first = content.RegisterOnSelectIndexChanged([&] { heard.push_back("first"); });
  auto second = content.RegisterOnSelectIndexChanged([&] { heard.push_back("second"); });
  content.SetSelectPetId(-1);
  content.SetSelectRoomSlotIndex(7);
  // The two setters above notify nobody; the one entry in heard comes from this call. The id -1 is
  // stored like any other.
  content.InvokeSelectPetIndexChanged();
  EXPECT_EQ(heard, (std::vector<std::string>{"second"}));
  EXPECT_EQ(content.GetSelectPetID(), -1);
  EXPECT_EQ(content.GetSelectRoomSlotIndex(), 7);
  // Resetting the current handle removes the listener, so invoking again is harmless and the count
  // stays 1.
  second.Reset();
  content.InvokeSelectPetIndexChanged();
  EXPECT_EQ(heard.size(), 1u);
}

TEST(SelectVacancySlotHolderTest, AChosenEmptySlotUntilUnselected) {
  SelectVacancySlotHolder holder;
  EXPECT_FALSE(holder.IsSelectVacancySlot());
  EXPECT_EQ(holder.GetSelectVacancySlot(), -1);
  // Slot 0 is a real choice; -1 is what stands for none, so a test for a positive index would miss
  // it.
  holder.SelectVacancySlotIndex(0);
  EXPECT_TRUE(holder.IsSelectVacancySlot());
  EXPECT_EQ(holder.GetSelectVacancySlot(), 0);
  holder.UnselectVacancySlot();
  EXPECT_FALSE(holder.IsSelectVacancySlot());
}

}  // namespace
