#include "slotgame/shell/game_system_module.h"

#include <string>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "framework/audio/audio_players.h"
#include "slotgame/game_system_builder.h"
#include "slotgame/game_system_procedure.h"
#include "slotgame/game_system_store_panel_handler.h"
#include "slotgame/shell/game_system_shell.h"
#include "slotgame/shell/game_system_store.h"
#include "ui/canvases/game_canvas.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::GameSystem {

namespace {

// One picture per store page, named after the list.
Engine::ObjectTemplate TabSpritesTemplate(const std::string& name) {
  return Engine::ObjectTemplate(name, [name](Engine::GameObject& object) {
    std::vector<Engine::Sprite> sprites;
    for (int page = 0; page < 4; ++page) sprites.emplace_back(name + std::to_string(page));
    object.AddComponent<GameUI::SpriteWareHouse>()->SetSprites(std::move(sprites));
  });
}

}  // namespace

GameSystemModule::GameSystemModule()
    : littleGameCamera_(GameUI::GameCameraTemplate("GameResultCamera")),
      gameSystemRootView_(GameSystemRootViewTemplate()),
      gameSystemCanvasView_(
          GameUI::GameCanvasTemplate("GameSystemCanvas", Engine::UI::RenderMode::ScreenSpaceCamera)),
      gameSystemStoreView_(GameSystemStoreViewTemplate()),
      selectedTabSprites_(TabSpritesTemplate("GameSystemStoreSelectedTabSprites")),
      unselectedTabSprites_(TabSpritesTemplate("GameSystemStoreUnselectedTabSprites")) {}

void GameSystemModule::Load() {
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
        dynamic_cast<GameSystemStoreView&>(view).SetGameSoundPlayer(
            context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  kernel_->Bind<GameSystemStorePresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<GameSystemStorePanelHandler>().ToSelf().InSingletonScope();
  // The tab pictures are the store's own lists.
  ToTemplate(kernel_->Bind<GameUI::SpriteWareHouse>(), selectedTabSprites_)
      .WhenTargetHas<GameSystemStoreSelectedTabSpriteTag>()
      .InSingletonScope();
  ToTemplate(kernel_->Bind<GameUI::SpriteWareHouse>(), unselectedTabSprites_)
      .WhenTargetHas<GameSystemStoreUnselectedTabSpriteTag>()
      .InSingletonScope();
}

}  // namespace GameLogic::GameSystem
