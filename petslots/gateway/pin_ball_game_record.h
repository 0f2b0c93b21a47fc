/*
 * Holds the pin-ball totals in memory and fills them from server replies. The queued command
 * shares ownership of the holder and writes its reply there, while readers use the getters and
 * need not know which reply the numbers came from.
 */
#pragma once
// The player's pin-ball totals (balls spent, fish cups, golden cups) as the server last reported them.
#include <memory>

#include "engine/container/deps.h"
#include "network/commands/quest_commands.h"
#include "network/queued/player_request_queue_command.h"

namespace GameLogic::PetSlotSystem {

struct PinBallGameRecordData {
  int BallCount = 0;
  int FishCupCount = 0;
  int GoldCupCount = 0;
};

// Each SetPackage replaces all three totals together. Nothing is summed here, so a reply has to
// carry totals and not increments.
class PinBallGameRecordProtocolHolder {
 public:
  // Either reply carries the new totals.
  void SetPackage(const GameNetwork::GetPinBallGameRecordResultPackage& package);
  void SetPackage(const GameNetwork::AddPinBallGameRecordResultPackage& package);
  int GetBallCount() const { return data_.BallCount; }
  int GetFishCupCount() const { return data_.FishCupCount; }
  int GetGoldCupCount() const { return data_.GoldCupCount; }

 private:
  // All zeros until a reply is stored, so a getter cannot tell a missing reply from a player with
  // no record.
  PinBallGameRecordData data_;
};
ENGINE_DI_FACTORY_DECL(PinBallGameRecordProtocolHolder)

// Player/GetPinBallGameRecord at login: the reply's totals go into the holder.
class GetPinBallGameRecordQueueCommand
    : public GameNetwork::PlayerRequestQueueCommand<
          GameNetwork::GetPinBallGameRecordCommand,
          &GameNetwork::GetPinBallGameRecordCommand::SendGetPinBallGameRecordProtocol> {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::GetPinBallGameRecordCommand, GameNetwork::AccountInfo,
                                  PinBallGameRecordProtocolHolder>;
  // The base takes the command and the account; the holder stays here for OnReply_.
  GetPinBallGameRecordQueueCommand(std::shared_ptr<GameNetwork::GetPinBallGameRecordCommand> command,
                                   std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                                   std::shared_ptr<PinBallGameRecordProtocolHolder> holder)
      : PlayerRequestQueueCommand(std::move(command), std::move(accountInfo)), holder_(std::move(holder)) {}

 protected:
  void OnReply_(std::shared_ptr<Reply> reply) override;

 private:
  std::shared_ptr<PinBallGameRecordProtocolHolder> holder_;
};
ENGINE_DI_FACTORY_DECL(GetPinBallGameRecordQueueCommand)

}  // namespace GameLogic::PetSlotSystem
