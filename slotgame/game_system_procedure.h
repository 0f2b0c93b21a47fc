#pragma once
// The mini-game shell's procedure, last in the main loop: it sets up the in-game store and ticks the
// screen animator, whose delays run on nothing else.
#include <memory>

#include "engine/container/deps.h"
#include "framework/procedures/loop_base.h"

namespace GameLogic::GameSystem {

class GameSystemStorePanelHandler;
class ScreenAnimator;

class GameSystemProcedure : public GameFramework::LoopBase {
 public:
  using Inject = Engine::DI::Deps<GameSystemStorePanelHandler, ScreenAnimator>;
  GameSystemProcedure(std::shared_ptr<GameSystemStorePanelHandler> gameSystemStorePanelHandler,
                      std::shared_ptr<ScreenAnimator> screenAnimator)
      : gameSystemStorePanelHandler_(std::move(gameSystemStorePanelHandler)),
        screenAnimator_(std::move(screenAnimator)) {}

 protected:
  void SetUpHook_() override;
  void UpdateHook_(float deltaTime) override;

 private:
  std::shared_ptr<GameSystemStorePanelHandler> gameSystemStorePanelHandler_;
  std::shared_ptr<ScreenAnimator> screenAnimator_;
};
ENGINE_DI_FACTORY_DECL(GameSystemProcedure)

}  // namespace GameLogic::GameSystem
