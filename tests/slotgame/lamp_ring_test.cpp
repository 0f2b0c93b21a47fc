/*
 * Exercises the 24-lamp ring from numbers to pixels: which symbol and bet slot a position stands
 * for, where it sits in the world, how many lights hold a lamp on, and how the views draw lamps
 * and bet numbers. The converter tests call their objects directly. The room tests share a fixture
 * in which one mock view and one counter model are handed to a holder, so a test can act through
 * the holder and read either side. The template-built views are created under a Canvas in a
 * Runtime of their own and need SetUp before use.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "framework/exceptions.h"
#include "slotgame/lamps/lamp_converters.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/lamps/lamps_room.h"
#include "slotgame/views/image_view.h"

namespace {

using namespace GameLogic::LittlePirrinGame;
using L = LampEnum;

// Hands back the text of an IndexOutOfRangeException so that a test can compare the wording as
// well as the type. A call that returns normally gives "nothing thrown", which equals none of the
// expected messages; an exception of another type passes through and fails the test.
std::string ThrownMessage(const std::function<void()>& call) {
  try {
    call();
  } catch (const GameFramework::IndexOutOfRangeException& e) {
    return e.what();
  }
  return "nothing thrown";
}

TEST(PositionIdAndLampEnumConverter, EverySymbolsPositionsCarryItAndCoverTheRing) {
  PositionIdAndLampEnumConverter converter(std::make_shared<Engine::Random>(7));
  const std::map<L, std::vector<int>> inverse = {{L::GoldenCoin, {1}},   {L::Bonus, {12}},
                                                 {L::Bell, {10, 22}},    {L::Orange, {9, 21}},
                                                 {L::Lemon, {3, 15}},    {L::Apple, {2, 7, 19}},
                                                 {L::Watermelon, {4}},   {L::Star, {16}},
                                                 {L::Seven, {13}},       {L::SmallBar, {23}},
                                                 {L::BigBar, {0}},       {L::BlackOnceMore, {6}},
                                                 {L::RedOnceMore, {18}}, {L::Cherry, {5, 8, 11, 14, 17, 20}}};
  ASSERT_EQ(converter.GetTotalAwardsLength(), 24);
  int covered = 0;
  for (const auto& [symbol, positions] : inverse) {
    for (int position : positions) EXPECT_EQ(converter.GetLampEnum(position), symbol) << position;
    covered += static_cast<int>(positions.size());
  }
  // Nine single lamps, three pairs, three apples and six cherries make 9 + 6 + 3 + 6 = 24. A
  // position listed under two symbols would already have failed above, so the sum shows that no
  // position is left out.
  EXPECT_EQ(covered, 24);
  EXPECT_THROW(converter.GetLampEnum(24), GameFramework::IndexOutOfRangeException);
  EXPECT_THROW(converter.GetLampEnum(-1), GameFramework::IndexOutOfRangeException);
}

TEST(PositionIdAndLampEnumConverter, ASingleLampIsAlwaysItsPositionAndCherriesSpreadOverSix) {
  PositionIdAndLampEnumConverter converter(std::make_shared<Engine::Random>(2024));
  // With one position to choose from, the random source must have no influence, hence the repeated
  // draws.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(converter.GetPositionIdFromLampEnum(L::Seven), 13);
  // The int overload answers 0 both for BigBar, whose position is 0, and for an unknown symbol
  // such as 99, so a caller can't tell the two apart by the result.
  EXPECT_EQ(converter.GetPositionIdFromLampEnum(static_cast<int>(L::BigBar)), 0);
  EXPECT_EQ(converter.GetPositionIdFromLampEnum(99), 0);  // no such symbol

  std::map<int, int> counts;
  // An even draw gives 6000 / 6 = 1000 hits for each position with a standard deviation of about
  // 29, so the limits of 850 and 1150 leave roughly five deviations of room.
  for (int i = 0; i < 6000; ++i) ++counts[converter.GetPositionIdFromLampEnum(L::Cherry)];
  // Checked before the loop, because counts[position] would insert a missing key with 0. Six keys,
  // with each listed position hit, also means that no cherry landed elsewhere.
  ASSERT_EQ(counts.size(), 6u);
  for (int position : {5, 8, 11, 14, 17, 20}) {
    EXPECT_GT(counts[position], 850) << position;
    EXPECT_LT(counts[position], 1150) << position;
  }
}

TEST(LampEnumAndBetIdConverter, BarsShareSlotZeroAndSpecialLampsHaveNone) {
  LampEnumAndBetIdConverter converter;
  // The slot -1 means that the symbol can't be bet on. SmallBar and BigBar both give 0, so a slot
  // doesn't lead back to a single symbol.
  const std::map<L, int> slots = {
      {L::GoldenCoin, -1}, {L::Bonus, -1},         {L::Bell, 4},         {L::Orange, 6}, {L::Lemon, 5},
      {L::Apple, 7},       {L::Watermelon, 3},     {L::Star, 2},         {L::Seven, 1},  {L::SmallBar, 0},
      {L::BigBar, 0},      {L::BlackOnceMore, -1}, {L::RedOnceMore, -1}, {L::Cherry, 8}};
  for (const auto& [symbol, slot] : slots) EXPECT_EQ(converter.GetBetIdByLampEnum(symbol), slot);
  // None of the fourteen symbols above has this value, as each of them returned a slot. An unknown
  // symbol raises here instead of giving -1, which is kept for the special lamps.
  EXPECT_THROW(converter.GetBetIdByLampEnum(static_cast<L>(14)), GameFramework::ArgumentOutOfRangeException);
}

TEST(PositionConverter, RingAndMagnificationPointsWithTheirRangeErrors) {
  // The provider is a temporary that is gone after this statement, so the converter it creates
  // must not depend on it.
  auto ring = PositionConverterProvider().Create();
  auto top = ring->GetWorldPositionOf(0);
  EXPECT_FLOAT_EQ(top.x, 0.0f);
  EXPECT_FLOAT_EQ(top.y, 3.34f);
  EXPECT_FLOAT_EQ(top.z, 40.0f);
  auto last = ring->GetWorldPositionOf(23);
  EXPECT_FLOAT_EQ(last.x, -0.69f);
  EXPECT_FLOAT_EQ(last.y, 3.25f);
  // The message runs the index straight into the range. The range is the number of points, so 24
  // is the first index that fails and 23 the last that works.
  EXPECT_EQ(ThrownMessage([&] { ring->GetWorldPositionOf(24); }), "index out of range,index: 24range:24");
  EXPECT_EQ(ThrownMessage([&] { ring->GetWorldPositionOf(-1); }), "index out of range,index: -1range:24");

  // The magnification row has nine points, 0 to 8, running from left to right at depth 20, while
  // the ring lies at depth 40.
  auto row = MagPositionsProvider().Create();
  EXPECT_FLOAT_EQ(row->GetWorldPositionOf(0).x, -3.19f);
  EXPECT_FLOAT_EQ(row->GetWorldPositionOf(8).x, 3.13f);
  EXPECT_FLOAT_EQ(row->GetWorldPositionOf(4).y, -4.31f);
  EXPECT_FLOAT_EQ(row->GetWorldPositionOf(4).z, 20.0f);
  EXPECT_EQ(ThrownMessage([&] { row->GetWorldPositionOf(9); }), "index out of range,index: 9range:9");
}

class LampRoomHolderTest : public ::testing::Test {
 protected:
  std::shared_ptr<MockBrightLampView> view_ = std::make_shared<MockBrightLampView>();
  // The length of this vector sets the size of the ring: one counter for each lamp, all starting
  // at zero.
  std::shared_ptr<LampsRoomModel> model_ = std::make_shared<LampsRoomModel>(std::vector<int>(24, 0));
  // Members are initialised in the order of their declaration, so view_ and model_ must stay above
  // the holder that is built from them.
  LampRoomHolder holder_{view_, model_};
};

TEST_F(LampRoomHolderTest, ALampStaysLitUntilItsLastLightLeavesAndNeverCountsBelowZero) {
  // The counter of lamp 7 goes 1, 2, 1 here, and the lamp is still lit because one light remains.
  holder_.CheckIn(7);
  holder_.CheckIn(7);
  holder_.CheckOut(7);
  EXPECT_TRUE(view_->IsLampOn(7));
  holder_.CheckOut(7);
  EXPECT_FALSE(view_->IsLampOn(7));
  // A check-out with no light left must stop at 0. If the counter fell to -1, the next CheckIn
  // would only bring it back to 0 and the lamp would stay dark.
  holder_.CheckOut(7);
  EXPECT_EQ(model_->GetCount(7), 0);
  EXPECT_FALSE(view_->IsLampOn(7));
  holder_.CheckIn(7);  // one light is enough again
  EXPECT_TRUE(view_->IsLampOn(7));
}

TEST_F(LampRoomHolderTest, RefreshRedrawsFromTheCountersAndClearDarkensEverything) {
  holder_.CheckIn(3);
  holder_.CheckIn(20);
  // The view is made to disagree with the counters both ways: lamp 11 is lit with a count of 0 and
  // lamp 20 is dark with a count of 1. Refresh has to side with the counters.
  view_->TurnOnLamp(11);  // drawn without a counter
  view_->TurnOffLamp(20);
  holder_.Refresh();
  EXPECT_TRUE(view_->IsLampOn(3));
  EXPECT_TRUE(view_->IsLampOn(20));
  EXPECT_FALSE(view_->IsLampOn(11));
  // Both sides must be emptied; with counters left over, a later Refresh would light lamps 3 and
  // 20 again.
  holder_.ClearAllLamps();
  for (int lamp = 0; lamp < 24; ++lamp) {
    EXPECT_FALSE(view_->IsLampOn(lamp));
    EXPECT_TRUE(model_->IsEmpty(lamp));
  }
}

TEST_F(LampRoomHolderTest, NeighboursWrapRoundTheRingAndLampsOffTheRingAreErrors) {
  EXPECT_EQ(holder_.GetOneClockWiseFrom(23), 0);
  EXPECT_EQ(holder_.GetOneClockWiseFrom(5), 6);
  EXPECT_EQ(holder_.GetOneCounterClockwiseFrom(0), 23);
  EXPECT_EQ(holder_.GetOneCounterClockwiseFrom(5), 4);
  EXPECT_EQ(holder_.GetTotal(), 24);
  // Only the neighbour functions wrap. A lamp number given to CheckIn or CheckOut must already lie
  // in 0 to 23.
  EXPECT_THROW(holder_.CheckIn(24), GameFramework::IndexOutOfRangeException);
  EXPECT_THROW(holder_.CheckOut(-1), GameFramework::IndexOutOfRangeException);
}

TEST(BrightLampsView, ChildIIsPositionIAndItsSpriteCanChange) {
  Engine::Runtime runtime;
  auto* view = BrightLampsViewTemplate().InstantiateAs<BrightLampsView>(runtime.CreateObject("Canvas"));
  ASSERT_NE(view, nullptr);
  view->SetUp();
  for (int lamp = 0; lamp < 24; ++lamp) EXPECT_TRUE(view->IsLampOn(lamp));  // lit until darkened
  // SetUp leaves all lamps lit, so they are darkened first; otherwise a lit lamp 5 would prove
  // nothing about TurnOnLamp.
  view->TurnOffAll();
  view->TurnOnLamp(5);
  // A lamp's state is the active flag of the child with the same index, so reordering the children
  // in the template would renumber the lamps.
  EXPECT_TRUE(view->GetGameObject().GetChild(5).ActiveSelf());
  EXPECT_FALSE(view->IsLampOn(4));
  view->TurnOffLamp(5);
  EXPECT_FALSE(view->IsLampOn(5));
  view->ChangeSpriteOf(2, Engine::Sprite("Seven"));
  EXPECT_EQ(view->GetGameObject().GetChild(2).GetComponent<Engine::UI::Image>()->GetSprite(),
            Engine::Sprite("Seven"));
  EXPECT_THROW(view->TurnOnLamp(24), GameFramework::IndexOutOfRangeException);
}

TEST(BrightLampsView, ALampWithoutItsImageViewStopsTheSetUp) {
  Engine::Runtime runtime;
  auto* view = BrightLampsViewTemplate().InstantiateAs<BrightLampsView>(runtime.CreateObject("Canvas"));
  // SetUp expects an image view on the children it finds and raises on one without it, so no other
  // kind of object can be placed directly under this view.
  view->GetGameObject().CreateChild("Stray");
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);
}

TEST(BetNumbersView, NumbersPerSlotAndTheirErrors) {
  Engine::Runtime runtime;
  auto* view = BetNumbersViewTemplate().InstantiateAs<BetNumbersView>(runtime.CreateObject("Canvas"));
  ASSERT_NE(view, nullptr);
  view->SetUp();
  for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(view->GetBetNumber(slot), 0);
  // A list shorter than the nine slots is accepted and fills them from slot 0: the 3 lands in slot
  // 2, and slot 3 reads 0.
  view->SetBetNumbers({1, 2, 3});
  EXPECT_EQ(view->GetBetNumber(2), 3);
  EXPECT_EQ(view->GetBetNumber(3), 0);
  view->SetCountsOfBet(8, 30);
  EXPECT_EQ(view->GetBetNumber(8), 30);
  // Larger numbers are capped, not cut to their last digits: 123 is shown as 99, not 23.
  view->SetCountsOfBet(7, 123);  // two digits
  EXPECT_EQ(view->GetBetNumber(7), 99);
  EXPECT_EQ(&view->GetBetNumberByIndex(8), &view->GetGameObject().GetChild(8));
  view->ClearAllNumberToZero();
  EXPECT_EQ(view->GetBetNumber(8), 0);
  for (int bad : {9, -1}) {
    // Caught by hand because the text is compared too; ADD_FAILURE covers the case where the call
    // returns without raising.
    try {
      view->SetCountsOfBet(bad, 1);
      ADD_FAILURE() << bad;
    } catch (const GameFramework::ArgumentOutOfRangeException& e) {
      EXPECT_STREQ(e.what(), "out of range");
    }
  }
  // Ten numbers are one more than there are slots, and the surplus raises instead of being
  // dropped.
  EXPECT_THROW(view->SetBetNumbers(std::vector<int>(10, 1)), GameFramework::ArgumentOutOfRangeException);
}

TEST(DarkLampsView, WithoutItsRectangleTheSetUpFails) {
  Engine::Runtime runtime;
  // Added to a bare object, the component has no rectangle to work with; the same SetUp succeeds
  // below on the object built by the template.
  auto* view = runtime.CreateObject("Dark").AddComponent<DarkLampsView>();
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);
  auto* built = DarkLampsViewTemplate().InstantiateAs<DarkLampsView>(runtime.CreateObject("Canvas"));
  EXPECT_NO_THROW(built->SetUp());
}

}  // namespace
