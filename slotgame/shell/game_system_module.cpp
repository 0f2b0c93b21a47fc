/*
 * Registers the mini-game shell's objects in the container, each as a singleton. Views come from
 * object templates that the constructor fills with defaults and the setters can replace, while the
 * builder, procedure, presenter and panel handler are bound to their own classes.
 */
#include "slotgame/shell/game_system_module.h"

#include "engine/container/kernel.h"
#include "framework/audio/audio_players.h"
#include "slotgame/game_system_builder.h"
#include "slotgame/game_system_procedure.h"
#include "slotgame/game_system_store_panel_handler.h"
#include "slotgame/shell/game_system_shell.h"
#include "slotgame/shell/game_system_store.h"
#include "ui/canvases/game_canvas.h"

namespace GameLogic::GameSystem {

GameSystemModule::GameSystemModule()
    : littleGameCamera_(GameUI::GameCameraTemplate("GameResultCamera")),
      gameSystemRootView_(GameSystemRootViewTemplate()),
      gameSystemCanvasView_(
          GameUI::GameCanvasTemplate("GameSystemCanvas", Engine::UI::RenderMode::ScreenSpaceCamera)),
      gameSystemStoreView_(GameSystemStoreViewTemplate()) {}

// Reads the templates as they are now, so replacements must be set beforehand.
void GameSystemModule::Load() {
  // Applies only to targets carrying the LittleGameCamera tag; an untagged request for a
  // GameCamera doesn't match it.
  ToTemplate(kernel_->Bind<GameUI::GameCamera>(), littleGameCamera_)
      .WhenTargetHas<LittleGameCamera>()
      .InSingletonScope();
  ToTemplate(kernel_->Bind<GameSystemRootView>(), gameSystemRootView_).InSingletonScope();
  ToTemplate(kernel_->Bind<GameUI::GameCanvas>(), gameSystemCanvasView_)
      .WhenTargetHas<GameSystemCanvasTag>()
      .InSingletonScope();
  kernel_->Bind<GameSystemBuilder>().ToSelf().InSingletonScope();
  kernel_->Bind<GameSystemProcedure>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<IGameSystemStoreView>(), gameSystemStoreView_)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, IGameSystemStoreView& view) {
        // The sound player is handed over on activation. A replacement template must still yield a
        // GameSystemStoreView, or this reference cast throws std::bad_cast.
        dynamic_cast<GameSystemStoreView&>(view).SetGameSoundPlayer(
            context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  kernel_->Bind<GameSystemStorePresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<GameSystemStorePanelHandler>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::GameSystem
