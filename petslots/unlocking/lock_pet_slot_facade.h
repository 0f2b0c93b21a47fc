/*
 * Declares the abstract facade that callers use to open pet slots, and the class that implements
 * it. Callers set up the buttons after login and pass on taps on the locked slot. For unlocks by
 * room level they register the listener, send the requests, and ask for the hint once the event
 * has come. Between these calls the implementation keeps the slot, the price and the progress in
 * members, where its reply and timer callbacks find them.
 */
#pragma once
// Opening room slots: the buttons' lock states at login, buying the next locked slot, unlocking the slots
// the room level has reached and showing their unlock after the room's level-up.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/component_handle.h"
#include "engine/core/subscription.h"
#include "framework/timer/time_event.h"
#include "petslots/definitions/unlock_pet_slot_table.h"
#include "shop/store_sprite_tags.h"

namespace Engine {
class Console;
}
namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameNetwork {
class AccountInfo;
class PlayerUseCreditCommand;
class PlayerUseDiamondCommand;
class UnlockPetSlotCommand;
class UpdateCurrencyDisplayQueueCommand;
struct UnlockPetSlotResultPackage;
}  // namespace GameNetwork
namespace GameUI {
class ConfirmTipPresenter;
class SimpleTipViewPresenter;
class SpriteWareHouse;
class UnlockTipPresenter;
}  // namespace GameUI
namespace GameLogic::AchievementSystem {
class AchievementStatusChecker;
class ConsumeTreasureRecordHandler;
}  // namespace GameLogic::AchievementSystem
namespace GameLogic::PetRoomSystem {
class GetPetRoomInfoProtocolHolder;
class GetPlayerPetListProtocolHolder;
class TouchScreenSwitcher;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetSlotSystem {

class GetPetSlotStatusProtocolHolder;
class GetPetSlotStatusQueueCommand;
class PetSlotButtonPresenter;
class UnlockPetSlotPerformer;

// Keeps callers apart from the many collaborators of the implementation, since they need only
// these calls.
class ILockPetSlotFacade {
 public:
  virtual ~ILockPetSlotFacade() = default;
  // The buttons' states from the server's slot flags, at login once the player data is in.
  virtual void InitializeSelectPetSlotStatus() = 0;
  // A tap on the slot button in Lock: the unlock dialog for that slot.
  virtual void ClickLockSlot(int slotIndex) = 0;
  // Runs once the slots the room level reached are unlocked and the flags refreshed (at once when none).
  virtual Engine::Subscription RegisterOnReceivedUnlockSlotWithPetRoomLevelProtocolEvent(
      std::function<void()> action) = 0;
  // Register the listener before this call: with nothing to unlock, the event is invoked inside
  // it.
  virtual void SendUnlockMaximumLevelSlotProtocol() = 0;
  // After the room's level-up show: the hint and the unlock show of the slots unlocked by level.
  virtual void ShowUnlockWithPetRoomTipViewAfterCheck() = 0;
  // Has to be called regularly, as it moves both the facade's delays and the performer's show.
  // Without it a bought slot would never turn vacant and the show would never end.
  virtual void OnUpdate(float deltaTime) = 0;
};

// Its listeners capture a bare this, so the object has to stay alive as long as a reply, a dialog
// button or a timer can still reach them.
class LockPetSlotFacade : public ILockPetSlotFacade {
 public:
  // Seconds between the effect and the vacant state of a bought slot. The show by room level uses
  // the performer's own unlockAnimTime, also 2.0, so a new effect length has to be set in both
  // places.
  static constexpr float unlockAnimationTime = 2.0f;
  // Seconds between closing the hint and starting the show.
  static constexpr float unlockQueueAnimationDelayTime = 0.7f;

  using Inject = Engine::DI::Deps<
      GetPetSlotStatusProtocolHolder, GetPetSlotStatusQueueCommand, PetSlotButtonPresenter,
      PetRoomSystem::GetPlayerPetListProtocolHolder, PetRoomSystem::GetPetRoomInfoProtocolHolder,
      UnlockPetSlotTable, GameUI::UnlockTipPresenter,
      Engine::DI::Tagged<GameUI::SpriteWareHouse, IAPSystem::StorePaymentSpriteWareHouse>,
      GameFramework::LocalizationTextHandler, GameUI::SimpleTipViewPresenter, GameUI::ConfirmTipPresenter,
      GameNetwork::AccountInfo, GameNetwork::PlayerUseCreditCommand, GameNetwork::PlayerUseDiamondCommand,
      GameNetwork::UnlockPetSlotCommand, GameNetwork::UpdateCurrencyDisplayQueueCommand,
      AchievementSystem::ConsumeTreasureRecordHandler, AchievementSystem::AchievementStatusChecker,
      PetRoomSystem::TouchScreenSwitcher, UnlockPetSlotPerformer, Engine::Console>;
  // The parameters stand in the same order as the types in Inject, so a new dependency goes into
  // both lists at the same position.
  LockPetSlotFacade(
      std::shared_ptr<GetPetSlotStatusProtocolHolder> petSlotStatusHolder,
      std::shared_ptr<GetPetSlotStatusQueueCommand> getPetSlotStatusQueueCommand,
      std::shared_ptr<PetSlotButtonPresenter> petSlotButtonPresenter,
      std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petListHolder,
      std::shared_ptr<PetRoomSystem::GetPetRoomInfoProtocolHolder> petRoomInfoHolder,
      std::shared_ptr<UnlockPetSlotTable> unlockPetSlotTable,
      std::shared_ptr<GameUI::UnlockTipPresenter> unlockTipPresenter,
      std::shared_ptr<GameUI::SpriteWareHouse> storePaymentWareHouse,
      std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
      std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
      std::shared_ptr<GameUI::ConfirmTipPresenter> confirmTipPresenter,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
      std::shared_ptr<GameNetwork::PlayerUseCreditCommand> playerUseCreditCommand,
      std::shared_ptr<GameNetwork::PlayerUseDiamondCommand> playerUseDiamondCommand,
      std::shared_ptr<GameNetwork::UnlockPetSlotCommand> unlockPetSlotCommand,
      std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplay,
      std::shared_ptr<AchievementSystem::ConsumeTreasureRecordHandler> consumeTreasureRecordHandler,
      std::shared_ptr<AchievementSystem::AchievementStatusChecker> achievementStatusChecker,
      std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
      std::shared_ptr<UnlockPetSlotPerformer> unlockPetSlotPerformer,
      std::shared_ptr<Engine::Console> console);

  void InitializeSelectPetSlotStatus() override;
  void ClickLockSlot(int slotIndex) override;
  Engine::Subscription RegisterOnReceivedUnlockSlotWithPetRoomLevelProtocolEvent(
      std::function<void()> action) override {
    return receivedUnlockSlotWithPetRoomLevelProtocolEvent_.Register(std::move(action));
  }
  void SendUnlockMaximumLevelSlotProtocol() override;
  void ShowUnlockWithPetRoomTipViewAfterCheck() override;
  void OnUpdate(float deltaTime) override;

  // The slots being unlocked by room level (tests).
  const std::vector<int>& GetUnlockSlots() const { return unlockSlots_; }

 private:
  bool IsUnlocked_(int slot) const;
  void ConfirmUnlock_();
  void SendUnlockPetSlot_();
  void OnReceivedUnlockPetSlot_(std::shared_ptr<GameNetwork::UnlockPetSlotResultPackage> reply);
  void FinishUnlock_(bool unlocked);
  void OpenUnlockedSlot_();
  void SendNextLevelUnlock_();
  void StartUnlockPerformance_();
  // The number of slots the server sent flags for, and so the upper bound for slot indices. It is
  // an int so that comparisons with slot numbers stay signed.
  int FlagCount_() const;

  std::shared_ptr<GetPetSlotStatusProtocolHolder> petSlotStatusHolder_;
  std::shared_ptr<GetPetSlotStatusQueueCommand> getPetSlotStatusQueueCommand_;
  std::shared_ptr<PetSlotButtonPresenter> petSlotButtonPresenter_;
  // Asked at login, so that an open slot with a pet in it is not turned vacant.
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petListHolder_;
  // Gives the room level that the rows are measured against, and the hint's number when the last
  // slot has no row.
  std::shared_ptr<PetRoomSystem::GetPetRoomInfoProtocolHolder> petRoomInfoHolder_;
  std::shared_ptr<UnlockPetSlotTable> unlockPetSlotTable_;
  std::shared_ptr<GameUI::UnlockTipPresenter> unlockTipPresenter_;
  // Inject asks for the warehouse tagged for store payments; the dialog's currency sprite is
  // looked up in it by currency type.
  Engine::ComponentHandle<GameUI::SpriteWareHouse> storePaymentWareHouse_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter_;
  std::shared_ptr<GameUI::ConfirmTipPresenter> confirmTipPresenter_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<GameNetwork::PlayerUseCreditCommand> playerUseCreditCommand_;
  std::shared_ptr<GameNetwork::PlayerUseDiamondCommand> playerUseDiamondCommand_;
  std::shared_ptr<GameNetwork::UnlockPetSlotCommand> unlockPetSlotCommand_;
  std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplay_;
  std::shared_ptr<AchievementSystem::ConsumeTreasureRecordHandler> consumeTreasureRecordHandler_;
  std::shared_ptr<AchievementSystem::AchievementStatusChecker> achievementStatusChecker_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  std::shared_ptr<UnlockPetSlotPerformer> unlockPetSlotPerformer_;
  std::shared_ptr<Engine::Console> console_;

  // The slot tapped last. Payment, request and the closing button steps read it; the unlocks by
  // room level do not use it.
  int unlockSlotIndex_ = 0;
  // A copy of the tapped slot's row. It is empty before the first such tap and after a tap on a
  // locked slot without a row.
  std::optional<UnlockPetSlotInformation> information_;
  // Kept in table order, and the order matters: the last entry sets the level in the hint and, in
  // the performer, the page to roll to and the slot offered next.
  std::vector<int> unlockSlots_;
  // Position in unlockSlots_ of the request now waiting for its reply; it equals the size once the
  // last reply is in.
  std::size_t protocolUnlockIndex_ = 0;
  Engine::SingleListener<> receivedUnlockSlotWithPetRoomLevelProtocolEvent_;
  // Times the bought slot's opening and the pause before the show; the performer has an invoker of
  // its own for the show's steps.
  GameFramework::Timer::EventInvoker eventInvoker_;
  // Declared after what their listeners use.
  Engine::Subscription confirmSubscription_;
  // Shared by coin and diamond payments, since a purchase uses one of the two.
  Engine::Subscription spendSubscription_;
  // Shared by the bought unlock and the chain by room level; each request replaces the one before.
  Engine::Subscription unlockSubscription_;
  // Holds the listener for the end of the latest flag refresh, whichever of the two ways asked for
  // it.
  Engine::Subscription statusSubscription_;
  Engine::Subscription performanceEndSubscription_;
};
ENGINE_DI_FACTORY_DECL(LockPetSlotFacade)

}  // namespace GameLogic::PetSlotSystem
