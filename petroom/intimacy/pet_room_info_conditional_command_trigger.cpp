/*
 * Runs the requests that follow a game as a chain of callbacks, where the end of one step starts
 * the next. With a gain, control goes from Request to OnIntimacyAdded_, through the room requests
 * if the cat gained a level, and on to EndStep_ and Finish_. Without a gain, the result holders
 * are filled from local data and Finish_ runs directly. The steps hand results on through the
 * shared holders, so the order of reads and writes matters.
 */
#include "petroom/intimacy/pet_room_info_conditional_command_trigger.h"

#include "achievements/achievement_status.h"
#include "engine/container/factory.h"
#include "network/holders/protocol_holders.h"
#include "network/queued/queued_steps.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petroom/increase_pet_room_level_holders.h"
#include "petroom/login/pet_login_initializers.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petroom/pet_room_queue_commands.h"
#include "petroom/statemachine/pet_room_status.h"
#include "petslots/pet_slot_initializers.h"
#include "petslots/select_pet_content.h"
#include "petslots/unlocking/lock_pet_slot_facade.h"

namespace GameLogic::PetRoomSystem {

PetRoomInfoConditionalCommandTrigger::PetRoomInfoConditionalCommandTrigger(
    std::shared_ptr<AddPetRoomEXPQueueCommand> addPetRoomExpQueueCommand,
    std::shared_ptr<GetPetRoomInfoQueueCommand> getPetRoomInfoQueueCommand,
    std::shared_ptr<GetPetRoomInfoProtocolHolder> getPetRoomInfoProtocolHolder,
    std::shared_ptr<GameNetwork::AddPlayerPetIntimacyQueueCommand> addPlayerPetIntimacyQueueCommand,
    std::shared_ptr<GameNetwork::AddPlayerPetIntimacyProtocolHolder> addPlayerPetIntimacyProtocolHolder,
    std::shared_ptr<IncreasePetIntimacyHolder> increasePetIntimacyHolder,
    std::shared_ptr<IncreasePetLevelHolder> increasePetLevelHolder,
    std::shared_ptr<IncreasePetRoomLevelHolder> increasePetRoomLevelHolder,
    std::shared_ptr<IncreasePetStartHolder> increasePetStartHolder,
    std::shared_ptr<PetIntimacyInitializer> petIntimacyInitializer,
    std::shared_ptr<PetRoomStatusModel> petRoomStatusModel,
    std::shared_ptr<AchievementSystem::CheckAchievementStatusCommandTrigger>
        checkAchievementStatusCommandTrigger,
    std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
    std::shared_ptr<GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder,
    std::shared_ptr<PetSlotSystem::ILockPetSlotFacade> lockPetSlotFacade,
    std::shared_ptr<IPetRoomModel> petRoomModel)
    : addPetRoomExpQueueCommand_(std::move(addPetRoomExpQueueCommand)),
      getPetRoomInfoQueueCommand_(std::move(getPetRoomInfoQueueCommand)),
      getPetRoomInfoProtocolHolder_(std::move(getPetRoomInfoProtocolHolder)),
      addPlayerPetIntimacyQueueCommand_(std::move(addPlayerPetIntimacyQueueCommand)),
      addPlayerPetIntimacyProtocolHolder_(std::move(addPlayerPetIntimacyProtocolHolder)),
      increasePetIntimacyHolder_(std::move(increasePetIntimacyHolder)),
      increasePetLevelHolder_(std::move(increasePetLevelHolder)),
      increasePetRoomLevelHolder_(std::move(increasePetRoomLevelHolder)),
      increasePetStartHolder_(std::move(increasePetStartHolder)),
      petIntimacyInitializer_(std::move(petIntimacyInitializer)),
      petRoomStatusModel_(std::move(petRoomStatusModel)),
      checkAchievementStatusCommandTrigger_(std::move(checkAchievementStatusCommandTrigger)),
      selectPetContent_(std::move(selectPetContent)),
      getPlayerPetListProtocolHolder_(std::move(getPlayerPetListProtocolHolder)),
      lockPetSlotFacade_(std::move(lockPetSlotFacade)),
      petRoomModel_(std::move(petRoomModel)) {}

void PetRoomInfoConditionalCommandTrigger::Request() {
  if (increasePetIntimacyHolder_->GetIncreaseIntimacyAmount() <= 0) {
    RequestWithoutGain_();
    return;
  }
  addPlayerPetIntimacyQueueCommand_->Execute();
  onIntimacyAdded_ =
      addPlayerPetIntimacyQueueCommand_->RegisterOnEndOfExecuted([this] { OnIntimacyAdded_(); });
}

// Fills the holders as if a server answer had come in, without sending anything. The end event
// fires before Request returns, so it must be registered beforehand.
void PetRoomInfoConditionalCommandTrigger::RequestWithoutGain_() {
  const int petId = selectPetContent_->GetSelectPetID();
  const GameNetwork::PetState record = getPlayerPetListProtocolHolder_->GetPetStateByPetId(petId);
  int level = record.Level;
  int intimacy = record.CurrentIntimacy;
  // A cat missing from the list would read as level 0: the room keeps what it shows instead.
  if (!getPlayerPetListProtocolHolder_->IsPlayerOwnedPet(petId)) {
    // If the room has no model of the cat either, the values from the list's record stay.
    if (auto model = petRoomModel_->GetPetModel(petId)) {
      level = model->GetLevel();
      intimacy = model->GetCurrentIntimacy();
    }
  }
  addPlayerPetIntimacyProtocolHolder_->SetPetState(petId, level, intimacy);
  // Before and after both become 0, so IsPetRoomLevelUp reads false for this game.
  increasePetRoomLevelHolder_->ResetPetRoomLevel();
  increasePetStartHolder_->SetObtainStarAmount(0);
  // The before-level stays as the caller set it; if it equals the cat's level, the gain reads 0.
  increasePetLevelHolder_->SetAfterPetLevel(level);
  Finish_();
}

void PetRoomInfoConditionalCommandTrigger::OnIntimacyAdded_() {
  // Taken before the room info is requested again, since the new answer replaces the holder's
  // level. Read later, before and after would match and a room level-up would go unnoticed.
  increasePetRoomLevelHolder_->SetPetRoomBeforeLevel(getPetRoomInfoProtocolHolder_->GetPetRoomLevel());
  increasePetLevelHolder_->SetAfterPetLevel(addPlayerPetIntimacyProtocolHolder_->GetPetLevel());
  const int levelsGained = increasePetLevelHolder_->GetIncreasePetLevelAmount();
  // From cat level 4 to 6 this gives 2 stars and the chain goes on to the room requests; from 4 to
  // 4 it gives 0 and goes straight to EndStep_.
  increasePetStartHolder_->SetObtainStarAmount(levelsGained);
  if (levelsGained <= 0) {
    EndStep_();
    return;
  }
  addPetRoomExpQueueCommand_->Execute();
  onPetRoomExpAdded_ = addPetRoomExpQueueCommand_->RegisterOnEndOfExecuted([this] {
    // The info is requested after the experience request has ended, so the answer can include the
    // added experience.
    onPetRoomInfoReceived_ =
        getPetRoomInfoQueueCommand_->RegisterOnEndOfExecuted([this] { OnPetRoomInfoReceived_(); });
    getPetRoomInfoQueueCommand_->Execute();
  });
}

void PetRoomInfoConditionalCommandTrigger::OnPetRoomInfoReceived_() {
  // The slot request waits for the room info and is the last step before EndStep_; the callback is
  // in place before the request goes out.
  onUnlockSlotWithPetRoomLevel_ =
      lockPetSlotFacade_->RegisterOnReceivedUnlockSlotWithPetRoomLevelProtocolEvent([this] { EndStep_(); });
  lockPetSlotFacade_->SendUnlockMaximumLevelSlotProtocol();
}

void PetRoomInfoConditionalCommandTrigger::EndStep_() {
  petIntimacyInitializer_->SetCurrentPetIntimacy();
  // Has to come before ResetPetLevel below, which turns the difference into 0. The star count sits
  // in its own holder and survives that reset.
  if (increasePetLevelHolder_->GetIncreasePetLevelAmount() > 0) {
    petRoomStatusModel_->AddStatus(PetRoomStatusEnum::RoomLevelUp);
  }
  increasePetLevelHolder_->ResetPetLevel();
  // After a cat level-up the holder has the fresh room info: 3 before and 4 here makes
  // IsPetRoomLevelUp true. Without one, the chain asked for no new info.
  increasePetRoomLevelHolder_->SetPetRoomAfterLevel(getPetRoomInfoProtocolHolder_->GetPetRoomLevel());
  // Registered ahead of the request, so a check that ends at once still leads to Finish_.
  checkAchievementStatusCommandTrigger_->RegisterOnEnd([this] { Finish_(); });
  checkAchievementStatusCommandTrigger_->Request();
}

void PetRoomInfoConditionalCommandTrigger::Finish_() {
  // Taken out before it runs, so an end action may register the next chain's event.
  auto end = std::move(onTriggerEndEvent_);
  // A moved-from std::function has an unspecified state; the empty action keeps the member
  // callable if the next chain ends with nothing registered.
  onTriggerEndEvent_ = [] {};
  end();
}

ENGINE_DI_FACTORY(PetRoomInfoConditionalCommandTrigger)

}  // namespace GameLogic::PetRoomSystem
