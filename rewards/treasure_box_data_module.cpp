/*
 * Fills the scene kernel with the treasure-box data classes. Every binding is a singleton, so
 * whatever resolves one of them from this kernel shares the same instance and its state.
 */
#include "rewards/treasure_box_data_module.h"

#include "framework/templates/template_binding.h"
#include "rewards/definitions/treasure_box_definitions.h"
#include "rewards/treasure/store_item_lookups.h"
#include "rewards/treasure/treasure_box_drawers.h"
#include "ui/canvases/view_templates.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::RewardSystem {

void TreasureBoxDataModule::Load() {
  auto& k = *kernel_;
  k.Bind<ApparelBoxProbabilityTable>().ToSelf().InSingletonScope();
  k.Bind<TreasureBoxGetter>().ToSelf().InSingletonScope();
  k.Bind<FixedTreasureBoxGetter>().ToSelf().InSingletonScope();
  k.Bind<TreasureAwardDrawer>().ToSelf().InSingletonScope();
  k.Bind<TreasureBoxAwardDrawer>().ToSelf().InSingletonScope();
  k.Bind<TreasureBoxGetterSwitchHandler>().ToSelf().InSingletonScope();
  k.Bind<StoreItemSpriteParser>().ToSelf().InSingletonScope();
  // Only a target that carries TreasureSpriteWareHouseTag gets this warehouse, which keeps it
  // apart from other bindings of the same type.
  ToTemplate(k.Bind<GameUI::SpriteWareHouse>(), GameUI::SpriteWareHouseTemplate("TreasureSpriteWareHouse", 2))
      .WhenTargetHas<TreasureSpriteWareHouseTag>()
      .InSingletonScope();
}

}  // namespace GameLogic::RewardSystem
