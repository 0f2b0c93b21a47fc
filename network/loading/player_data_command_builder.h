/*
 * Declares the holder of the player-data steps and the way to read them as one sequence. The
 * container supplies 20 commands through the constructor, SetUp arranges them into a single
 * vector, and GetSequenceCommands exposes that vector by reference. The commands come from several
 * game systems, so they are only forward-declared, and aliases inside the class shorten their
 * names. Code that includes this header can pass the steps on as base pointers without seeing the
 * concrete commands.
 */
#pragma once
// The 20 player-data steps of the main scene's loading, in request order.
#include <memory>
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::AchievementSystem {
// Its name lacks the Queue part that most of its neighbours carry, yet it goes into the same list
// and so must derive from BaseQueuedCommand too.
class GetPlayerQuestCommand;
class GetQuestIntimacyQueueCommand;
}  // namespace GameLogic::AchievementSystem

namespace GameLogic::AdsSystem {
class GetAdSettingQueueCommand;
}  // namespace GameLogic::AdsSystem

namespace GameLogic::FacilitySystem {
class GetPlayerAreaSlotInfoQueueCommand;
class GetPlayerOwnedFacilityInfoQueueCommand;
}  // namespace GameLogic::FacilitySystem

namespace GameLogic::IAPSystem {
class RecoverPurchasedDisconnectHistoryConditionalTriggerCommand;
}  // namespace GameLogic::IAPSystem

namespace GameLogic::PetRoomSystem {
class GetPetRoomInfoQueueCommand;
class GetPlayerOwnedBGObjectInfoQueueCommand;
class GetPlayerPetListQueueCommand;
// Lives in the pet room namespace in spite of its general name, so it needs an alias in the class
// like the other commands from there.
class GetServerInfoQueueCommand;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetSlotSystem {
class GetPetSlotStatusQueueCommand;
class GetPinBallGameRecordQueueCommand;
class PetSlotAmountRegulatorQueueCommand;
}  // namespace GameLogic::PetSlotSystem

namespace GameLogic::RewardSystem {
class GetMilestoneStateQueueCommand;
class GetPlayerLoginAwardStateQueueCommand;
class GetSeasonPassInfoQueueCommand;
}  // namespace GameLogic::RewardSystem

namespace GameNetwork {

// The list's element type. A forward declaration is enough for storing shared pointers to it, but
// converting a concrete command to it needs the full types, which is why SetUp is defined in the
// .cpp.
class BaseQueuedCommand;
// This command and the three after it already belong to GameNetwork, so the class uses their names
// directly, without aliases. Together with the 16 aliased ones they make up the 20 steps.
class GetPetInteractiveCountRecordQueueCommand;
class GetPlayerItemCountQueueCommand;
class GetUnlockAreaCommand;
class UpdateCurrencyDisplayQueueCommand;

// Owns the commands twice over: once in a typed field each, once in the combined list. The typed
// fields carry the injected objects from construction to SetUp, and the list is what callers use.
// The aliases come first in the class because the Inject list, the constructor and the fields all
// rely on the short names, as does the constructor's definition in the .cpp.
class PlayerDataCommandBuilder {
 public:
  using RecoverPurchasedDisconnectHistoryConditionalTriggerCommand =
      GameLogic::IAPSystem::RecoverPurchasedDisconnectHistoryConditionalTriggerCommand;
  using GetPetRoomInfoQueueCommand = GameLogic::PetRoomSystem::GetPetRoomInfoQueueCommand;
  using GetServerInfoQueueCommand = GameLogic::PetRoomSystem::GetServerInfoQueueCommand;
  using GetPlayerPetListQueueCommand = GameLogic::PetRoomSystem::GetPlayerPetListQueueCommand;
  using GetPlayerLoginAwardStateQueueCommand = GameLogic::RewardSystem::GetPlayerLoginAwardStateQueueCommand;
  using GetPlayerOwnedFacilityInfoQueueCommand =
      GameLogic::FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand;
  using GetPlayerAreaSlotInfoQueueCommand = GameLogic::FacilitySystem::GetPlayerAreaSlotInfoQueueCommand;
  using GetPlayerOwnedBGObjectInfoQueueCommand =
      GameLogic::PetRoomSystem::GetPlayerOwnedBGObjectInfoQueueCommand;
  using GetPlayerQuestCommand = GameLogic::AchievementSystem::GetPlayerQuestCommand;
  using GetMilestoneStateQueueCommand = GameLogic::RewardSystem::GetMilestoneStateQueueCommand;
  using GetPetSlotStatusQueueCommand = GameLogic::PetSlotSystem::GetPetSlotStatusQueueCommand;
  using GetSeasonPassInfoQueueCommand = GameLogic::RewardSystem::GetSeasonPassInfoQueueCommand;
  using GetPinBallGameRecordQueueCommand = GameLogic::PetSlotSystem::GetPinBallGameRecordQueueCommand;
  using GetQuestIntimacyQueueCommand = GameLogic::AchievementSystem::GetQuestIntimacyQueueCommand;
  using PetSlotAmountRegulatorQueueCommand = GameLogic::PetSlotSystem::PetSlotAmountRegulatorQueueCommand;
  using GetAdSettingQueueCommand = GameLogic::AdsSystem::GetAdSettingQueueCommand;
  using Inject = Engine::DI::Deps<
      RecoverPurchasedDisconnectHistoryConditionalTriggerCommand, GetPetRoomInfoQueueCommand,
      GetServerInfoQueueCommand, GetPlayerPetListQueueCommand, GetPlayerLoginAwardStateQueueCommand,
      GetUnlockAreaCommand, GetPlayerOwnedFacilityInfoQueueCommand, GetPlayerAreaSlotInfoQueueCommand,
      GetPlayerOwnedBGObjectInfoQueueCommand, GetPlayerQuestCommand, UpdateCurrencyDisplayQueueCommand,
      GetMilestoneStateQueueCommand, GetPlayerItemCountQueueCommand, GetPetInteractiveCountRecordQueueCommand,
      GetPetSlotStatusQueueCommand, GetSeasonPassInfoQueueCommand, GetPinBallGameRecordQueueCommand,
      GetQuestIntimacyQueueCommand, PetSlotAmountRegulatorQueueCommand, GetAdSettingQueueCommand>;
  // Inject names the same 20 types in the same order as these parameters, so change both together.
  // Swapping two parameters in only one of the places would no longer pair each dependency with
  // its own type.
  PlayerDataCommandBuilder(
      std::shared_ptr<RecoverPurchasedDisconnectHistoryConditionalTriggerCommand>
          recoverPurchasedDisconnectHistoryConditionalTriggerCommand,
      std::shared_ptr<GetPetRoomInfoQueueCommand> getPetRoomInfoQueueCommand,
      std::shared_ptr<GetServerInfoQueueCommand> getServerInfoQueueCommand,
      std::shared_ptr<GetPlayerPetListQueueCommand> getPlayerPetListQueueCommand,
      std::shared_ptr<GetPlayerLoginAwardStateQueueCommand> getPlayerLoginAwardStateQueueCommand,
      std::shared_ptr<GetUnlockAreaCommand> getUnlockAreaCommand,
      std::shared_ptr<GetPlayerOwnedFacilityInfoQueueCommand> getPlayerOwnedFacilityInfoQueueCommand,
      std::shared_ptr<GetPlayerAreaSlotInfoQueueCommand> getPlayerAreaSlotInfoQueueCommand,
      std::shared_ptr<GetPlayerOwnedBGObjectInfoQueueCommand> getPlayerOwnedBgObjectInfoQueueCommand,
      std::shared_ptr<GetPlayerQuestCommand> getPlayerQuestCommand,
      std::shared_ptr<UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplayQueueCommand,
      std::shared_ptr<GetMilestoneStateQueueCommand> getMilestoneStateQueueCommand,
      std::shared_ptr<GetPlayerItemCountQueueCommand> getPlayerItemCountQueueCommand,
      std::shared_ptr<GetPetInteractiveCountRecordQueueCommand> getPetInteractiveCountRecordQueueCommand,
      std::shared_ptr<GetPetSlotStatusQueueCommand> getPetSlotStatusQueueCommand,
      std::shared_ptr<GetSeasonPassInfoQueueCommand> getSeasonPassInfoQueueCommand,
      std::shared_ptr<GetPinBallGameRecordQueueCommand> getPinBallGameRecordQueueCommand,
      std::shared_ptr<GetQuestIntimacyQueueCommand> getQuestIntimacyQueueCommand,
      std::shared_ptr<PetSlotAmountRegulatorQueueCommand> petSlotAmountRegulatorQueueCommand,
      std::shared_ptr<GetAdSettingQueueCommand> getAdSettingQueueCommand);
  // The ad settings before the slot regulator, which reads the slot flags and the room level.
  void SetUp();
  // Returns a reference to the member, not a copy, so it is valid only as long as the builder
  // lives, and another SetUp call rewrites what the caller sees. Before the first SetUp the list
  // is empty, which a loop over it would pass through without running a step.
  // PersistentDataRequestCommandsHandler differs here: its method of the same name returns a new
  // vector on each call.
  const std::vector<std::shared_ptr<BaseQueuedCommand>>& GetSequenceCommands() const {
    return baseQueuedCommands_;
  }

 private:
  // This field and the 19 below are set once, by the constructor, and read again only in SetUp.
  // They are declared in constructor order so that the initializer list matches the order in which
  // members are really initialized.
  std::shared_ptr<RecoverPurchasedDisconnectHistoryConditionalTriggerCommand>
      recoverPurchasedDisconnectHistoryConditionalTriggerCommand_;
  std::shared_ptr<GetPetRoomInfoQueueCommand> getPetRoomInfoQueueCommand_;
  std::shared_ptr<GetServerInfoQueueCommand> getServerInfoQueueCommand_;
  std::shared_ptr<GetPlayerPetListQueueCommand> getPlayerPetListQueueCommand_;
  std::shared_ptr<GetPlayerLoginAwardStateQueueCommand> getPlayerLoginAwardStateQueueCommand_;
  std::shared_ptr<GetUnlockAreaCommand> getUnlockAreaCommand_;
  std::shared_ptr<GetPlayerOwnedFacilityInfoQueueCommand> getPlayerOwnedFacilityInfoQueueCommand_;
  std::shared_ptr<GetPlayerAreaSlotInfoQueueCommand> getPlayerAreaSlotInfoQueueCommand_;
  std::shared_ptr<GetPlayerOwnedBGObjectInfoQueueCommand> getPlayerOwnedBgObjectInfoQueueCommand_;
  std::shared_ptr<GetPlayerQuestCommand> getPlayerQuestCommand_;
  std::shared_ptr<UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplayQueueCommand_;
  std::shared_ptr<GetMilestoneStateQueueCommand> getMilestoneStateQueueCommand_;
  std::shared_ptr<GetPlayerItemCountQueueCommand> getPlayerItemCountQueueCommand_;
  std::shared_ptr<GetPetInteractiveCountRecordQueueCommand> getPetInteractiveCountRecordQueueCommand_;
  std::shared_ptr<GetPetSlotStatusQueueCommand> getPetSlotStatusQueueCommand_;
  std::shared_ptr<GetSeasonPassInfoQueueCommand> getSeasonPassInfoQueueCommand_;
  std::shared_ptr<GetPinBallGameRecordQueueCommand> getPinBallGameRecordQueueCommand_;
  std::shared_ptr<GetQuestIntimacyQueueCommand> getQuestIntimacyQueueCommand_;
  // Declared before the ad settings but run after them. The order of the fields has no influence
  // on the order of the steps.
  std::shared_ptr<PetSlotAmountRegulatorQueueCommand> petSlotAmountRegulatorQueueCommand_;
  std::shared_ptr<GetAdSettingQueueCommand> getAdSettingQueueCommand_;
  // Holds the run order, filled by SetUp alone. Its entries share ownership with the fields above,
  // so a copy of this vector keeps the commands alive even after the builder is gone.
  std::vector<std::shared_ptr<BaseQueuedCommand>> baseQueuedCommands_;
};
// Pairs with the factory definition at the end of the .cpp.
ENGINE_DI_FACTORY_DECL(PlayerDataCommandBuilder)

}  // namespace GameNetwork
