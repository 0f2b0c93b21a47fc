// The bubble games' countdown: one whole-second step at most per update, and time up once the shown number
// has gone below zero.
#include "bubbles/watching/bubble_game_timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"

namespace {

namespace Bubbles = GameLogic::PetBubbleSystem;
using Strings = std::vector<std::string>;

class RecordingTimerView : public Bubbles::IBubbleGameTimerView {
 public:
  void SetNumber(int currentNumber) override { calls.push_back(std::to_string(currentNumber)); }
  void Show() override { calls.push_back("Show"); }
  void Hide() override { calls.push_back("Hide"); }
  float GetShowAnimationDuration() const override { return 0.5f; }
  float GetHideAnimationDuration() const override { return 0.5f; }
  void PlayHideAnimation() override { calls.push_back("PlayHide"); }
  void PlayNumberChangedAnim() override { calls.push_back("Anim"); }
  Strings calls;
};

// Runs updates of `step` seconds; each number shown is noted with the update's time, and the first time up.
struct Countdown {
  explicit Countdown(float duration) {
    presenter.SetDuration(duration);
    presenter.RegisterTimerEndEvent([this] {
      ++timeUps;
      if (timeUpAt < 0) timeUpAt = now;
    });
    presenter.StartTheTimer();
  }
  // Like a game, stops at the time up.
  void Run(float step, int updates) {
    for (int i = 0; i < updates && timeUps == 0; ++i) {
      now += step;
      presenter.OnUpdate(step);
    }
  }
  Strings Numbers() const {
    Strings numbers;
    for (const auto& call : view->calls)
      if (call != "Anim") numbers.push_back(call);
    return numbers;
  }
  std::shared_ptr<RecordingTimerView> view = std::make_shared<RecordingTimerView>();
  Bubbles::BubbleGameTimerPresenter presenter{view, std::make_shared<Bubbles::BubbleGameTimerModel>()};
  float now = 0;
  float timeUpAt = -1;
  int timeUps = 0;
};

TEST(BubbleGameTimer, CountsDownOneStepPerWholeSecondAndTimesUpAfterTheSecondZero) {
  const struct {
    float duration;
    Strings numbers;
  } cases[] = {{5.0f, {"4", "3", "2", "1", "0", "0"}}, {3.0f, {"2", "1", "0", "0"}}, {0.0f, {"0"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.duration);
    Countdown countdown(c.duration);
    countdown.Run(0.25f, 4 * 10);
    EXPECT_EQ(countdown.Numbers(), c.numbers);
    // Each number comes with its animation.
    EXPECT_EQ(countdown.view->calls.size(), 2 * c.numbers.size());
    // Time is up in the update that shows the second zero (just over duration + 1 s), and on every later one.
    EXPECT_FLOAT_EQ(countdown.timeUpAt, c.duration + 1.25f);
    EXPECT_EQ(countdown.timeUps, 1);
    countdown.presenter.OnUpdate(0.25f);
    EXPECT_EQ(countdown.timeUps, 2);
  }
}

TEST(BubbleGameTimer, ALongFrameMovesTheNumberOneStepOnly) {
  Countdown countdown(5.0f);
  countdown.Run(2.5f, 1);
  EXPECT_EQ(countdown.Numbers(), Strings{"4"});
  countdown.Run(0.01f, 2);  // the number catches up one step per update
  EXPECT_EQ(countdown.Numbers(), (Strings{"4", "3"}));
  EXPECT_EQ(countdown.timeUps, 0);
}

TEST(BubbleGameTimerView, ShowsTheNumberAndChecksItsParts) {
  Engine::Runtime runtime;
  auto* view = Bubbles::BubbleGameTimerViewTemplate()
                   .Instantiate(runtime)
                   .GetComponent<Bubbles::BubbleGameTimerView>();
  view->SetUp();
  EXPECT_FALSE(view->IsActive());
  EXPECT_GT(view->GetShowAnimationDuration(), 0.0f);
  EXPECT_GT(view->GetHideAnimationDuration(), 0.0f);
  view->SetNumber(3);
  EXPECT_EQ(view->GetGameObject().FindChild("timerNumber_")->GetComponent<Engine::UI::Text>()->GetText(),
            "3");

  Bubbles::BubbleGameTimerView::Parts noClip;
  noClip.timerNumber = view->GetGameObject().FindChild("timerNumber_")->GetComponent<Engine::UI::Text>();
  noClip.timerAnimator = view->GetGameObject().GetComponent<Engine::Animator>();
  noClip.showAnimationClip = "Show";
  noClip.hideAnimationClip = "NoSuchClip";
  view->SetParts(noClip);
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace
