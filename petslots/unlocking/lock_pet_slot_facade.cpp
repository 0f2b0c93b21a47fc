/*
 * Runs two ways of opening pet slots. In one, a tap on a locked slot leads from the unlock dialog
 * through payment, the unlock request and a status refresh to the button's effect and its new
 * state. In the other, the slots that the room level allows are requested one after another, the
 * flags are refreshed once, and the unlock show is started later through the performer. The first
 * way carries unlockSlotIndex_ and information_ from callback to callback, the second unlockSlots_
 * and protocolUnlockIndex_. Delayed steps advance only through OnUpdate.
 */
#include "petslots/unlocking/lock_pet_slot_facade.h"

#include <fmt/format.h>

#include "achievements/achievement_status.h"
#include "achievements/consume_treasure_record_handler.h"
#include "engine/container/factory.h"
#include "engine/core/console.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"
#include "network/account/account_info.h"
#include "network/commands/currency_commands.h"
#include "network/commands/pet_commands.h"
#include "network/queued/queued_steps.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petroom/texts/remain_time_former.h"
#include "petslots/buttons/pet_slot_button_presenter.h"
#include "petslots/pet_slot_initializers.h"
#include "petslots/pet_slot_queue_commands.h"
#include "petslots/unlocking/unlock_pet_slot_performer.h"
#include "ui/tips/tip_presenters.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::PetSlotSystem {

namespace {

// Compared with UnlockCurrencyType of the table rows, so both values have to agree with the
// table's data.
constexpr int kDiamond = 1;
constexpr int kCoin = 2;

void LogError(const std::string& message) { Logging::GameLogger::Log(Logging::LogLevelEnum::Error, message); }

}  // namespace

using GameFramework::Timer::Action;

LockPetSlotFacade::LockPetSlotFacade(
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
    std::shared_ptr<UnlockPetSlotPerformer> unlockPetSlotPerformer, std::shared_ptr<Engine::Console> console)
    : petSlotStatusHolder_(std::move(petSlotStatusHolder)),
      getPetSlotStatusQueueCommand_(std::move(getPetSlotStatusQueueCommand)),
      petSlotButtonPresenter_(std::move(petSlotButtonPresenter)),
      petListHolder_(std::move(petListHolder)),
      petRoomInfoHolder_(std::move(petRoomInfoHolder)),
      unlockPetSlotTable_(std::move(unlockPetSlotTable)),
      unlockTipPresenter_(std::move(unlockTipPresenter)),
      storePaymentWareHouse_(
          Engine::ComponentHandle<GameUI::SpriteWareHouse>::From(std::move(storePaymentWareHouse))),
      localizationTextHandler_(std::move(localizationTextHandler)),
      simpleTipViewPresenter_(std::move(simpleTipViewPresenter)),
      confirmTipPresenter_(std::move(confirmTipPresenter)),
      accountInfo_(std::move(accountInfo)),
      playerUseCreditCommand_(std::move(playerUseCreditCommand)),
      playerUseDiamondCommand_(std::move(playerUseDiamondCommand)),
      unlockPetSlotCommand_(std::move(unlockPetSlotCommand)),
      updateCurrencyDisplay_(std::move(updateCurrencyDisplay)),
      consumeTreasureRecordHandler_(std::move(consumeTreasureRecordHandler)),
      achievementStatusChecker_(std::move(achievementStatusChecker)),
      touchScreenSwitcher_(std::move(touchScreenSwitcher)),
      unlockPetSlotPerformer_(std::move(unlockPetSlotPerformer)),
      console_(std::move(console)) {
  // The hint and the show still need the slot list after the last reply, so it is emptied here,
  // when the performer reports its end. From then on ShowUnlockWithPetRoomTipViewAfterCheck
  // returns at once until a new round of requests fills the list.
  performanceEndSubscription_ = unlockPetSlotPerformer_->RegisterOnPerformanceEndEvent([this] {
    unlockSlots_.clear();
    protocolUnlockIndex_ = 0;
  });
}

int LockPetSlotFacade::FlagCount_() const {
  return static_cast<int>(petSlotStatusHolder_->GetPetSlotStatus().size());
}

// The range check comes first, so the holder is not asked for a slot without a flag. Such a slot
// counts as locked: with 4 flags, both -1 and 4 give false.
bool LockPetSlotFacade::IsUnlocked_(int slot) const {
  return slot >= 0 && slot < FlagCount_() && petSlotStatusHolder_->GetPetSlotStatusBySlotIndex(slot);
}

// Works in two passes: the first opens each flagged slot, the second marks the empty ones vacant
// and stops at the first locked slot. With flags open, open, locked, locked and a pet in slot 0,
// slots 0 and 1 are opened, slot 1 becomes vacant, slot 2 gets the lock status and slot 3 is left
// alone.
void LockPetSlotFacade::InitializeSelectPetSlotStatus() {
  const int flags = FlagCount_();
  for (int slot = 0; slot < flags; ++slot) {
    if (IsUnlocked_(slot)) petSlotButtonPresenter_->UnlockToVacancyStatus(slot);
  }
  for (int slot = 0; slot < flags; ++slot) {
    if (!IsUnlocked_(slot)) {
      petSlotButtonPresenter_->SetLockStatus(slot);
      break;
    }
    if (!petListHolder_->IsSlotInPet(slot)) petSlotButtonPresenter_->SetVacancyStatus(slot);
  }
}

void LockPetSlotFacade::ClickLockSlot(int slotIndex) {
  unlockSlotIndex_ = slotIndex;
  if (IsUnlocked_(slotIndex)) {
    console_->LogError("Lock pet slot logic error");
    return;
  }
  const UnlockPetSlotInformation* row = unlockPetSlotTable_->GetInformationByPetSlotIndex(slotIndex);
  // Cleared first, so a slot without a row cannot keep the price of the slot tapped before it. The
  // row is then copied, because ConfirmUnlock_ reads it in a later callback.
  information_.reset();
  if (row != nullptr) information_ = *row;
  if (!information_) {
    // A slot without its row has no price to offer.
    LogError(fmt::format("No unlock row for pet slot {}.", slotIndex));
    return;
  }
  unlockTipPresenter_->SetConsumeCurrencySprite(
      storePaymentWareHouse_->GetSprite(information_->UnlockCurrencyType));
  unlockTipPresenter_->SetConsumeCurrencyAmount(information_->UnlockCurrencyAmount);
  // A level of -1 selects the general text without a number; another level, say 5, is filled into
  // the numbered text as "5".
  if (information_->UnlockPetRoomLevel == -1) {
    unlockTipPresenter_->SetMessage(localizationTextHandler_->GetTextByKey("UnlockRequire"));
  } else {
    unlockTipPresenter_->SetMessage(PetRoomSystem::FillNumberedPlaceholders(
        localizationTextHandler_->GetTextByKey("PetRoomLevelRequire_1"),
        {std::to_string(information_->UnlockPetRoomLevel)}));
  }
  // The listener gets no slot or price passed in; it works from unlockSlotIndex_ and information_
  // as this tap left them.
  confirmSubscription_ = unlockTipPresenter_->RegisterOnClickConfirmButton([this] { ConfirmUnlock_(); });
  unlockTipPresenter_->Show();
}

// Needs information_ to be filled, which holds because ClickLockSlot registers it only after
// finding a row. A balance equal to the price is enough: at a price of 100, 100 coins go on to the
// payment, while 99 open the tip and send nothing, with the unlock dialog left open.
void LockPetSlotFacade::ConfirmUnlock_() {
  const int price = information_->UnlockCurrencyAmount;
  const std::string& player = accountInfo_->PlayerIdText();
  auto notSufficient = [this] {
    simpleTipViewPresenter_->SetTitle(localizationTextHandler_->GetTextByKey("CreditIsNotSufficient"));
    simpleTipViewPresenter_->Open();
  };
  if (information_->UnlockCurrencyType == kCoin) {
    if (accountInfo_->CurrentCredits < price) {
      notSufficient();
      return;
    }
    unlockTipPresenter_->PlayYesSound();
    // The unlock request goes out from the spend command's callback, so the payment comes before
    // the unlock.
    spendSubscription_ = playerUseCreditCommand_->SendPlayerUseCreditProtocol(
        player, price, [this](auto) { SendUnlockPetSlot_(); });
  } else if (information_->UnlockCurrencyType == kDiamond) {
    if (accountInfo_->CurrentDiamonds < price) {
      notSufficient();
      return;
    }
    unlockTipPresenter_->PlayYesSound();
    spendSubscription_ =
        playerUseDiamondCommand_->SendPlayerUseDiamondProtocol(player, price, [this, price](auto) {
          // Spent diamonds also count for the achievements, coins do not. The amount is recorded
          // before CheckNotify, so that the check runs after the increase.
          consumeTreasureRecordHandler_->IncreaseConsumedDiamond(price);
          achievementStatusChecker_->CheckNotify();
          SendUnlockPetSlot_();
        });
  }
}

void LockPetSlotFacade::SendUnlockPetSlot_() {
  unlockSubscription_ = unlockPetSlotCommand_->SendUnlockPetSlotProtocol(
      accountInfo_->PlayerIdText(), unlockSlotIndex_,
      [this](std::shared_ptr<GameNetwork::UnlockPetSlotResultPackage> reply) {
        OnReceivedUnlockPetSlot_(std::move(reply));
      });
}

// Success and refusal share this path: the dialog closes and the flags are fetched again before
// the outcome is shown. The result is copied into the listener, which may run when the reply is
// already gone.
void LockPetSlotFacade::OnReceivedUnlockPetSlot_(
    std::shared_ptr<GameNetwork::UnlockPetSlotResultPackage> reply) {
  const bool result = reply->Result;
  if (!result) {
    console_->LogError("Unlock failed");
    LogError("Unlock failed");
  }
  unlockTipPresenter_->Hide();
  // Registered before Execute, so that a refresh ending at once would still reach the listener.
  statusSubscription_ = getPetSlotStatusQueueCommand_->RegisterOnEndOfExecuted([this, result] {
    updateCurrencyDisplay_->Execute();
    FinishUnlock_(result);
  });
  getPetSlotStatusQueueCommand_->Execute();
}

// Either sign of success is enough: a positive reply or a set flag after the refresh. A refused
// reply for a slot whose flag is now set still plays the effect; the failure tip opens only when
// both say no.
void LockPetSlotFacade::FinishUnlock_(bool unlocked) {
  // The refreshed flags decide: a refused unlock is never shown as open (the spent coins stay spent).
  if (unlocked || IsUnlocked_(unlockSlotIndex_)) {
    petSlotButtonPresenter_->PlayUnlockEffect(unlockSlotIndex_);
    // The button keeps its state for 2 s while the effect plays, then OpenUnlockedSlot_ changes
    // it.
    eventInvoker_.Invoke(Action::Of<&LockPetSlotFacade::OpenUnlockedSlot_>(this), unlockAnimationTime);
    return;
  }
  simpleTipViewPresenter_->SetTitle(localizationTextHandler_->GetTextByKey("UnlockPetSlotFailed"));
  simpleTipViewPresenter_->Open();
}

// Moves the lock offer on by one slot, if there is one. With 6 flags, opening slot 4 puts the lock
// status on slot 5, while opening slot 5 offers nothing further.
void LockPetSlotFacade::OpenUnlockedSlot_() {
  petSlotButtonPresenter_->SetVacancyStatus(unlockSlotIndex_);
  if (unlockSlotIndex_ < FlagCount_() - 1) petSlotButtonPresenter_->SetLockStatus(unlockSlotIndex_ + 1);
}

// Collects the slots to request in table order. At room level 3, with rows for slot 2 (level 2,
// already open), slot 3 (level 3) and slot 4 (level 5), the list becomes just slot 3.
void LockPetSlotFacade::SendUnlockMaximumLevelSlotProtocol() {
  const int level = petRoomInfoHolder_->GetPetRoomLevel();
  unlockSlots_.clear();
  for (const auto& row : unlockPetSlotTable_->GetUnlockPetSlotInformationWithLevel()) {
    // A row for a slot the server has no flag for cannot be unlocked.
    const bool known = row.PetSlotIndex >= 0 && row.PetSlotIndex < FlagCount_();
    if (known && !IsUnlocked_(row.PetSlotIndex) && row.UnlockPetRoomLevel <= level)
      unlockSlots_.push_back(row.PetSlotIndex);
  }
  if (unlockSlots_.empty()) {
    receivedUnlockSlotWithPetRoomLevelProtocolEvent_.Invoke();
    return;
  }
  // Within this class touch comes back only in StartUnlockPerformance_, which is reached with a
  // filled list, so the empty case has to return before this line.
  touchScreenSwitcher_->CloseTouch();
  protocolUnlockIndex_ = 0;
  SendNextLevelUnlock_();
}

// Sends one request and continues from its reply, so the requests never overlap. For slots 3 and 4
// the index goes from 0 to 1 and sends slot 4, then to 2, which equals the size and starts the
// single refresh. The list must not be empty here.
void LockPetSlotFacade::SendNextLevelUnlock_() {
  unlockSubscription_ = unlockPetSlotCommand_->SendUnlockPetSlotProtocol(
      accountInfo_->PlayerIdText(), unlockSlots_[protocolUnlockIndex_],
      [this](std::shared_ptr<GameNetwork::UnlockPetSlotResultPackage> reply) {
        // A refused slot is logged and does not stop the chain, so the slots after it are still
        // requested.
        if (!reply->Result) LogError("Unlock pet slot with pet room level logic is wrong.");
        ++protocolUnlockIndex_;
        if (protocolUnlockIndex_ < unlockSlots_.size()) {
          SendNextLevelUnlock_();
          return;
        }
        statusSubscription_ = getPetSlotStatusQueueCommand_->RegisterOnEndOfExecuted(
            [this] { receivedUnlockSlotWithPetRoomLevelProtocolEvent_.Invoke(); });
        getPetSlotStatusQueueCommand_->Execute();
      });
}

// The hint names the level of the last slot in the list: for slots 3 and 4 it is the level in slot
// 4's row. Without such a row it falls back to the current room level.
void LockPetSlotFacade::ShowUnlockWithPetRoomTipViewAfterCheck() {
  if (unlockSlots_.empty()) return;
  const auto row = unlockPetSlotTable_->GetInformationByPetSlotIndex(unlockSlots_.back());
  const int level = row ? row->UnlockPetRoomLevel : petRoomInfoHolder_->GetPetRoomLevel();
  confirmTipPresenter_->SetTitle(PetRoomSystem::FillNumberedPlaceholders(
      localizationTextHandler_->GetTextByKey("PetSlotUnlockHint_1"), {std::to_string(level)}));
  confirmTipPresenter_->RegisterOnClickConfirmButtonEvent([this] {
    confirmTipPresenter_->Hide();
    eventInvoker_.Invoke(Action::Of<&LockPetSlotFacade::StartUnlockPerformance_>(this),
                         unlockQueueAnimationDelayTime);
  });
  confirmTipPresenter_->Show();
}

// Touch is given back before the show starts, because the performer puts up its own block for as
// long as the show lasts.
void LockPetSlotFacade::StartUnlockPerformance_() {
  touchScreenSwitcher_->OpenTouch();
  unlockPetSlotPerformer_->PerformanceUnlockSlot(unlockSlots_);
}

// The performer is advanced before the facade's own timers. A show started by a timer in this call
// therefore gets its first time step in the next call and does not lose part of its opening delay.
void LockPetSlotFacade::OnUpdate(float deltaTime) {
  unlockPetSlotPerformer_->OnUpdate(deltaTime);
  eventInvoker_.OnUpdate(deltaTime);
}

ENGINE_DI_FACTORY(LockPetSlotFacade)

}  // namespace GameLogic::PetSlotSystem
