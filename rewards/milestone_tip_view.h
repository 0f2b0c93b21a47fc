#pragma once
// The milestone tip that tells an award gained.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object_template.h"
#include "engine/ui/sprite.h"
#include "framework/bases/stand_in_views.h"
#include "framework/call_recorder.h"

namespace GameLogic::RewardSystem {

// Stand-in: a view the room's canvas places, recording its calls once given the call log; ClickLeaveButton
// runs the leave button's action.
class MileStoneTipView : public GameFramework::StandInScreenView {
 public:
  explicit MileStoneTipView(std::shared_ptr<GameFramework::CallRecorder> recorder = nullptr)
      : recorder_(std::move(recorder)) {}
  void SetRecorder(std::shared_ptr<GameFramework::CallRecorder> recorder) { recorder_ = std::move(recorder); }
  virtual void SetAwardAmount(int amount) { Record_("SetAwardAmount(" + std::to_string(amount) + ")"); }
  virtual void SetAwardSprite(const Engine::Sprite& sprite) {
    Record_("SetAwardSprite(" + sprite.Name() + ")");
  }
  virtual void SetMessage(const std::string& text) { Record_("SetMessage(" + text + ")"); }
  virtual void OpenSuccessHint() { Record_("OpenSuccessHint"); }
  virtual void PlayObtainAwardSound() { Record_("PlayObtainAwardSound"); }
  virtual void PlayShowAnimation() { Record_("PlayShowAnimation"); }
  virtual void PlayOkClickSound() { Record_("PlayOkClickSound"); }
  virtual void PlayHideAnimation() { Record_("PlayHideAnimation"); }
  void Hide() override {
    Record_("Hide");
    StandInScreenView::Hide();
  }
  virtual void RegisterOnClickLeaveButton(std::function<void()> action) { onLeave_ = std::move(action); }
  virtual void ClickLeaveButton() { onLeave_(); }

 private:
  void Record_(const std::string& call) const {
    if (recorder_) recorder_->Record("MileStoneTipView." + call);
  }
  std::shared_ptr<GameFramework::CallRecorder> recorder_;
  std::function<void()> onLeave_ = [] {};
};
Engine::ObjectTemplate MileStoneTipViewTemplate();

}  // namespace GameLogic::RewardSystem
