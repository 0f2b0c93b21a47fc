#pragma once
// The season pass's grant of one pass award.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"
#include "petroom/awards/common_award_types.h"

namespace GameLogic::RewardSystem {

// Stand-in: records its calls.
class SeasonPassAwardCommandPattern : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit SeasonPassAwardCommandPattern(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("SeasonPassAwardCommandPattern", std::move(recorder)) {}
  virtual void Execute(const PetRoomSystem::StandardCommonAwardData& data) {
    Record_("Execute(" + std::to_string(static_cast<int>(data.Type)) + "," + std::to_string(data.AwardId) +
            "," + std::to_string(data.AwardAmount) + ")");
  }
};
ENGINE_DI_FACTORY_DECL(SeasonPassAwardCommandPattern)

}  // namespace GameLogic::RewardSystem
