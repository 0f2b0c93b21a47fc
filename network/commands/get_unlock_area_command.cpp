/*
 * Asks the server for the current player's room areas and, once the answer arrives, passes them
 * through the holder to the area initializer; the step stays open until that has been done.
 */
#include "network/commands/get_unlock_area_command.h"

#include "engine/container/factory.h"
#include "facilities/area_unlock_initializer.h"
#include "facilities/get_player_room_area_info_holder.h"
#include "network/account/account_info.h"
#include "network/commands/room_object_commands.h"

namespace GameNetwork {

void GetUnlockAreaCommand::ExecuteCommand() {
  // The callback holds a raw this, so the command must outlive the subscription; a second run
  // replaces the earlier one.
  answerSubscription_ = getPlayerRoomAreaInfoCommand_->SendGetPlayerRoomAreaInfoProtocol(
      account_->PlayerIdText(),
      [this](std::shared_ptr<GetPlayerRoomAreaInfoResultPackage> answer) { TriggerEndOfExecution(answer); });
}

void GetUnlockAreaCommand::TriggerEndOfExecution(
    const std::shared_ptr<GetPlayerRoomAreaInfoResultPackage>& answer) {
  // Must come before GetUnlockProgress, or InitArea would work from what the holder contained
  // earlier.
  getPlayerRoomAreaInfoHolder_->SetUnlockInfo(answer->RoomAreaInfos);
  areaUnLockInitializer_->InitArea(getPlayerRoomAreaInfoHolder_->GetUnlockProgress());
  End_();
}

ENGINE_DI_FACTORY(GetUnlockAreaCommand)

}  // namespace GameNetwork
