// The scene build's builders. Kept apart from the views' bindings because the builders' classes name many
// views each, which is costly to compile.
#include "engine/container/kernel.h"
#include "petroom/builders/pet_room_builders.h"
#include "ui/canvases/scene_builder.h"
#include "ui/canvases/scene_builder_modules.h"

namespace GameUI {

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
  BindCamerasAndViews_();
}

}  // namespace GameUI
