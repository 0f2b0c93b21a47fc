/*
 * Assembles the ordered list of player-data steps that the main scene's loading works through. The
 * constructor only stores the injected commands. SetUp then copies them into one vector of base
 * pointers, and GetSequenceCommands in the header hands that vector out. SetUp therefore has to
 * run before the list is read. Nothing is executed here, so the builder decides the order of the
 * requests and leaves running them to its caller.
 */
#include "network/loading/player_data_command_builder.h"

#include "achievements/achievement_queue_commands.h"
#include "ads/ads_queue_commands.h"
#include "engine/container/factory.h"
#include "facilities/facility_queue_commands.h"
#include "network/commands/get_unlock_area_command.h"
#include "network/queued/queued_steps.h"
#include "petroom/get_player_pet_list_queue_command.h"
#include "petroom/pet_room_queue_commands.h"
#include "petslots/gateway/pin_ball_game_record.h"
#include "petslots/pet_slot_queue_commands.h"
#include "rewards/reward_queue_commands.h"
#include "shop/shop_queue_commands.h"

namespace GameNetwork {

// Takes each command by value and moves it into its field, so no extra reference count is left
// behind. The parameters follow the order of the Inject list in the header, which is not quite the
// run order: the slot regulator comes before the ad settings here and after them in SetUp. The
// step list is still empty when the constructor returns.
PlayerDataCommandBuilder::PlayerDataCommandBuilder(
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
    std::shared_ptr<GetAdSettingQueueCommand> getAdSettingQueueCommand)
    : recoverPurchasedDisconnectHistoryConditionalTriggerCommand_(
          std::move(recoverPurchasedDisconnectHistoryConditionalTriggerCommand)),
      getPetRoomInfoQueueCommand_(std::move(getPetRoomInfoQueueCommand)),
      getServerInfoQueueCommand_(std::move(getServerInfoQueueCommand)),
      getPlayerPetListQueueCommand_(std::move(getPlayerPetListQueueCommand)),
      getPlayerLoginAwardStateQueueCommand_(std::move(getPlayerLoginAwardStateQueueCommand)),
      getUnlockAreaCommand_(std::move(getUnlockAreaCommand)),
      getPlayerOwnedFacilityInfoQueueCommand_(std::move(getPlayerOwnedFacilityInfoQueueCommand)),
      getPlayerAreaSlotInfoQueueCommand_(std::move(getPlayerAreaSlotInfoQueueCommand)),
      getPlayerOwnedBgObjectInfoQueueCommand_(std::move(getPlayerOwnedBgObjectInfoQueueCommand)),
      getPlayerQuestCommand_(std::move(getPlayerQuestCommand)),
      updateCurrencyDisplayQueueCommand_(std::move(updateCurrencyDisplayQueueCommand)),
      getMilestoneStateQueueCommand_(std::move(getMilestoneStateQueueCommand)),
      getPlayerItemCountQueueCommand_(std::move(getPlayerItemCountQueueCommand)),
      getPetInteractiveCountRecordQueueCommand_(std::move(getPetInteractiveCountRecordQueueCommand)),
      getPetSlotStatusQueueCommand_(std::move(getPetSlotStatusQueueCommand)),
      getSeasonPassInfoQueueCommand_(std::move(getSeasonPassInfoQueueCommand)),
      getPinBallGameRecordQueueCommand_(std::move(getPinBallGameRecordQueueCommand)),
      getQuestIntimacyQueueCommand_(std::move(getQuestIntimacyQueueCommand)),
      petSlotAmountRegulatorQueueCommand_(std::move(petSlotAmountRegulatorQueueCommand)),
      getAdSettingQueueCommand_(std::move(getAdSettingQueueCommand)) {}

// Fills the list by assignment, not by appending, so a second call rebuilds the same 20 entries
// instead of growing the list to 40. The entries are shared pointers to the very objects held in
// the fields, so a command's state is the same whichever way it is reached.
void PlayerDataCommandBuilder::SetUp() {
  // The position in these braces is the position in the loading. A new step needs a field, a
  // constructor parameter, an Inject entry and a place here; without the last it is injected but
  // never reaches the list. The final two lines carry a dependency: the ad settings are entry 19
  // and the slot regulator entry 20, the reverse of their constructor order. Each pointer converts
  // to the base type here, which compiles only because the headers included above show the
  // inheritance.
  baseQueuedCommands_ = {recoverPurchasedDisconnectHistoryConditionalTriggerCommand_,
                         getPetRoomInfoQueueCommand_,
                         getServerInfoQueueCommand_,
                         getPlayerPetListQueueCommand_,
                         getPlayerLoginAwardStateQueueCommand_,
                         getUnlockAreaCommand_,
                         getPlayerOwnedFacilityInfoQueueCommand_,
                         getPlayerAreaSlotInfoQueueCommand_,
                         getPlayerOwnedBgObjectInfoQueueCommand_,
                         getPlayerQuestCommand_,
                         updateCurrencyDisplayQueueCommand_,
                         getMilestoneStateQueueCommand_,
                         getPlayerItemCountQueueCommand_,
                         getPetInteractiveCountRecordQueueCommand_,
                         getPetSlotStatusQueueCommand_,
                         getSeasonPassInfoQueueCommand_,
                         getPinBallGameRecordQueueCommand_,
                         getQuestIntimacyQueueCommand_,
                         getAdSettingQueueCommand_,
                         petSlotAmountRegulatorQueueCommand_};
}

// Stands in the .cpp because the command types are complete here, while the builder's header only
// forward-declares them.
ENGINE_DI_FACTORY(PlayerDataCommandBuilder)

}  // namespace GameNetwork
