#pragma once
// The tip that tells an amount gained, with its picture and message.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/ui/sprite.h"

namespace GameLogic::RewardSystem {
class IMileStoneTipView;
}

namespace GameLogic::PetRoomSystem {

class GainAwardTipPresenter {
 public:
  using Inject = Engine::DI::Deps<RewardSystem::IMileStoneTipView>;
  explicit GainAwardTipPresenter(std::shared_ptr<RewardSystem::IMileStoneTipView> tipView)
      : mileStoneTipView_(std::move(tipView)) {}
  virtual ~GainAwardTipPresenter() = default;
  void SetAwardStatus(int amount, const Engine::Sprite& sprite);
  void SetMessage(const std::string& text);
  // Opens the success hint with its sound and animation; its leave button plays Yes and the hide animation.
  void OpenSuccessHint();
  void PlayOpenSuccessHintSound();
  virtual void Hide();

 private:
  std::shared_ptr<RewardSystem::IMileStoneTipView> mileStoneTipView_;
};
ENGINE_DI_FACTORY_DECL(GainAwardTipPresenter)

}  // namespace GameLogic::PetRoomSystem
