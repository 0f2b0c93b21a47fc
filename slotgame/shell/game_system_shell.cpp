/*
 * Supplies the template for the shell's root object and binds the input block and screen animator
 * as singletons.
 */
#include "slotgame/shell/game_system_shell.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "framework/timer/time_event.h"
#include "slotgame/shell/screen_animator.h"

namespace GameLogic::GameSystem {

Engine::ObjectTemplate GameSystemRootViewTemplate() {
  return Engine::ObjectTemplate(
      "GameSystemRootView", [](Engine::GameObject& object) { object.AddComponent<GameSystemRootView>(); });
}

GameScreenModule::GameScreenModule() : gameSystemBlock_(GameSystemBlockTemplate()) {}

// The block's template is read here, so SetGameSystemBlock must be called earlier to replace the
// default from the constructor.
void GameScreenModule::Load() {
  ToTemplate(kernel_->Bind<IGameSystemBlock>(), gameSystemBlock_).InSingletonScope();
  kernel_->Bind<ScreenAnimator>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::GameSystem

namespace GameLogic::LittlePirrinGame {
ENGINE_DI_FACTORY(LittlePirrinGameFacade)
}
