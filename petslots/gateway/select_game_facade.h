#pragma once
// The select-game panel for the pet room: shows it, checks the coins on entry and asks for a game.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameUI {
class SimpleTipViewPresenter;
class SelectGameEscapeObserver;
}  // namespace GameUI

namespace GameLogic::PetSlotSystem {

class SelectGamePresenter;

class SelectGameFacade {
 public:
  virtual ~SelectGameFacade() = default;
  using Action = std::function<void()>;
  using Inject = Engine::DI::Deps<SelectGamePresenter, GameUI::SimpleTipViewPresenter,
                                  GameFramework::LocalizationTextHandler, GameUI::SelectGameEscapeObserver>;
  SelectGameFacade(std::shared_ptr<SelectGamePresenter> selectGamePresenter,
                   std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
                   std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
                   std::shared_ptr<GameUI::SelectGameEscapeObserver> selectGameEscapeObserver);

  // Sets the panel up; its exit hides it and its enter buttons check the coins.
  void SetUp();
  virtual void Show();
  // Hidden, and the back-key machine told that the panel closed.
  virtual void Hide();
  // Raised once the coins cover the ratio and the panel is hidden.
  Engine::Subscription RegisterNeedEnterLittlePirrinGameEvent(Action action);
  Engine::Subscription RegisterNeedEnterPinBallGameEvent(Action action);

 private:
  // Too few coins: the message box, the panel stays; else hidden (no back-key report) and asked.
  void TryEnter_(bool enoughCoin, const Engine::SingleListener<>& needEnter);

  std::shared_ptr<SelectGamePresenter> selectGamePresenter_;
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<GameUI::SelectGameEscapeObserver> selectGameEscapeObserver_;
  Engine::SingleListener<> needEnterLittlePirrinGameEvent_;
  Engine::SingleListener<> needEnterPinBallGameEvent_;
  std::vector<Engine::Subscription> clicks_;
};
ENGINE_DI_FACTORY_DECL(SelectGameFacade)

}  // namespace GameLogic::PetSlotSystem
