#pragma once
// The golden-coin pop-up's presenter: the flashing set fills and plays it, the scene build ticks it.
#include <memory>

#include "engine/container/deps.h"

namespace GameLogic::LittlePirrinGame {

class ILoveAwardView;

class LoveAwardPresenter {
 public:
  using Inject = Engine::DI::Deps<ILoveAwardView>;
  explicit LoveAwardPresenter(std::shared_ptr<ILoveAwardView> loveAwardView)
      : loveAwardView_(std::move(loveAwardView)) {}

  void SetRateNumber(int goldAwardGoldNumber);
  void SetBetNumber(int betNumber);
  void Play();
  void Hide();
  void OnUpdate(float deltaTime);
  float GetLoveAwardAnimationDurationTime();

 private:
  std::shared_ptr<ILoveAwardView> loveAwardView_;
};
ENGINE_DI_FACTORY_DECL(LoveAwardPresenter)

}  // namespace GameLogic::LittlePirrinGame
