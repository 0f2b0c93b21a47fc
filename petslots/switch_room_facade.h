#pragma once
// The pet card's side of moving between the pet room and the game rooms: closes the card, switches the
// room and tells the back-key machine where the player went.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameFramework {
class LocalizationTextHandler;
}

namespace GameUI {
class SimpleTipViewPresenter;
class SelectGameEscapeObserver;
}  // namespace GameUI

namespace GameLogic::LittlePirrinGame {
class PetCardManualPresenter;
class SwitchRoomHandler;
}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::PetRoomSystem {
class TouchScreenSwitcher;
}

namespace GameLogic::PetSlotSystem {

class PetCardPresenter;
class SelectPetPresenter;

class SwitchRoomFacade {
 public:
  using Inject = Engine::DI::Deps<PetCardPresenter, LittlePirrinGame::PetCardManualPresenter,
                                  SelectPetPresenter, LittlePirrinGame::SwitchRoomHandler,
                                  GameFramework::LocalizationTextHandler, GameUI::SimpleTipViewPresenter,
                                  PetRoomSystem::TouchScreenSwitcher, GameUI::SelectGameEscapeObserver>;
  SwitchRoomFacade(std::shared_ptr<PetCardPresenter> petCardPresenter,
                   std::shared_ptr<LittlePirrinGame::PetCardManualPresenter> petCardManualPresenter,
                   std::shared_ptr<SelectPetPresenter> selectPetPresenter,
                   std::shared_ptr<LittlePirrinGame::SwitchRoomHandler> switchRoomHandler,
                   std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
                   std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
                   std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
                   std::shared_ptr<GameUI::SelectGameEscapeObserver> selectGameEscapeObserver);
  virtual ~SwitchRoomFacade() = default;

  // Back key in the select-game state: the card closes and the strip and room touch come back.
  virtual void ClosePetCardFlow();
  // The store closes the card from outside the back-key machine.
  virtual void ClosePetCardWithoutStateMachine();
  virtual void EnterFeedRoom();
  // The tutorial's entry: the back-key machine is not told.
  virtual void EnterFeedRoomWithoutEscapeObserver();
  // The pet card stays as it is on this road.
  virtual void EnterPinBallRoom();
  virtual Engine::Subscription RegisterOnEnterFeedingMode(std::function<void()> action);

 private:
  void LeavePetRoomForFeedRoom_();
  void ReopenPetRoom_();

  std::shared_ptr<PetCardPresenter> petCardPresenter_;
  std::shared_ptr<LittlePirrinGame::PetCardManualPresenter> petCardManualPresenter_;
  std::shared_ptr<SelectPetPresenter> selectPetPresenter_;
  std::shared_ptr<LittlePirrinGame::SwitchRoomHandler> switchRoomHandler_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  std::shared_ptr<GameUI::SelectGameEscapeObserver> selectGameEscapeObserver_;
};
ENGINE_DI_FACTORY_DECL(SwitchRoomFacade)

}  // namespace GameLogic::PetSlotSystem
