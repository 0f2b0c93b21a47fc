/*
 * Declares a command that runs as a chain of callbacks over a list of pet ids. SendNextPet_ is
 * re-entered by each answer and, at the end of the list, asks for the player's pet list; the end
 * of that fetch leads to RestartCoinCycles_, which finishes the command. The ids, the position and
 * the subscriptions are members because they must outlive the single steps, so one object can
 * carry only one run at a time.
 */
#pragma once
// Gives the player every cat of the game, one request after the other, then restarts their coin cycles.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "ui/hotkeys/hot_key_commands.h"

namespace GameNetwork {
// Declarations are enough for the shared_ptr members below; the .cpp includes the definitions it
// calls into.
class AccountInfo;
class AddNewPetCommand;
class GameDateTimeTempHolder;
}  // namespace GameNetwork
namespace GameLogic::PetRoomSystem {
class GetPlayerPetListProtocolHolder;
class GetPlayerPetListQueueCommand;
class PetInfoFinder;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::PetSlotSystem {
class IPetAwardCreditStatusLocalTxtHolder;
class PetAwardCreditTable;
}  // namespace GameLogic::PetSlotSystem
namespace GameLogic::ApparelSystem {
class IPetApparelInfoTempHolder;
class NewApparelHintStatusHandler;
}  // namespace GameLogic::ApparelSystem

namespace GameUI {

class OpenAllPetHotKeyCommand : public BaseHotKeyCommand {
 public:
  using Inject =
      Engine::DI::Deps<GameLogic::PetRoomSystem::PetInfoFinder, GameNetwork::AccountInfo,
                       GameNetwork::AddNewPetCommand, GameLogic::PetRoomSystem::GetPlayerPetListQueueCommand,
                       GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder,
                       GameNetwork::GameDateTimeTempHolder, GameLogic::PetSlotSystem::PetAwardCreditTable,
                       GameLogic::PetSlotSystem::IPetAwardCreditStatusLocalTxtHolder,
                       GameLogic::ApparelSystem::NewApparelHintStatusHandler,
                       GameLogic::ApparelSystem::IPetApparelInfoTempHolder>;
  // Ten dependencies in the same order as Inject; the first five serve the requests and the pet
  // list, the other five the restart of the cycles.
  OpenAllPetHotKeyCommand(
      std::shared_ptr<GameLogic::PetRoomSystem::PetInfoFinder> petInfoFinder,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
      std::shared_ptr<GameNetwork::AddNewPetCommand> addNewPetCommand,
      std::shared_ptr<GameLogic::PetRoomSystem::GetPlayerPetListQueueCommand> getPlayerPetListQueueCommand,
      std::shared_ptr<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder> petListHolder,
      std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder,
      std::shared_ptr<GameLogic::PetSlotSystem::PetAwardCreditTable> petAwardCreditTable,
      std::shared_ptr<GameLogic::PetSlotSystem::IPetAwardCreditStatusLocalTxtHolder> awardCreditStatusHolder,
      std::shared_ptr<GameLogic::ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler,
      std::shared_ptr<GameLogic::ApparelSystem::IPetApparelInfoTempHolder> petApparelInfoTempHolder);

 protected:
  void OnExecuteEventTriggeredEvent() override;

 private:
  // Sends one request, or starts the list fetch once every id has been sent.
  void SendNextPet_();
  // Must run after the list fetch has ended, since it reads each pet's state from petListHolder_.
  void RestartCoinCycles_();

  // Source of the ids: all pets in the settings, whether the player owns them or not.
  std::shared_ptr<GameLogic::PetRoomSystem::PetInfoFinder> petInfoFinder_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<GameNetwork::AddNewPetCommand> addNewPetCommand_;
  std::shared_ptr<GameLogic::PetRoomSystem::GetPlayerPetListQueueCommand> getPlayerPetListQueueCommand_;
  // Read only in RestartCoinCycles_; an id it has no pet for is filled in there by hand.
  std::shared_ptr<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder> petListHolder_;
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder_;
  std::shared_ptr<GameLogic::PetSlotSystem::PetAwardCreditTable> petAwardCreditTable_;
  std::shared_ptr<GameLogic::PetSlotSystem::IPetAwardCreditStatusLocalTxtHolder> awardCreditStatusHolder_;
  std::shared_ptr<GameLogic::ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler_;
  std::shared_ptr<GameLogic::ApparelSystem::IPetApparelInfoTempHolder> petApparelInfoTempHolder_;
  // Filled at the start of a run and used twice, for the requests and again for the statuses.
  std::vector<int> allPetId_;
  // Position of the next id to send, not of the one awaiting its answer; it is compared with the
  // list's size as an int.
  int currentSendPetOrderIndex_ = 0;
  // Replaced with each new request and cleared when the list fetch starts.
  Engine::Subscription answered_;
  // Lives from the start of the list fetch until its end callback, which clears it first.
  Engine::Subscription listRefreshed_;
};
ENGINE_DI_FACTORY_DECL(OpenAllPetHotKeyCommand)

}  // namespace GameUI
