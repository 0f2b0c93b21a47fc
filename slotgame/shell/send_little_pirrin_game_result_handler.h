#pragma once
// The game's result for analytics: its score and, per treasure box of the cat's set, whether the score
// reached the box.
#include <memory>

#include "engine/container/deps.h"

namespace GameLogic::RewardSystem {
class TreasureBoxAwardDrawer;
}

namespace GameLogic::LittlePirrinGame {

class ILittlePirrinGameRecordSender;

class SendLittlePirrinGameResultHandler {
 public:
  using Inject = Engine::DI::Deps<ILittlePirrinGameRecordSender, RewardSystem::TreasureBoxAwardDrawer>;
  SendLittlePirrinGameResultHandler(
      std::shared_ptr<ILittlePirrinGameRecordSender> recordSender,
      std::shared_ptr<RewardSystem::TreasureBoxAwardDrawer> treasureBoxAwardDrawer)
      : littlePirrinGameRecordSender_(std::move(recordSender)),
        treasureBoxAwardDrawer_(std::move(treasureBoxAwardDrawer)) {}
  void SendLittlePirrinGameResult(int totalScore);

 private:
  std::shared_ptr<ILittlePirrinGameRecordSender> littlePirrinGameRecordSender_;
  std::shared_ptr<RewardSystem::TreasureBoxAwardDrawer> treasureBoxAwardDrawer_;
};
ENGINE_DI_FACTORY_DECL(SendLittlePirrinGameResultHandler)

}  // namespace GameLogic::LittlePirrinGame
