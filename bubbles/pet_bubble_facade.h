/*
 * Declares the object through which other features drive the cats' bubbles, together with the
 * state it holds between calls. The collaborators arrive through the constructor as shared
 * pointers and stay with the facade for its whole life. Calls then come in from two sides: the
 * public methods from the room and other features, and the private handlers when a bubble is
 * tapped or a reward flow ends. The subscription members hold the waits between the steps of such
 * a flow, so a step can resume after the call that began it has returned.
 */
#pragma once
// The bubble feature's entry for the pet room and the other features: it sets the parts up in order, routes
// the taps on the bubbles, chains a game's preparation to its start, owns the per-frame tick and offers the
// timer controls.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::PetRoomSystem {
// Forward declarations are enough because the header names these types only in shared pointers,
// references and the Inject list. Code that calls into them needs their own headers.
class CompositePetViewContainer;
class IPetRoomModel;
class PetModel;
struct PetInRoomAmountSetting;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::TutorialSystem {
class TutorialBubbleHandler;
}
namespace GameNetwork {
class ApplicationGettingCorrectTimePresenter;
class GetServerTimeQueueCommand;
}  // namespace GameNetwork
namespace GameUI {
class BubbleGameEscapeObserver;
}

namespace GameLogic::PetBubbleSystem {

class IncreasePetBubbleGameIntimacyProcessor;
class PetAwardCreditEventHandler;
class PetBubbleGameHandler;
class PetBubblePresenter;
class PreparingPetBubbleGameStartProcessor;
class PetBubbleGameDrawer;
class RepeatOpenPetBubbleGameHandler;

class PetBubbleFacade {
 public:
  using Inject =
      Engine::DI::Deps<PetAwardCreditEventHandler, PetRoomSystem::IPetRoomModel, PetBubblePresenter,
                       PetRoomSystem::CompositePetViewContainer, GameNetwork::GetServerTimeQueueCommand,
                       GameNetwork::ApplicationGettingCorrectTimePresenter, RepeatOpenPetBubbleGameHandler,
                       PetBubbleGameHandler, PreparingPetBubbleGameStartProcessor, PetBubbleGameDrawer,
                       IncreasePetBubbleGameIntimacyProcessor, TutorialSystem::TutorialBubbleHandler,
                       GameUI::BubbleGameEscapeObserver, PetRoomSystem::PetInRoomAmountSetting>;
  // The parameters stand in the same order as the types in Inject. A collaborator that is added,
  // removed or moved in one list has to change in the other too.
  PetBubbleFacade(std::shared_ptr<PetAwardCreditEventHandler> petAwardCreditEventHandler,
                  std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
                  std::shared_ptr<PetBubblePresenter> petBubblePresenter,
                  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews,
                  std::shared_ptr<GameNetwork::GetServerTimeQueueCommand> getServerTimeQueueCommand,
                  std::shared_ptr<GameNetwork::ApplicationGettingCorrectTimePresenter> correctTime,
                  std::shared_ptr<RepeatOpenPetBubbleGameHandler> repeatOpenPetBubbleGameHandler,
                  std::shared_ptr<PetBubbleGameHandler> petBubbleGameHandler,
                  std::shared_ptr<PreparingPetBubbleGameStartProcessor> preparingProcessor,
                  std::shared_ptr<PetBubbleGameDrawer> petBubbleGameDrawer,
                  std::shared_ptr<IncreasePetBubbleGameIntimacyProcessor> intimacyProcessor,
                  std::shared_ptr<TutorialSystem::TutorialBubbleHandler> tutorialBubbleHandler,
                  std::shared_ptr<GameUI::BubbleGameEscapeObserver> escapeObserver,
                  std::shared_ptr<PetRoomSystem::PetInRoomAmountSetting> petInRoomAmount);
  virtual ~PetBubbleFacade();

  // Once the room's cat models and cat views exist.
  virtual void SetUp();
  virtual void OnUpdate(float deltaTime);
  // The conversation-bubble timer starts again, then every cat's coin timer.
  virtual void StartBubbleTimer();
  virtual void StopBubbleGameTimer();
  virtual void ResetBubbleOpenEventWithApplicationFocus();
  virtual void ResetOpenCreditBubbleEvent();
  virtual void RegulateConversationBubbleEvent();
  // The tutorial's bubble-game step: the reward's performance with a fixed amount, without requests.
  virtual void PerformanceTutorialIncreaseFlow(int petSlotIndex, int intimacy);
  // The caller has to keep the returned Subscription; PetBubbleSetter stores it in roomLevelUp_
  // and refreshes the milestone's room info from the callback.
  virtual Engine::Subscription RegisterOnPetRoomLevelUpEvent(std::function<void()> action);
  // After every reward flow, once the conversation timer runs again.
  virtual Engine::Subscription RegisterOnIncreaseIntimacyEndEvent(std::function<void()> action) {
    // The action goes into a SingleListener, so do not count on several features being registered
    // side by side. PetBubbleSetter registers here and keeps the result in flowEnd_.
    return onIncreaseIntimacyEndEvent_.Register(std::move(action));
  }

 private:
  // The cat's pointer comes by reference, so work that continues after this call has to copy it.
  // The conversation tap below needs just the slot number.
  void OnCoinBubbleTapped_(int slot, const std::shared_ptr<PetRoomSystem::PetModel>& pet);
  void OnConversationBubbleTapped_(int slot);
  void OnIncreaseIntimacyEnd_();

  std::shared_ptr<PetAwardCreditEventHandler> petAwardCreditEventHandler_;
  std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel_;
  std::shared_ptr<PetBubblePresenter> petBubblePresenter_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews_;
  std::shared_ptr<GameNetwork::GetServerTimeQueueCommand> getServerTimeQueueCommand_;
  std::shared_ptr<GameNetwork::ApplicationGettingCorrectTimePresenter> correctTime_;
  std::shared_ptr<RepeatOpenPetBubbleGameHandler> repeatOpenPetBubbleGameHandler_;
  std::shared_ptr<PetBubbleGameHandler> petBubbleGameHandler_;
  std::shared_ptr<PreparingPetBubbleGameStartProcessor> preparingProcessor_;
  std::shared_ptr<PetBubbleGameDrawer> petBubbleGameDrawer_;
  std::shared_ptr<IncreasePetBubbleGameIntimacyProcessor> intimacyProcessor_;
  std::shared_ptr<TutorialSystem::TutorialBubbleHandler> tutorialBubbleHandler_;
  std::shared_ptr<GameUI::BubbleGameEscapeObserver> escapeObserver_;
  std::shared_ptr<PetRoomSystem::PetInRoomAmountSetting> petInRoomAmount_;
  Engine::SingleListener<> onIncreaseIntimacyEndEvent_;
  // Members are destroyed in reverse order of declaration, so these five subscriptions go first,
  // then the event above, then the collaborators. A callback is thus let go while the objects it
  // uses are still held; keep new subscriptions below the pointers.
  Engine::Subscription serverTimeEnd_;
  Engine::Subscription prepareEnd_;
  Engine::Subscription gameEnd_;
  Engine::Subscription flowEnd_;
  Engine::Subscription lifetime_;
};
ENGINE_DI_FACTORY_DECL(PetBubbleFacade)

}  // namespace GameLogic::PetBubbleSystem
