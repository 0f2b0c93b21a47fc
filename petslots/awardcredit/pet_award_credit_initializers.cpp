/*
 * Writes the stored coin-yield cycles at three moments and pays out the selected cat. The
 * initializer has the store read for the listed cats, or appends one entry for a new cat; the
 * regulator replaces the whole list. Those two share the same store, cat list, clock and duration
 * table, while the button facade works through the room model and the event handler. Times come
 * from the server clock holder.
 */
#include "petslots/awardcredit/pet_award_credit_initializers.h"

#include <algorithm>
#include <chrono>

#include "bubbles/pet_award_credit_event_handler.h"
#include "engine/container/factory.h"
#include "network/serverdata/server_clock.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petslots/awardcredit/pet_award_credit_time_model.h"
#include "petslots/definitions/pet_slot_loaders.h"
#include "petslots/localdata/pet_award_credit_records.h"

namespace GameLogic::PetSlotSystem {

PetAwardCreditStatusInitializer::PetAwardCreditStatusInitializer(
    std::shared_ptr<IPetAwardCreditStatusLocalTxtHolder> holder,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
    std::shared_ptr<GameNetwork::GameDateTimeTempHolder> dateTime, std::shared_ptr<PetAwardCreditTable> table)
    : petAwardCreditStatusLocalTxtHolder_(std::move(holder)),
      getPlayerPetListProtocolHolder_(std::move(petList)),
      gameDateTimeTempHolder_(std::move(dateTime)),
      petAwardCreditTable_(std::move(table)) {}

// The cat states are taken from the list holder at the moment of the call, so the list has to be
// filled first.
void PetAwardCreditStatusInitializer::InitializePetAwardCreditStatusData() {
  petAwardCreditStatusLocalTxtHolder_->ReadData(getPlayerPetListProtocolHolder_->GetPetStates(),
                                                gameDateTimeTempHolder_->GetAccuracyServerTime());
}

void PetAwardCreditStatusInitializer::IncreasePetAwardCreditStatusData(int petId) {
  // This is a copy: the new entry is added to it and the whole list is then written back.
  auto statuses = petAwardCreditStatusLocalTxtHolder_->GetPetsAwardCreditStatus();
  // A cat that already has an entry keeps its running cycle, so calling this twice for one id adds
  // nothing the second time.
  if (std::any_of(statuses.begin(), statuses.end(),
                  [&](const auto& status) { return status.petId == petId; })) {
    return;
  }
  // Just the id and the room slot are filled in for the default entry.
  GameNetwork::PetState pet;
  pet.PetID = petId;
  pet.RoomSlot = getPlayerPetListProtocolHolder_->GetPetIdBySlotIndex(petId);  // -1 when not listed
  statuses.push_back(MakeDefaultAwardCreditStatus(pet, gameDateTimeTempHolder_->GetAccuracyServerTime(),
                                                  *petAwardCreditTable_));
  petAwardCreditStatusLocalTxtHolder_->OverridePetsAwardCreditStatus(std::move(statuses));
}

PetAwardCreditEventRegulator::PetAwardCreditEventRegulator(
    std::shared_ptr<IPetAwardCreditStatusLocalTxtHolder> holder,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
    std::shared_ptr<GameNetwork::GameDateTimeTempHolder> dateTime, std::shared_ptr<PetAwardCreditTable> table)
    : petAwardCreditStatusLocalTxtHolder_(std::move(holder)),
      getPlayerPetListProtocolHolder_(std::move(petList)),
      gameDateTimeTempHolder_(std::move(dateTime)),
      petAwardCreditTable_(std::move(table)) {}

// Old entries are not consulted: the list is built from the activated cats alone, so an entry for
// any other cat disappears with the override.
void PetAwardCreditEventRegulator::RegulateHolderData() {
  // Read once, so the entries share one starting moment.
  const auto now = gameDateTimeTempHolder_->GetAccuracyServerTime();
  std::vector<PetAwardCreditStatus> statuses;
  for (const int petId : getPlayerPetListProtocolHolder_->GetActivationPetId()) {
    // The completion time is now plus the cat's own duration from the table: at 12:00:00 with 3600
    // seconds it is 13:00:00. The same now is also stored as the last field, beside the pause
    // flag.
    statuses.push_back({petId,
                        now + std::chrono::seconds(petAwardCreditTable_->GetAwardCreditDurationTime(petId)),
                        true, now});
  }
  petAwardCreditStatusLocalTxtHolder_->OverridePetsAwardCreditStatus(std::move(statuses));
}

PetAwardCreditButtonFacade::PetAwardCreditButtonFacade(
    std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
    std::shared_ptr<GameNetwork::GameDateTimeTempHolder> dateTime,
    std::shared_ptr<PetBubbleSystem::PetAwardCreditEventHandler> eventHandler)
    : petRoomModel_(std::move(petRoomModel)),
      gameDateTimeTempHolder_(std::move(dateTime)),
      petAwardCreditEventHandler_(std::move(eventHandler)) {}

void PetAwardCreditButtonFacade::IncreaseSelectedPetAwardCredit() {
  // The amount is worked out at the moment of the click, from server time, and passed on as a
  // plain number.
  const int amount = petRoomModel_->GetCurrentPetModel()
                         ->GetAwardCreditRemainData(gameDateTimeTempHolder_->GetAccuracyServerTime())
                         .currentAwardCreditAmount;
  petAwardCreditEventHandler_->IncreaseImmediatelyCredit(amount);
}

ENGINE_DI_FACTORY(PetAwardCreditStatusInitializer)
ENGINE_DI_FACTORY(PetAwardCreditEventRegulator)
ENGINE_DI_FACTORY(PetAwardCreditButtonFacade)

}  // namespace GameLogic::PetSlotSystem
