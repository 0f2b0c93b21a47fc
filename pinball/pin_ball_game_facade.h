#pragma once
// The pin-ball game's entry for the select-game panel and the pet room. Stand-in: it records its start and
// raises its leave event only when a test asks.
#include <functional>
#include <memory>

#include "engine/core/subscription.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::PinBall {

struct GameResult;

class PinBallGameFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PinBallGameFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PinBallGameFacade", std::move(recorder)) {}
  // The real one reads the pin-ball ratio model's current ratio as its ball score ratio.
  void StartGame() { Record_("StartGame"); }
  // The one action run with the game's result when the player leaves.
  Engine::Subscription RegisterOnLeaveGameEvent(std::function<void(const GameResult&)> action) {
    return onLeaveGame_.Register(std::move(action));
  }
  // Test hook: the player leaves with this result.
  void LeaveGameForTest(const GameResult& result) { onLeaveGame_.Invoke(result); }

 private:
  Engine::SingleListener<const GameResult&> onLeaveGame_;
};
ENGINE_DI_FACTORY_DECL(PinBallGameFacade)

}  // namespace GameLogic::PinBall
