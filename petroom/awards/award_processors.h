#pragma once
// Grants a cat as an award: a new cat joins through the server, an owned one is paid out in silver vine.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "petroom/pet_info_finder.h"

namespace GameNetwork {
class AccountInfo;
class AddNewPetCommand;
}  // namespace GameNetwork
namespace GameUI {
class AddCurrencyHandler;
}

namespace GameLogic::PetRoomSystem {

class ApparelSpecialAwardCardPresenter;
class GetPlayerPetListProtocolHolder;
class GetPlayerPetListQueueCommand;

class PetAwardProcessor {
 public:
  using Inject =
      Engine::DI::Deps<PetInfoFinder, GetPlayerPetListProtocolHolder, ApparelSpecialAwardCardPresenter,
                       GameUI::AddCurrencyHandler, GameNetwork::AddNewPetCommand,
                       GetPlayerPetListQueueCommand, GameNetwork::AccountInfo>;
  PetAwardProcessor(std::shared_ptr<PetInfoFinder> petInfoFinder,
                    std::shared_ptr<GetPlayerPetListProtocolHolder> petListHolder,
                    std::shared_ptr<ApparelSpecialAwardCardPresenter> cardPresenter,
                    std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
                    std::shared_ptr<GameNetwork::AddNewPetCommand> addNewPetCommand,
                    std::shared_ptr<GetPlayerPetListQueueCommand> getPlayerPetListQueueCommand,
                    std::shared_ptr<GameNetwork::AccountInfo> accountInfo);
  // Owned: the exchanged-cat card and its silver vine. New: "AddNewPet", the list again, then the card;
  // a refused join shows nothing.
  void AddAwardPet(int petId);

 private:
  std::shared_ptr<PetInfoFinder> petInfoFinder_;
  std::shared_ptr<GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
  std::shared_ptr<ApparelSpecialAwardCardPresenter> apparelSpecialAwardCardPresenter_;
  std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler_;
  std::shared_ptr<GameNetwork::AddNewPetCommand> addNewPetCommand_;
  std::shared_ptr<GetPlayerPetListQueueCommand> getPlayerPetListQueueCommand_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  PetAwardInformation petAwardInformation_;
  Engine::Subscription answerSubscription_;
  Engine::Subscription petListSubscription_;
};
ENGINE_DI_FACTORY_DECL(PetAwardProcessor)

}  // namespace GameLogic::PetRoomSystem
