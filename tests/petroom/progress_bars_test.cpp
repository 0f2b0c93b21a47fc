// The stepped level bars: overflow and emptying, the timed feeding and the bar's drawn width.
#include "petroom/progress/progress_bars.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "ui/widgets/count_models.h"

namespace {

using namespace GameLogic::PetRoomSystem;

// Stands in for the drawn bar and keeps every percentage it is sent, so a test can look at the
// last one.
struct RecordingBarView : IProgressBarView {
  void SetProgressBarLength(int length) override { this->length = length; }
  void SetPercentageOfLevelBar(float p) override { percentages.push_back(p); }
  int length = 0;
  std::vector<float> percentages;
};

// The presenter gets a bare pointer to the view, and the callbacks hold this object's address, so
// a Bars must not be copied or moved. The view is declared before the presenter and is therefore
// destroyed after it.
struct Bars {
  Bars() {
    cycle->SetView(&view, 306);
    cycle->SetUp();
    cycle->SetMaxAmount(100);
    cycle->RegisterOnFullEvent([this] { ++fulls; });
    cycle->RegisterOnValueChangedEvent([this] { ++changes; });
  }
  RecordingBarView view;
  std::shared_ptr<CycleProgressBarPresenter> cycle = std::make_shared<CycleProgressBarPresenter>(
      std::make_shared<SimpleProgressBarPresenter>(std::make_shared<GameUI::ProgressModel>()));
  int fulls = 0;
  int changes = 0;
};

TEST(CycleProgressBarPresenterTest, AnOverflowFillsEmptiesAndCarriesOrStaysFull) {
  // With emptying on, 80 + 50 = 130 fills the bar at 100 and carries 30 over. With it off, the bar
  // stays at 100. For 250, the first fill leaves 150, the second one fills the bar again, and
  // there it stops.
  struct Case {
    bool emptyOnFull;
    int start, add;
    int end, fulls;
  } cases[] = {
      {true, 80, 50, 30, 1},
      {false, 80, 50, 100, 2},
      {true, 10, 20, 30, 0},
      {true, 0, 250, 100, 2},  // a second overflow fills again but does not wrap
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + "+" + std::to_string(c.add));
    Bars bars;
    // The mode has to be set before the amounts, since it decides what Add does at the maximum.
    bars.cycle->SetEmptyOnFull(c.emptyOnFull);
    bars.cycle->SetCurrentAmount(c.start);
    bars.cycle->Add(c.add);
    EXPECT_EQ(bars.cycle->GetCurrentAmount(), c.end);
    EXPECT_EQ(bars.fulls, c.fulls);
    // The view is sent a share of the maximum from 0 to 1, so an amount of 30 arrives as 0.3.
    EXPECT_FLOAT_EQ(bars.view.percentages.back(), c.end / 100.0f);
  }
  Bars bars;
  EXPECT_EQ(bars.view.length, 306);
}

TEST(CountDownProgressBarAnimatorTest, FeedsTheTotalInStepsThenEndsOnce) {
  Bars bars;
  CountDownProgressBarAnimator animator(bars.cycle);
  animator.SetUp();
  int fulls = 0, ends = 0;
  std::vector<int> progress;
  animator.RegisterOnFullEvent([&] { ++fulls; });
  animator.RegisterOnEndEvent([&] { ++ends; });
  animator.RegisterOnIncreaseEvent([&] { progress.push_back(animator.GetCurrentProgress()); });
  animator.SetTotalIncreasedAmount(250);
  animator.SetIncreaseOffsetAmount(100);
  // True because 0 + 250 goes past the maximum of 100. Later the bar stands at 50 and 30 more
  // makes 80, so the same question gives false.
  EXPECT_TRUE(animator.IsLevelUp());
  animator.AddTime(0.01f);  // not started: nothing
  EXPECT_TRUE(progress.empty());
  animator.Start();
  EXPECT_TRUE(animator.IsStart());
  for (int frame = 0; frame < 3; ++frame) animator.AddTime(0.01f);
  // 100 fills and empties, 100 again, then the last 50.
  EXPECT_EQ(progress, (std::vector<int>{0, 0, 50}));
  EXPECT_EQ(fulls, 2);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(animator.IsStart());
  EXPECT_EQ(animator.GetRemainAmount(), 0);
  // Time added after the end must not fire the end event a second time.
  animator.AddTime(0.05f);
  EXPECT_EQ(ends, 1);
  // Nothing left: a start does not run.
  animator.Start();
  EXPECT_FALSE(animator.IsStart());
  // A new amount runs again.
  animator.SetTotalIncreasedAmount(30);
  EXPECT_FALSE(animator.IsLevelUp());
  animator.Start();
  // The step is still 100, but only 30 is left, so the last step is cut to the rest: 50 + 30 = 80.
  animator.AddTime(0.01f);
  EXPECT_EQ(progress.back(), 80);
  EXPECT_EQ(ends, 2);
}

TEST(CountDownProgressBarAnimatorTest, AStepAsAShareOfTheBarIsTruncated) {
  Bars bars;
  // No step amount is set here, so the step comes from the duration: each 0.01 of the 1 second
  // feeds a hundredth of the maximum.
  bars.cycle->SetMaxAmount(250);
  CountDownProgressBarAnimator animator(bars.cycle);
  animator.SetUp();
  animator.SetMaxAnimationDuration(1);  // 0.01 of 250: 2.5 read as 2
  animator.SetTotalIncreasedAmount(5);
  animator.Start();
  std::vector<int> progress;
  animator.RegisterOnIncreaseEvent([&] { progress.push_back(animator.GetCurrentProgress()); });
  for (int frame = 0; frame < 3; ++frame) animator.AddTime(0.01f);
  // The lost half is not saved up: 2.5 twice would reach 5 on the second frame, but the bar reads
  // 4. The third step takes the 1 that is left.
  EXPECT_EQ(progress, (std::vector<int>{2, 4, 5}));
}

TEST(SimpleProgressBarViewTest, TheWidthFollowsThePercentageUpToTheFullLength) {
  Engine::Runtime runtime;
  Engine::GameObject& object = SimpleProgressBarViewTemplate().Instantiate(runtime);
  auto* view = object.GetComponent<SimpleProgressBarView>();
  view->SetUp();
  view->SetProgressBarLength(306);
  auto* bar = runtime.Find("SimpleProgressBarView/bar_")->GetComponent<Engine::RectTransform>();
  // Half of 306 is 153, a share above 1 is held at the full 306, and 0 gives no width. The height
  // stays at 20 throughout.
  const float cases[][2] = {{0.5f, 153.0f}, {1.7f, 306.0f}, {0.0f, 0.0f}};
  for (const auto& c : cases) {
    view->SetPercentageOfLevelBar(c[0]);
    EXPECT_FLOAT_EQ(bar->SizeDelta().x, c[1]) << c[0];
    EXPECT_FLOAT_EQ(bar->SizeDelta().y, 20.0f);
  }
}

}  // namespace
