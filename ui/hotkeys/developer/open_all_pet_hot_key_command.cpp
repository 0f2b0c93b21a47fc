/*
 * Requests every pet found in the settings, then rebuilds the data that depends on owning them.
 * The requests go out one at a time, each answer sending the next; after the last, the player's
 * pet list is fetched again. Only when that fetch has ended are the award-credit statuses, the
 * new-apparel hints and the apparel entries set up, because the statuses are built from the pet
 * states in the list holder.
 */
#include "ui/hotkeys/developer/open_all_pet_hot_key_command.h"

#include "apparel/apparel_initializers.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "engine/container/factory.h"
#include "network/account/account_info.h"
#include "network/commands/pet_commands.h"
#include "network/serverdata/server_clock.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/get_player_pet_list_queue_command.h"
#include "petroom/pet_info_finder.h"
#include "petslots/definitions/pet_slot_loaders.h"
#include "petslots/localdata/pet_award_credit_records.h"

namespace GameUI {

OpenAllPetHotKeyCommand::OpenAllPetHotKeyCommand(
    std::shared_ptr<GameLogic::PetRoomSystem::PetInfoFinder> petInfoFinder,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<GameNetwork::AddNewPetCommand> addNewPetCommand,
    std::shared_ptr<GameLogic::PetRoomSystem::GetPlayerPetListQueueCommand> getPlayerPetListQueueCommand,
    std::shared_ptr<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder> petListHolder,
    std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder,
    std::shared_ptr<GameLogic::PetSlotSystem::PetAwardCreditTable> petAwardCreditTable,
    std::shared_ptr<GameLogic::PetSlotSystem::IPetAwardCreditStatusLocalTxtHolder> awardCreditStatusHolder,
    std::shared_ptr<GameLogic::ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler,
    std::shared_ptr<GameLogic::ApparelSystem::IPetApparelInfoTempHolder> petApparelInfoTempHolder)
    : petInfoFinder_(std::move(petInfoFinder)),
      accountInfo_(std::move(accountInfo)),
      addNewPetCommand_(std::move(addNewPetCommand)),
      getPlayerPetListQueueCommand_(std::move(getPlayerPetListQueueCommand)),
      petListHolder_(std::move(petListHolder)),
      gameDateTimeTempHolder_(std::move(gameDateTimeTempHolder)),
      petAwardCreditTable_(std::move(petAwardCreditTable)),
      awardCreditStatusHolder_(std::move(awardCreditStatusHolder)),
      newApparelHintStatusHandler_(std::move(newApparelHintStatusHandler)),
      petApparelInfoTempHolder_(std::move(petApparelInfoTempHolder)) {}

void OpenAllPetHotKeyCommand::OnExecuteEventTriggeredEvent() {
  // Clearing the ids and the index lets the command run again without sending ids left from the
  // run before.
  allPetId_.clear();
  for (const auto& setting : petInfoFinder_->FindAllPetSettings()) allPetId_.push_back(setting.petId);
  currentSendPetOrderIndex_ = 0;
  SendNextPet_();
}

void OpenAllPetHotKeyCommand::SendNextPet_() {
  // Also true at once when there are no pets: the list is still fetched, and the status list is
  // later overridden with an empty one.
  if (currentSendPetOrderIndex_ >= static_cast<int>(allPetId_.size())) {
    answered_ = {};
    // Registration comes before Execute so that an end raised during the call is not missed.
    listRefreshed_ = getPlayerPetListQueueCommand_->RegisterOnEndOfExecuted([this] { RestartCoinCycles_(); });
    getPlayerPetListQueueCommand_->Execute();
    return;
  }
  // The index moves on before the request is sent, so the answer's callback already sees the next
  // position. With ids 4, 7 and 9, the third request leaves it at 3, and the third answer takes
  // the branch above.
  const int petId = allPetId_[static_cast<std::size_t>(currentSendPetOrderIndex_++)];
  // The answers are not read: each one only lets the next request go.
  answered_ = addNewPetCommand_->SendAddNetPetProtocol(accountInfo_->PlayerIdText(), petId,
                                                       [this](const auto&) { SendNextPet_(); });
}

void OpenAllPetHotKeyCommand::RestartCoinCycles_() {
  listRefreshed_ = {};
  // Read once before the loop, so all the statuses are computed from the same moment.
  const auto serverNow = gameDateTimeTempHolder_->GetAccuracyServerTime();
  std::vector<GameLogic::PetSlotSystem::PetAwardCreditStatus> statuses;
  for (int petId : allPetId_) {
    // A copy, so writing PetID below leaves the holder's entry as it was.
    auto pet = petListHolder_->GetPetStateByPetId(petId);
    pet.PetID = petId;  // a cat the list does not hold still gets its own cycle
    statuses.push_back(
        GameLogic::PetSlotSystem::MakeDefaultAwardCreditStatus(pet, serverNow, *petAwardCreditTable_));
    // Runs for every id in the settings, including pets the player already had before this
    // command.
    newApparelHintStatusHandler_->AddNewPet(petId);
    petApparelInfoTempHolder_->AddPet(petId);
  }
  // Handed over as one complete list with an entry for each requested id, rather than pet by pet.
  awardCreditStatusHolder_->OverridePetsAwardCreditStatus(std::move(statuses));
  OnExecuteEnd();
}

ENGINE_DI_FACTORY(OpenAllPetHotKeyCommand)

}  // namespace GameUI
