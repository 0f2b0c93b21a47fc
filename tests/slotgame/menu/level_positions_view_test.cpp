/*
 * Checks that the children of the positions object become numbered level positions, reached
 * through the background view. The fixture places three children, attaches both components and
 * runs the background's SetUp, which fixes the positions; the tests then ask the background view
 * alone.
 */
#include "slotgame/menu/level_positions_view.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "framework/exceptions.h"

namespace {

using GameLogic::LittlePirrinGame::LevelBackGroundView;
using GameLogic::LittlePirrinGame::LevelPositionsView;

struct LevelPositionsTest : ::testing::Test {
  LevelPositionsTest() {
    Engine::GameObject& background = runtime.CreateObject("LevelBackGroundView");
    Engine::GameObject& positionsObject = runtime.CreateObject("levelPositionsView_", &background);
    const Engine::Vector3 at[] = {{0, 1, 0}, {2, 3, 0}, {4, 5, 6}};
    // The children must exist and be placed before SetUp, and the order in which they are created
    // here gives them their indices 0 to 2.
    for (const auto& p : at) {
      levels.push_back(&runtime.CreateObject("Level", &positionsObject));
      levels.back()->GetTransform().SetLocalPosition(p);
    }
    // Comes before the background component, whose constructor takes this pointer.
    positions = positionsObject.AddComponent<LevelPositionsView>();
    view = background.AddComponent<LevelBackGroundView>(positions);
    view->SetUp();
  }
  Engine::Runtime runtime;
  std::vector<Engine::GameObject*> levels;
  LevelPositionsView* positions = nullptr;
  LevelBackGroundView* view = nullptr;
};

TEST_F(LevelPositionsTest, EachIndexIsOneChildInChildOrder) {
  const struct {
    int index;
    Engine::Vector3 position;
  } cases[] = {{0, {0, 1, 0}}, {1, {2, 3, 0}}, {2, {4, 5, 6}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    const Engine::Vector3 got = view->GetLocalPositionOf(c.index);
    EXPECT_EQ(got.x, c.position.x);
    EXPECT_EQ(got.y, c.position.y);
    EXPECT_EQ(got.z, c.position.z);
  }
}

TEST_F(LevelPositionsTest, ClosingAPositionDeactivatesOnlyThatChild) {
  view->ClosePositionTransformOf(1);
  EXPECT_TRUE(levels[0]->ActiveSelf());
  EXPECT_FALSE(levels[1]->ActiveSelf());
  EXPECT_TRUE(levels[2]->ActiveSelf());
}

TEST_F(LevelPositionsTest, PositionsAreThoseOfSetUpTime) {
  // Moving a child after SetUp has no effect on the answer: its x is now 9, yet the view still
  // reports the 0 it read earlier.
  levels[0]->GetTransform().SetLocalPosition({9, 9, 9});
  EXPECT_EQ(view->GetLocalPositionOf(0).x, 0.0f);
}

TEST_F(LevelPositionsTest, AnIndexOutsideThePositionsRaises) {
  // The nearest indices outside 0 to 2, tried on both the reading and the closing call.
  for (int index : {-1, 3}) {
    EXPECT_THROW(view->GetLocalPositionOf(index), GameFramework::IndexOutOfRangeException) << index;
    EXPECT_THROW(view->ClosePositionTransformOf(index), GameFramework::IndexOutOfRangeException) << index;
  }
}

TEST(LevelBackGroundView, AMissingPositionsViewFailsAtSetUp) {
  Engine::Runtime runtime;
  // The constructor accepts the null pointer; the error comes only when SetUp needs the view.
  auto* view = runtime.CreateObject("LevelBackGroundView").AddComponent<LevelBackGroundView>(nullptr);
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace
