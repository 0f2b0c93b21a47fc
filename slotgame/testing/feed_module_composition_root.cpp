/*
 * Wires a test scene for the feed module and drives its procedure. The set-up module supplies the
 * bindings; once they are loaded, the root fetches the procedure, sets it up and then ticks it
 * every frame.
 */
#include "slotgame/testing/feed_module_composition_root.h"

#include "engine/core/runtime.h"
#include "slotgame/lamps/lamp_converters.h"
#include "slotgame/lamps/lamp_enum.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/testing/feed_module_procedure.h"
#include "ui/canvases/view_templates.h"
#include "ui/items/sprite_store_tags.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::LittlePirrinGame {

// The templates are made here because Load binds to these members.
FeedTestSceneSetUpModule::FeedTestSceneSetUpModule()
    : brightLampsView_(BrightLampsViewTemplate()),
      wheelSpriteWareHouse_(GameUI::SpriteWareHouseTemplate("WheelSpriteWareHouse", kLampEnumCount)) {}

void FeedTestSceneSetUpModule::Load() {
  ToTemplate(kernel_->Bind<IBrightLampsView>(), brightLampsView_).InSingletonScope();
  // Bound under a name, so a consumer has to ask for it by that name.
  kernel_->Bind<PositionConverter>()
      .ToProvider(std::make_shared<PositionConverterProvider>())
      .Named("WheelPositionConvert")
      .InSingletonScope();
  // Given only to targets that carry the wheel tag.
  ToTemplate(kernel_->Bind<GameUI::SpriteWareHouse>(), wheelSpriteWareHouse_)
      .InSingletonScope()
      .WhenTargetHas<GameUI::WheelSpriteWareHouseTag>();
  kernel_->Bind<PositionIdAndLampEnumConverter>()
      .ToProvider(std::make_shared<PositionIdAndLampEnumConverterProvider>())
      .InSingletonScope();
  kernel_->Bind<FeedModuleProcedure>().ToSelf().InSingletonScope();
}

void FeedModuleCompositionRoot::OnModuleLoaded_() {
  procedure_ = kernel_->Get<FeedModuleProcedure>();
  procedure_->SetUp();
}

void FeedModuleCompositionRoot::Update() {
  // Until OnModuleLoaded_ has fetched the procedure there is nothing to tick, so earlier frames
  // are skipped.
  if (procedure_) procedure_->OnUpdate(GetRuntime().GetTime().DeltaTime());
}

}  // namespace GameLogic::LittlePirrinGame
