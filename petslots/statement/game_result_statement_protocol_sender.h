#pragma once
// Records a finished mini-game on the server, one request after another, beside the count-up: the cat's
// intimacy (and what a level-up brings), the yarn earned, the coins spent; then the cat's new level and
// intimacy go into the room and the selected-cat panel.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
// The container needs the complete types of the whole graph.
#include "network/account/account_info.h"
#include "network/commands/currency_commands.h"
#include "network/holders/protocol_holders.h"
#include "network/queued/queued_steps.h"
#include "petroom/holders/room_holders.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petroom/intimacy/pet_room_info_conditional_command_trigger.h"
#include "petroom/pet_room_model.h"
#include "petslots/gateway/game_score_exchanger.h"
#include "petslots/selecting/select_pet_control.h"
#include "ui/currency/add_currency_handler.h"

namespace GameLogic::PetSlotSystem {

class GameResultStatementProtocolSender {
 public:
  using Inject =
      Engine::DI::Deps<GameUI::AddCurrencyHandler, PetRoomSystem::PetRoomInfoConditionalCommandTrigger,
                       PetRoomSystem::IncreasePetIntimacyHolder, GameScoreExchanger,
                       PetRoomSystem::IPetRoomModel, GameNetwork::AddPlayerPetIntimacyProtocolHolder,
                       SelectPetControl, GameNetwork::PlayerUseCreditCommand,
                       PetRoomSystem::SpendTotalCreditHolder, GameNetwork::AccountInfo,
                       GameNetwork::UpdateCurrencyDisplayQueueCommand>;
  GameResultStatementProtocolSender(
      std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
      std::shared_ptr<PetRoomSystem::PetRoomInfoConditionalCommandTrigger>
          petRoomInfoConditionalCommandTrigger,
      std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder,
      std::shared_ptr<GameScoreExchanger> gameScoreExchanger,
      std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
      std::shared_ptr<GameNetwork::AddPlayerPetIntimacyProtocolHolder> addPlayerPetIntimacyProtocolHolder,
      std::shared_ptr<SelectPetControl> selectPetControl,
      std::shared_ptr<GameNetwork::PlayerUseCreditCommand> playerUseCreditCommand,
      std::shared_ptr<PetRoomSystem::SpendTotalCreditHolder> spendTotalCreditHolder,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
      std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplayQueueCommand);

  // The gain and the coins spent are read from their holders. A failed request stops the chain there.
  void SendGameResultProtocol();
  // Run once when the chain has finished, then forgotten.
  void RegisterOnceOnReceivedGameResultProtocolEvent(std::function<void()> action) {
    onReceivedGameResultProtocolEvent_ = std::move(action);
  }

 private:
  void SendYarn_();
  void SendSpentCredit_();
  void ApplyPetState_();

  std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler_;
  std::shared_ptr<PetRoomSystem::PetRoomInfoConditionalCommandTrigger> petRoomInfoConditionalCommandTrigger_;
  std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder_;
  std::shared_ptr<GameScoreExchanger> gameScoreExchanger_;
  std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel_;
  std::shared_ptr<GameNetwork::AddPlayerPetIntimacyProtocolHolder> addPlayerPetIntimacyProtocolHolder_;
  std::shared_ptr<SelectPetControl> selectPetControl_;
  std::shared_ptr<GameNetwork::PlayerUseCreditCommand> playerUseCreditCommand_;
  std::shared_ptr<PetRoomSystem::SpendTotalCreditHolder> spendTotalCreditHolder_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplayQueueCommand_;
  std::function<void()> onReceivedGameResultProtocolEvent_ = [] {};
  Engine::Subscription useCreditAnswer_;
  Engine::Subscription displayEnd_;
};
ENGINE_DI_FACTORY_DECL(GameResultStatementProtocolSender)

}  // namespace GameLogic::PetSlotSystem
