/*
 * Holds the wiring between the events that can stop a slot game and the facade that ends it.
 * Construction only stores the collaborators; SetUp makes the connections, and the subscription
 * members keep them.
 */
#pragma once
// The last step of the slot game's set-up: the leave button, the two not-meet events and buying coins to
// go on, each wired to its ending.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::LittlePirrinGame {

// Forward declarations are enough for the shared_ptr members; the .cpp includes the full types
// where it calls them.
class LeaveLittlePirrinGameButtonPresenter;
class LittlePirrinGameAddCreditToContinueObserver;
class LittlePirrinGameCreditFacade;
class LittlePirrinGameLeaveGameFacade;
class LittlePirrinGameNotMeetToPlayConditionsObserver;

class LittlePirrinGameLeaveGameSetter {
 public:
  using Inject = Engine::DI::Deps<LittlePirrinGameLeaveGameFacade, LeaveLittlePirrinGameButtonPresenter,
                                  LittlePirrinGameNotMeetToPlayConditionsObserver,
                                  LittlePirrinGameCreditFacade, LittlePirrinGameAddCreditToContinueObserver>;
  // Registers nothing, so no event reaches the facade through this object until SetUp has run.
  LittlePirrinGameLeaveGameSetter(
      std::shared_ptr<LittlePirrinGameLeaveGameFacade> leaveGameFacade,
      std::shared_ptr<LeaveLittlePirrinGameButtonPresenter> leaveButtonPresenter,
      std::shared_ptr<LittlePirrinGameNotMeetToPlayConditionsObserver> notMeetToPlayConditionsObserver,
      std::shared_ptr<LittlePirrinGameCreditFacade> creditFacade,
      std::shared_ptr<LittlePirrinGameAddCreditToContinueObserver> addCreditToContinueObserver)
      : leaveGameFacade_(std::move(leaveGameFacade)),
        leaveButtonPresenter_(std::move(leaveButtonPresenter)),
        notMeetToPlayConditionsObserver_(std::move(notMeetToPlayConditionsObserver)),
        creditFacade_(std::move(creditFacade)),
        addCreditToContinueObserver_(std::move(addCreditToContinueObserver)) {}
  // Call before play starts, or a leave click or a not-meet event finds no handler from here. The
  // handlers capture this object, so it has to outlive its subscriptions.
  void SetUp();

 private:
  void OpenStoreToContinue_();

  std::shared_ptr<LittlePirrinGameLeaveGameFacade> leaveGameFacade_;
  std::shared_ptr<LeaveLittlePirrinGameButtonPresenter> leaveButtonPresenter_;
  std::shared_ptr<LittlePirrinGameNotMeetToPlayConditionsObserver> notMeetToPlayConditionsObserver_;
  std::shared_ptr<LittlePirrinGameCreditFacade> creditFacade_;
  std::shared_ptr<LittlePirrinGameAddCreditToContinueObserver> addCreditToContinueObserver_;
  Engine::Subscription leaveClickSubscription_;
  Engine::Subscription addCreditSubscription_;
  Engine::Subscription creditNotEnoughSubscription_;
  Engine::Subscription intimacySubscription_;
  // Unlike the four above, not filled by SetUp: it is set when the store is opened from the
  // continue dialog and reset by the first purchase.
  Engine::Subscription purchaseSubscription_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameLeaveGameSetter)

}  // namespace GameLogic::LittlePirrinGame
