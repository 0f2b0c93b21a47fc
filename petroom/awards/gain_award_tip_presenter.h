#pragma once
// The tip that tells an amount gained, with its picture and message.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/ui/sprite.h"

namespace GameLogic::RewardSystem {
class MileStoneTipView;
}

namespace GameLogic::PetRoomSystem {

class GainAwardTipPresenter {
 public:
  using Inject = Engine::DI::Deps<RewardSystem::MileStoneTipView>;
  explicit GainAwardTipPresenter(std::shared_ptr<RewardSystem::MileStoneTipView> tipView)
      : mileStoneTipView_(std::move(tipView)) {}
  void SetAwardStatus(int amount, const Engine::Sprite& sprite);
  void SetMessage(const std::string& text);
  // Opens the hint with its sound and animation; its leave button clicks and plays the hide animation.
  void OpenSuccessHint();
  void PlayOpenSuccessHintSound();
  void Hide();

 private:
  std::shared_ptr<RewardSystem::MileStoneTipView> mileStoneTipView_;
};
ENGINE_DI_FACTORY_DECL(GainAwardTipPresenter)

}  // namespace GameLogic::PetRoomSystem
