#pragma once
// Counts the coins and diamonds the player spent, for the achievements. Stand-in: records what it is told.
#include <fmt/format.h>

#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::AchievementSystem {

class ConsumeTreasureRecordHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit ConsumeTreasureRecordHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("ConsumeTreasureRecordHandler", std::move(recorder)) {}
  virtual void IncreaseConsumedCoin(int amount) { Record_(fmt::format("IncreaseConsumedCoin({})", amount)); }
  virtual void IncreaseConsumedDiamond(int amount) {
    Record_(fmt::format("IncreaseConsumedDiamond({})", amount));
  }
};
ENGINE_DI_FACTORY_DECL(ConsumeTreasureRecordHandler)

}  // namespace GameLogic::AchievementSystem
