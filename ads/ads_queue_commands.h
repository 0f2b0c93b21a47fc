/*
 * Fetches the ad settings as one queued player request and keeps the answer in memory. The
 * command's reply hook hands the package to the holder, and the network rotation reads the counts
 * from there. Command and reader must therefore share one holder, and the rotation has to be built
 * after the reply, because the counts read 0 before it.
 */
#pragma once
// The rewarded ads' loading step: how many ads in a row each network plays (path "GetAdSetting").
#include <memory>

#include "engine/container/deps.h"
#include "network/commands/apparel_commands.h"
#include "network/queued/player_request_queue_command.h"

namespace GameLogic::AdsSystem {

// The last "GetAdSetting" answer.
class GetAdSettingProtocolHolder {
 public:
  // Replaces the earlier answer as a whole; a null package puts both counts back to 0.
  void SetProtocolPackage(std::shared_ptr<GameNetwork::GetAdSettingResultPackage> package) {
    package_ = std::move(package);
  }
  // 0 until an answer arrived.
  int GetVungleWatchTimes() const { return package_ ? package_->VungleAdCount : 0; }
  int GetAdMobWatchTimes() const { return package_ ? package_->GoogleAdCount : 0; }

 private:
  // Null before the first reply, which is why both getters test it.
  std::shared_ptr<GameNetwork::GetAdSettingResultPackage> package_;
};
ENGINE_DI_FACTORY_DECL(GetAdSettingProtocolHolder)

// GetAdSetting: stores the answer, then ends.
class GetAdSettingQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetAdSettingCommand, &GameNetwork::GetAdSettingCommand::SendGetAdSettingProtocol> {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::GetAdSettingCommand, GameNetwork::AccountInfo,
                                  GetAdSettingProtocolHolder>;
  GetAdSettingQueueCommand(std::shared_ptr<GameNetwork::GetAdSettingCommand> command,
                           std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                           std::shared_ptr<GetAdSettingProtocolHolder> holder)
      : PlayerRequestQueueCommand(std::move(command), std::move(accountInfo)), holder_(std::move(holder)) {}

 protected:
  // Passes on the pointer, so the holder keeps the reply package alive after the command is done.
  void OnReply_(std::shared_ptr<Reply> reply) override { holder_->SetProtocolPackage(std::move(reply)); }

 private:
  std::shared_ptr<GetAdSettingProtocolHolder> holder_;
};
ENGINE_DI_FACTORY_DECL(GetAdSettingQueueCommand)

}  // namespace GameLogic::AdsSystem
