/*
 * Declares a switcher that holds seven presenters and turns one open or close call into one call
 * on each of them. The container builds it from the Inject list, whose entries line up with the
 * constructor parameters. The two currency counters share one type, so tags tell the container
 * which is which.
 */
#pragma once
// Shows or hides the room's whole screen layer: the menus, the currency counters, the level bar, the cat
// strip and the bubbles.
#include <memory>

#include "engine/container/deps.h"
#include "ui/currency/currency_tags.h"

namespace GameLogic::LittlePirrinGame {
// Forward declarations are enough for the shared pointers below; the source file includes the full
// types, since it calls their methods.
class GameCurrencyPresenter;
}
namespace GameLogic::PetSlotSystem {
class SelectPetPresenter;
}
namespace GameLogic::PetBubbleSystem {
class PetBubblePresenter;
}

namespace GameLogic::PetRoomSystem {

class ActivityButtonPresenter;
class FunctionButtonPresenter;
class PetRoomLevelUIPresenter;

class PetRoomUISwitcher {
 public:
  virtual ~PetRoomUISwitcher() = default;
  using GameCurrencyPresenter = LittlePirrinGame::GameCurrencyPresenter;
  using Inject = Engine::DI::Deps<ActivityButtonPresenter, FunctionButtonPresenter,
                                  Engine::DI::Tagged<GameCurrencyPresenter, GameUI::CoinTreasureTag>,
                                  Engine::DI::Tagged<GameCurrencyPresenter, GameUI::DiamondTreasureTag>,
                                  PetRoomLevelUIPresenter, PetSlotSystem::SelectPetPresenter,
                                  PetBubbleSystem::PetBubblePresenter>;
  // The coin and diamond parameters have the same type, so swapping them here or in Inject would
  // still compile and exchange the two counters.
  PetRoomUISwitcher(std::shared_ptr<ActivityButtonPresenter> activityButtonPresenter,
                    std::shared_ptr<FunctionButtonPresenter> functionButtonPresenter,
                    std::shared_ptr<GameCurrencyPresenter> coinPresenter,
                    std::shared_ptr<GameCurrencyPresenter> diamondPresenter,
                    std::shared_ptr<PetRoomLevelUIPresenter> petRoomLevelUiPresenter,
                    std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter,
                    std::shared_ptr<PetBubbleSystem::PetBubblePresenter> petBubblePresenter)
      : activityButtonPresenter_(std::move(activityButtonPresenter)),
        functionButtonPresenter_(std::move(functionButtonPresenter)),
        coinPresenter_(std::move(coinPresenter)),
        diamondPresenter_(std::move(diamondPresenter)),
        petRoomLevelUiPresenter_(std::move(petRoomLevelUiPresenter)),
        selectPetPresenter_(std::move(selectPetPresenter)),
        petBubblePresenter_(std::move(petBubblePresenter)) {}
  // Virtual, like ClosePetRoomUI, so a derived switcher can replace the pair.
  virtual void OpenPetRoomUI();
  virtual void ClosePetRoomUI();

 private:
  // Opening and closing use these pointers without a check, so all seven must be non-null.
  std::shared_ptr<ActivityButtonPresenter> activityButtonPresenter_;
  std::shared_ptr<FunctionButtonPresenter> functionButtonPresenter_;
  std::shared_ptr<GameCurrencyPresenter> coinPresenter_;
  std::shared_ptr<GameCurrencyPresenter> diamondPresenter_;
  std::shared_ptr<PetRoomLevelUIPresenter> petRoomLevelUiPresenter_;
  std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter_;
  std::shared_ptr<PetBubbleSystem::PetBubblePresenter> petBubblePresenter_;
};
ENGINE_DI_FACTORY_DECL(PetRoomUISwitcher)

}  // namespace GameLogic::PetRoomSystem
