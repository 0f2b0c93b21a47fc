#pragma once
// The pin-ball game's entry for the select-game panel and the pet room. Stand-in: it records its start; the
// player never leaves it, so its leave event is raised only by its peer (a test's driver of the leave).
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
  virtual void StartGame() { Record_("StartGame"); }
  // The one action run with the game's result when the player leaves.
  virtual Engine::Subscription RegisterOnLeaveGameEvent(std::function<void(const GameResult&)> action) {
    return onLeaveGame_.Register(std::move(action));
  }

 private:
  friend class PinBallGameFacadePeer;
  Engine::SingleListener<const GameResult&> onLeaveGame_;
};
ENGINE_DI_FACTORY_DECL(PinBallGameFacade)

}  // namespace GameLogic::PinBall
