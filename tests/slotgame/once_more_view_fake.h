/*
 * Builds a real OnceMoreAwardPresenter over a fresh model and a fresh EventInvoker and replaces
 * only its view with a recorder. What the presenter tells the view reaches the CallRecorder as
 * text, in the order of the calls, while the two clip lengths it can ask for are fixed at
 * construction. The view itself isn't handed back, so a test keeps its own pointer to the recorder
 * and reads the log there.
 */
#pragma once
// A once-more counter over a view that writes its calls on a call log, with long opening and closing
// clips unless a test picks others.
#include <memory>
#include <string>

#include "framework/timer/time_event.h"
#include "slotgame/animation/once_more_award.h"
#include "support/call_recorder.h"

namespace SlotGameTest {

class RecordingOnceMoreAwardView : public GameLogic::LittlePirrinGame::IOnceMoreAwardView {
 public:
  explicit RecordingOnceMoreAwardView(std::shared_ptr<TestSupport::CallRecorder> recorder,
                                      float showSeconds = 100.0f, float hideSeconds = 100.0f)
      : recorder_(std::move(recorder)), showSeconds_(showSeconds), hideSeconds_(hideSeconds) {}
  void Show() override { Record_("Show"); }
  void Hide() override { Record_("Hide"); }
  void SetOnceMoreLampAmount(int amount) override {
    Record_("SetOnceMoreLampAmount " + std::to_string(amount));
  }
  // Logged under a short name, so the expected entry is "OnceMoreAwardView.Up".
  void PlayIncreaseOnceMoreLampAnimation() override { Record_("Up"); }
  void PlayHideAnimation() override { Record_("PlayHideAnimation"); }
  // Neither length query is logged, so an expected log lists commands only, however often a time
  // is asked for.
  float GetHideAnimationTime() const override { return hideSeconds_; }
  float GetShowAnimationTime() const override { return showSeconds_; }

 private:
  void Record_(const std::string& call) { recorder_->Record("OnceMoreAwardView." + call); }
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
  float showSeconds_;
  float hideSeconds_;
};

inline std::shared_ptr<GameLogic::AnimationSystem::OnceMoreAwardPresenter> RecordingOnceMorePresenter(
    std::shared_ptr<TestSupport::CallRecorder> recorder, float showSeconds = 100.0f,
    float hideSeconds = 100.0f) {
  return std::make_shared<GameLogic::AnimationSystem::OnceMoreAwardPresenter>(
      std::make_shared<GameLogic::AnimationSystem::OnceMoreAwardModel>(),
      std::make_shared<RecordingOnceMoreAwardView>(std::move(recorder), showSeconds, hideSeconds),
      std::make_shared<GameFramework::Timer::EventInvoker>());
}

}  // namespace SlotGameTest
