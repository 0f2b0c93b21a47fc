/*
 * Registers views, presenters and analytics of the slot game in the scene's kernel, with a single
 * Load that runs top to bottom. Views are bound by interface to a template object, so users depend
 * on the interface alone, while the concrete classes are bound to themselves.
 */
#include "slotgame/little_pirrin_game_stand_in_module.h"

#include "framework/templates/template_binding.h"
#include "slotgame/analytics/little_pirrin_game_senders.h"
#include "slotgame/animation/love_award_presenter.h"
#include "slotgame/award/magnification_view.h"
#include "slotgame/items/item_stand_ins.h"
#include "slotgame/shell/intimacy_candy_effect.h"
#include "slotgame/views/feed_room_stand_ins.h"
#include "slotgame/views/slot_game_stand_ins.h"

namespace GameLogic::LittlePirrinGame {

void LittlePirrinGameStandInModule::Load() {
  // A reference, so the bindings land in the scene's own kernel.
  auto& k = *kernel_;
  // The feed room's views and the item effects' shows.
  ToTemplate(k.Bind<IGameMagnificationView>(), GameMagnificationViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<IIntimacyCandyEffectView>(), IntimacyCandyEffectViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<ILuckyCoinEffectView>(), LuckyCoinEffectViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<IHotCheeseEffectView>(), HotCheeseEffectViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<IShinningFireworkEffectView>(), ShinningFireworkEffectViewTemplate()).InSingletonScope();
  // Has no singleton scope, unlike its neighbours, so users do not share one presenter.
  k.Bind<LoveAwardPresenter>().ToSelf();
  k.Bind<IntimacyCandyEffectPresenter>().ToSelf().InSingletonScope();
  k.Bind<ItemPresentersHandler>().ToSelf().InSingletonScope();
  k.Bind<TrainAwardAccumulatedData>().ToSelf().InSingletonScope();
  // Gets the same kernel, so the analytics bindings join the ones above.
  BindLittlePirrinGameAnalytics(k);
}

}  // namespace GameLogic::LittlePirrinGame
