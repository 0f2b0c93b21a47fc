#pragma once
// The cats' coin bubbles: one timer per cat until its coin cycle is due, then the cat's coin bubble; a tap
// grants the full cycle and restarts it. It also serves the selected cat's collect button and card.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/timer/time_event.h"

namespace GameLogic::PetRoomSystem {
class IPetRoomModel;
class PetModel;
struct PetInRoomAmountSetting;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::PetSlotSystem {
class PetAwardCreditTable;
class SelectPetCreditPresenter;
}  // namespace GameLogic::PetSlotSystem
namespace GameNetwork {
class GameDateTimeTempHolder;
}
namespace GameUI {
class AddCurrencyHandler;
}

namespace GameLogic::PetBubbleSystem {

class PetBubbleActivator;
class PetBubblePresenter;

class PetAwardCreditEventHandler {
 public:
  using PetModelPtr = std::shared_ptr<PetRoomSystem::PetModel>;
  using Inject = Engine::DI::Deps<PetBubblePresenter, PetSlotSystem::SelectPetCreditPresenter,
                                  PetRoomSystem::IPetRoomModel, GameUI::AddCurrencyHandler,
                                  PetSlotSystem::PetAwardCreditTable, GameNetwork::GameDateTimeTempHolder,
                                  PetBubbleActivator, PetRoomSystem::PetInRoomAmountSetting>;
  PetAwardCreditEventHandler(
      std::shared_ptr<PetBubblePresenter> petBubblePresenter,
      std::shared_ptr<PetSlotSystem::SelectPetCreditPresenter> selectPetCreditPresenter,
      std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
      std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
      std::shared_ptr<PetSlotSystem::PetAwardCreditTable> petAwardCreditTable,
      std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder,
      std::shared_ptr<PetBubbleActivator> petBubbleActivator,
      std::shared_ptr<PetRoomSystem::PetInRoomAmountSetting> petInRoomAmountSetting);
  virtual ~PetAwardCreditEventHandler();

  // Sets up the activator, then the bubble layer.
  virtual void SetUp();
  // The room is shown: from now on resets work; every cat's timer is armed.
  virtual void StartInvokeOpenBubbleEvent();
  // Closes every coin bubble and arms every cat again (once the room was shown).
  virtual void ResetBubbleOpenTimeEvent();
  // A coin bubble was tapped: due within 20 s pays the full cycle, else it closes until due.
  virtual void ClickPetAwardCreditButtonEvent(int petSlotIndex, PetModelPtr pet);
  // The card's collect button pays the selected cat's partial amount.
  virtual void IncreaseImmediatelyCredit(int creditAmount);
  virtual void ResetPetOpenAwardCredit(int petSlotIndex);
  // The selected cat's card: amount, remaining time and the collect button's state.
  virtual void ShowPetAwardCreditRemainTime();
  virtual void OnUpdate(float deltaTime);

 private:
  static constexpr int gameDeviationTime_ = 20;
  static constexpr int enableAwardCreditTime_ = 30;

  void ArmSlot_(const PetModelPtr& pet);
  void DueCheck_(const PetModelPtr& pet);
  void Collect_(int petSlotIndex, const PetModelPtr& pet);
  void ResetPetCycle_(const PetModelPtr& pet);
  void AfterButtonGrant_(int amount);
  void ArmActivePets_();
  void AddTimer_(GameFramework::Timer::Action action, float seconds);

  std::shared_ptr<PetBubblePresenter> petBubblePresenter_;
  std::shared_ptr<PetSlotSystem::SelectPetCreditPresenter> selectPetCreditPresenter_;
  std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel_;
  std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler_;
  std::shared_ptr<PetSlotSystem::PetAwardCreditTable> petAwardCreditTable_;
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder_;
  std::shared_ptr<PetBubbleActivator> petBubbleActivator_;
  std::shared_ptr<PetRoomSystem::PetInRoomAmountSetting> petInRoomAmountSetting_;
  bool isLoginFinished_ = false;
  GameFramework::Timer::EventInvoker eventInvoker_;
  // Timers armed while the timers are walked start with the next frame: a due cat without an active pet
  // re-arms at 0 s, and would otherwise fire again in the same walk without end.
  bool walking_ = false;
  struct PendingTimer {
    GameFramework::Timer::Action action;
    float seconds = 0;
  };
  std::vector<PendingTimer> pendingTimers_;
  // Ends the grant's finished actions with the handler.
  Engine::Subscription lifetime_;
};
ENGINE_DI_FACTORY_DECL(PetAwardCreditEventHandler)

}  // namespace GameLogic::PetBubbleSystem
