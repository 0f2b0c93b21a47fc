// The scene build's own module: the builders and what only they take. Kept apart from the view modules
// because the builders' classes name many views each, which is costly to compile.
#include "apparel/photos/screen_shot_taker.h"
#include "engine/container/kernel.h"
#include "petroom/builders/pet_room_builders.h"
#include "slotgame/lamps/lamp_enum.h"
#include "slotgame/views/feed_room_stand_ins.h"
#include "ui/cameras/pet_room_camera.h"
#include "ui/canvases/game_canvas.h"
#include "ui/canvases/scene_builder.h"
#include "ui/canvases/scene_builder_modules.h"
#include "ui/canvases/view_templates.h"
#include "ui/items/sprite_store_tags.h"
#include "ui/widgets/ui_button_view.h"

namespace GameUI {

namespace LittlePirrinGame = GameLogic::LittlePirrinGame;

void MainSceneBuilderModule::Load() {
  kernel_->Bind<SceneBuilder>().ToSelf();
  kernel_->Bind<FeedRoomCanvasBuilder>().ToSelf().InSingletonScope();
  kernel_->Bind<FeedRoomBgCanvasBuilder>().ToSelf().InSingletonScope();
  kernel_->Bind<FeedRoomBuilder>().ToSelf().InSingletonScope();
  kernel_->Bind<GameLogic::PetRoomSystem::PetRoomBuilder>().ToSelf().InSingletonScope();
  kernel_->Bind<MainSceneLoginCanvasBuilder>().ToSelf().InSingletonScope();
  kernel_->Bind<UpperCanvasBuilder>().ToSelf().InSingletonScope();
  // Made for each request by the feed-room builder; the container is strict, so it is bound all the same.
  kernel_->Bind<FeedRoomUpperCanvasBuilder>().ToSelf();
  ToTemplate(kernel_->Bind<GameCamera>(), GameCameraTemplate("UICamera")).InSingletonScope();
  kernel_->Bind<GameLogic::ApparelSystem::ScreenShotTaker>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<PetRoomCamera>(), PetRoomCameraTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, PetRoomCamera& camera) {
        camera.SetScreenShotTaker(context.GetKernel().Get<GameLogic::ApparelSystem::ScreenShotTaker>());
      });
  ToTemplate(kernel_->Bind<SpriteWareHouse>(),
             SpriteWareHouseTemplate("WheelSpriteWareHouse", LittlePirrinGame::kLampEnumCount))
      .InSingletonScope()
      .WhenTargetHas<WheelSpriteWareHouseTag>();
  ToTemplate(kernel_->Bind<LittlePirrinGame::IItemEffectBgView>(),
             LittlePirrinGame::ItemEffectBgViewTemplate())
      .InSingletonScope();
  ToTemplate(kernel_->Bind<LittlePirrinGame::FruteroUIView>(), LittlePirrinGame::FruteroUIViewTemplate())
      .InSingletonScope();
}

}  // namespace GameUI
