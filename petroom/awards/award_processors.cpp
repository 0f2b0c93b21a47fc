#include "petroom/awards/award_processors.h"

#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"
#include "network/account/account_info.h"
#include "network/commands/pet_commands.h"
#include "petroom/awards/apparel_special_award_card_presenter.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/get_player_pet_list_queue_command.h"
#include "ui/currency/add_currency_handler.h"

namespace GameLogic::PetRoomSystem {

PetAwardProcessor::PetAwardProcessor(
    std::shared_ptr<PetInfoFinder> petInfoFinder,
    std::shared_ptr<GetPlayerPetListProtocolHolder> petListHolder,
    std::shared_ptr<ApparelSpecialAwardCardPresenter> cardPresenter,
    std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
    std::shared_ptr<GameNetwork::AddNewPetCommand> addNewPetCommand,
    std::shared_ptr<GetPlayerPetListQueueCommand> getPlayerPetListQueueCommand,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo)
    : petInfoFinder_(std::move(petInfoFinder)),
      getPlayerPetListProtocolHolder_(std::move(petListHolder)),
      apparelSpecialAwardCardPresenter_(std::move(cardPresenter)),
      addCurrencyHandler_(std::move(addCurrencyHandler)),
      addNewPetCommand_(std::move(addNewPetCommand)),
      getPlayerPetListQueueCommand_(std::move(getPlayerPetListQueueCommand)),
      accountInfo_(std::move(accountInfo)) {}

void PetAwardProcessor::AddAwardPet(int petId) {
  petAwardInformation_ = petInfoFinder_->GetPetAwardInformation(petId);
  if (getPlayerPetListProtocolHolder_->IsPlayerOwnedPet(petId)) {
    apparelSpecialAwardCardPresenter_->DisplayExchangePet(petAwardInformation_);
    // Queued, registered and sent in one step: the handler's queue and finished action are shared.
    addCurrencyHandler_->RegisterOnIncreasedFinished([] {});
    addCurrencyHandler_->AddCurrencyQueueData(
        {GameUI::CurrencyType::SilverVine, petAwardInformation_.ExchangeSilverVileAmount});
    addCurrencyHandler_->SendQueueCurrencyProtocol();
    return;
  }
  answerSubscription_ = addNewPetCommand_->SendAddNetPetProtocol(
      accountInfo_->PlayerIdText(), petId,
      [this](std::shared_ptr<GameNetwork::AddNewPetResultPackage> answer) {
        if (!answer->Result) {
          Logging::GameLogger::Log(Logging::LogLevelEnum::Error, "Error add new pet form common command");
          return;
        }
        petListSubscription_ = getPlayerPetListQueueCommand_->RegisterOnEndOfExecuted(
            [this] { apparelSpecialAwardCardPresenter_->DisplayPetAwardWindow(petAwardInformation_); });
        getPlayerPetListQueueCommand_->Execute();
      });
}

ENGINE_DI_FACTORY(PetAwardProcessor)

}  // namespace GameLogic::PetRoomSystem
