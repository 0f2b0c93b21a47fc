#pragma once
// The rest of the slot game as its procedure, states and leave flow call it: the feeding sequence, the game
// cat, the manual setter, the train award's running total and the jackpot music switch. Stand-ins: each
// records its calls; the feeding and the cat keep their timers so that a round can be played to its end.
#include <fmt/format.h>

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::LittlePirrinGame {

class AwardDataSetter;
class IncreaseIntimacyHandler;

class TrainAwardAccumulatedData : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit TrainAwardAccumulatedData(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("TrainAwardAccumulatedData", std::move(recorder)) {}
  void Init() { Record_("Init"); }
};
ENGINE_DI_FACTORY_DECL(TrainAwardAccumulatedData)

}  // namespace GameLogic::LittlePirrinGame
