/*
 * Checks how a row of items is spread around its origin and how the audio root takes in a view.
 * Each test builds its own Runtime, puts the component on a fresh object and calls it directly, so
 * nothing carries over between tests. Positions follow from the spacing and the count, so both are
 * set before a position is asked for.
 */
#include "ui/canvases/layout_components.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "framework/exceptions.h"

namespace {

using Engine::Vector3;

TEST(CenterAlignmentHandler, PositionsAreCentredOnTheOriginLeftToRight) {
  struct Case {
    int counts;
    std::vector<float> xs;
  };
  // Position i is (i - (count - 1) / 2.0) times the offset: with 4 items and offset 2, index 0
  // gives -1.5 * 2 = -3 and index 3 gives 3.
  const Case cases[] = {{1, {0}}, {2, {-1, 1}}, {3, {-2, 0, 2}}, {4, {-3, -1, 1, 3}}, {5, {-4, -2, 0, 2, 4}}};
  Engine::Runtime runtime;
  auto* handler = runtime.CreateObject("Row").AddComponent<GameUI::CenterAlignmentHandler>();
  handler->SetOffsetDistance({2, 0, 0});
  for (const Case& c : cases) {
    handler->SetTotalCountsOfAlignment(c.counts);
    for (int i = 0; i < c.counts; ++i)
      EXPECT_EQ(handler->GetAlignmentPositionOf(i), Vector3(c.xs[static_cast<std::size_t>(i)], 0, 0))
          << c.counts << " at " << i;
  }
}

TEST(CenterAlignmentHandler, CountsBelowOneAreRejected) {
  Engine::Runtime runtime;
  auto* handler = runtime.CreateObject("Row").AddComponent<GameUI::CenterAlignmentHandler>();
  // 0 is the nearest rejected value. FAIL is reached only when no exception came, and it ends the
  // test at once.
  for (int counts : {0, -3}) {
    try {
      handler->SetTotalCountsOfAlignment(counts);
      FAIL() << counts;
    } catch (const GameFramework::ArgumentException& e) {
      EXPECT_STREQ(e.what(), "total counts must be greater than zero");
    }
  }
}

// Records its set-up.
class CountingView : public GameUI::ObjectView {
 public:
  void SetUp() override { ++setUps; }
  int setUps = 0;
};

TEST(AudioPlayerRootBuilder, AdoptsAViewKeepingItsLocalValuesThenSetsItUp) {
  Engine::Runtime runtime;
  auto* root = runtime.CreateObject("AudioRoot").AddComponent<GameUI::AudioPlayerRootBuilder>();
  // Moving the root away from the origin tells the two ways of adopting apart: keeping the world
  // position would leave the view at local (-9, 2, 3) instead of (1, 2, 3).
  root->GetTransform().SetPosition({10, 0, 0});
  auto* view = runtime.CreateObject("Player").AddComponent<CountingView>();
  view->GetTransform().SetLocalPosition({1, 2, 3});
  root->Build();
  root->AddAsChildAndSetUp(*view);
  EXPECT_EQ(view->GetGameObject().Parent(), &root->GetGameObject());
  EXPECT_EQ(view->GetTransform().LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(view->setUps, 1);
}

}  // namespace
