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
  void SetAwardAmount(int amount) { Record_("SetAwardAmount(" + std::to_string(amount) + ")"); }
  void SetAwardSprite(const Engine::Sprite& sprite) { Record_("SetAwardSprite(" + sprite.Name() + ")"); }
  void SetMessage(const std::string& text) { Record_("SetMessage(" + text + ")"); }
  void OpenSuccessHint() { Record_("OpenSuccessHint"); }
  void PlayObtainAwardSound() { Record_("PlayObtainAwardSound"); }
  void PlayShowAnimation() { Record_("PlayShowAnimation"); }
  void PlayOkClickSound() { Record_("PlayOkClickSound"); }
  void PlayHideAnimation() { Record_("PlayHideAnimation"); }
  void Hide() override {
    Record_("Hide");
    StandInScreenView::Hide();
  }
  void RegisterOnClickLeaveButton(std::function<void()> action) { onLeave_ = std::move(action); }
  void ClickLeaveButton() { onLeave_(); }

 private:
  void Record_(const std::string& call) const {
    if (recorder_) recorder_->Record("MileStoneTipView." + call);
  }
  std::shared_ptr<GameFramework::CallRecorder> recorder_;
  std::function<void()> onLeave_ = [] {};
};
Engine::ObjectTemplate MileStoneTipViewTemplate();

}  // namespace GameLogic::RewardSystem
