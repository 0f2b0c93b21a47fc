#pragma once
// Records a finished mini-game on the server, one request after another, beside the count-up: the cat's
// intimacy (and what a level-up brings), the yarn earned, the coins spent; then the cat's new level and
// intimacy go into the room and the selected-cat panel.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::PetRoomSystem {
class IPetRoomModel;
class IncreasePetIntimacyHolder;
class PetRoomInfoConditionalCommandTrigger;
class SpendTotalCreditHolder;
}  // namespace GameLogic::PetRoomSystem

namespace GameNetwork {
class AccountInfo;
class AddPlayerPetIntimacyProtocolHolder;
class PlayerUseCreditCommand;
class UpdateCurrencyDisplayQueueCommand;
}  // namespace GameNetwork

namespace GameUI {
class AddCurrencyHandler;
}  // namespace GameUI

namespace GameLogic::PetSlotSystem {

class GameScoreExchanger;
class SelectPetControl;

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
