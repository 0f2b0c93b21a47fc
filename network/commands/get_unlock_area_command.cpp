#include "network/commands/get_unlock_area_command.h"

#include "engine/container/factory.h"
#include "network/account/account_info.h"
#include "network/commands/room_area_stand_ins.h"
#include "network/commands/room_object_commands.h"

namespace GameNetwork {

GetUnlockAreaCommand::GetUnlockAreaCommand(
    std::shared_ptr<GetPlayerRoomAreaInfoCommand> getPlayerRoomAreaInfoCommand,
    std::shared_ptr<AccountInfo> account,
    std::shared_ptr<GetPlayerRoomAreaInfoHolder> getPlayerRoomAreaInfoHolder,
    std::shared_ptr<AreaUnLockInitializer> areaUnLockInitializer)
    : getPlayerRoomAreaInfoCommand_(std::move(getPlayerRoomAreaInfoCommand)),
      account_(std::move(account)),
      getPlayerRoomAreaInfoHolder_(std::move(getPlayerRoomAreaInfoHolder)),
      areaUnLockInitializer_(std::move(areaUnLockInitializer)) {}

void GetUnlockAreaCommand::ExecuteCommand() {
  // The command is this step's own (the module does not share it), so it never outlives `this`.
  getPlayerRoomAreaInfoCommand_->RegisterOnReceivePackageEvent(
      [this](std::shared_ptr<NetProtocolPackage> answer) { TriggerEndOfExecution(answer); });
  getPlayerRoomAreaInfoCommand_->SendGetPlayerRoomAreaInfoProtocol(account_->PlayerIdText());
}

void GetUnlockAreaCommand::TriggerEndOfExecution(const std::shared_ptr<NetProtocolPackage>& answer) {
  auto& areas = dynamic_cast<const GetPlayerRoomAreaInfoResultPackage&>(*answer);
  getPlayerRoomAreaInfoHolder_->SetUnlockInfo(areas.RoomAreaInfos);
  areaUnLockInitializer_->InitArea(getPlayerRoomAreaInfoHolder_->GetUnlockProgress());
  End_();
}

ENGINE_DI_FACTORY(GetUnlockAreaCommand)

}  // namespace GameNetwork
