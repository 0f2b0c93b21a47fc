/*
 * Declares the single object through which the game drives the season pass; it keeps no pass data
 * itself and hands the work to its injected collaborators. SetUp comes first, because it connects
 * the buttons and events, and OnUpdate is then needed every frame for the timed work.
 */
#pragma once
// The season pass's entry for the rest of the game: set-up, the per-frame tick, the hint dot on the room's
// button and the opening from that button.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameUI {
class SeasonPassEscapeObserver;
}

namespace GameLogic::RewardSystem {

// Forward declarations are enough here, since a shared_ptr member can be held and destroyed while
// its type is incomplete.
class SeasonPassConfirmDialogPresenter;
class SeasonPassPanelHandler;
class SeasonPassPresenter;
class SeasonPassPropertyDisplayer;
class SeasonPassPurchaseHandler;

class SeasonPassFacade {
 public:
  using Inject = Engine::DI::Deps<SeasonPassPanelHandler, SeasonPassPurchaseHandler, SeasonPassPresenter,
                                  SeasonPassConfirmDialogPresenter, GameUI::SeasonPassEscapeObserver,
                                  SeasonPassPropertyDisplayer>;
  SeasonPassFacade(std::shared_ptr<SeasonPassPanelHandler> panelHandler,
                   std::shared_ptr<SeasonPassPurchaseHandler> purchaseHandler,
                   std::shared_ptr<SeasonPassPresenter> presenter,
                   std::shared_ptr<SeasonPassConfirmDialogPresenter> confirmDialogPresenter,
                   std::shared_ptr<GameUI::SeasonPassEscapeObserver> escapeObserver,
                   std::shared_ptr<SeasonPassPropertyDisplayer> propertyDisplayer);
  virtual ~SeasonPassFacade() = default;
  // Appends to subscriptions_ without clearing it, so it is meant to run once per facade.
  virtual void SetUp();
  virtual void ShowPanelWithFunctionButton();
  virtual void InitializeSeasonPassInfoHint();
  virtual void OnUpdate(float deltaTime);

 private:
  void Exit_();

  std::shared_ptr<SeasonPassPanelHandler> panelHandler_;
  std::shared_ptr<SeasonPassPurchaseHandler> purchaseHandler_;
  std::shared_ptr<SeasonPassPresenter> presenter_;
  std::shared_ptr<SeasonPassConfirmDialogPresenter> confirmDialogPresenter_;
  std::shared_ptr<GameUI::SeasonPassEscapeObserver> escapeObserver_;
  std::shared_ptr<SeasonPassPropertyDisplayer> propertyDisplayer_;
  // Holds the registrations made in SetUp. Their callbacks capture this, so they must not outlive
  // the facade.
  std::vector<Engine::Subscription> subscriptions_;
};
ENGINE_DI_FACTORY_DECL(SeasonPassFacade)

}  // namespace GameLogic::RewardSystem
