#pragma once
// The milestone tip that tells an award gained.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/ui/sprite.h"
#include "framework/call_recorder.h"

namespace GameLogic::RewardSystem {

// Stand-in until the rewards land: records its calls; ClickLeaveButton runs the leave button's action.
class MileStoneTipView : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit MileStoneTipView(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("MileStoneTipView", std::move(recorder)) {}
  void SetAwardAmount(int amount) { Record_("SetAwardAmount(" + std::to_string(amount) + ")"); }
  void SetAwardSprite(const Engine::Sprite& sprite) { Record_("SetAwardSprite(" + sprite.Name() + ")"); }
  void SetMessage(const std::string& text) { Record_("SetMessage(" + text + ")"); }
  void OpenSuccessHint() { Record_("OpenSuccessHint"); }
  void PlayObtainAwardSound() { Record_("PlayObtainAwardSound"); }
  void PlayShowAnimation() { Record_("PlayShowAnimation"); }
  void PlayOkClickSound() { Record_("PlayOkClickSound"); }
  void PlayHideAnimation() { Record_("PlayHideAnimation"); }
  void Hide() { Record_("Hide"); }
  void RegisterOnClickLeaveButton(std::function<void()> action) { onLeave_ = std::move(action); }
  void ClickLeaveButton() { onLeave_(); }

 private:
  std::function<void()> onLeave_ = [] {};
};
ENGINE_DI_FACTORY_DECL(MileStoneTipView)

}  // namespace GameLogic::RewardSystem
