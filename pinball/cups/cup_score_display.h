#pragma once
// The one-second pause after every shot's balls are back: the cup pop-ups stay readable and no shot starts.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameFramework::Timer {
class SimpleTimer;
}

namespace GameLogic::PinBall {

class CupScoreDisplayProcedure {
 public:
  using Inject = Engine::DI::Deps<GameFramework::Timer::SimpleTimer>;
  explicit CupScoreDisplayProcedure(std::shared_ptr<GameFramework::Timer::SimpleTimer> timer);
  void Start();
  void OnUpdate(float deltaTime);
  bool IsRunning() const { return running_; }
  Engine::Subscription RegisterOnAllScoreShowedEvent(std::function<void()> action) {
    return onAllScoreShowed_.Register(std::move(action));
  }
  void OnAllScoreShowed();

 private:
  std::shared_ptr<GameFramework::Timer::SimpleTimer> timer_;
  Engine::SingleListener<> onAllScoreShowed_;
  bool running_ = false;
};
ENGINE_DI_FACTORY_DECL(CupScoreDisplayProcedure)

}  // namespace GameLogic::PinBall
