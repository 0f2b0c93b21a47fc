#include "slotgame/menu/adventure_menu_module.h"

#include "framework/timer/timers.h"
#include "petslots/pet_card_presenter.h"
#include "petslots/switch_room_facade.h"
#include "slotgame/items/gambling_item_round_presenter.h"
#include "slotgame/items/item_effect_presenters.h"
#include "slotgame/items/item_presenters_handler.h"
#include "slotgame/menu/menu_presenter_setter.h"
#include "slotgame/menu/pet_card_manual.h"
#include "slotgame/menu/switch_room_handler.h"
#include "slotgame/shell/intimacy_candy_effect.h"

namespace GameLogic::LittlePirrinGame {

void AdventureMenuModule::Load() {
  Engine::DI::Kernel& k = *kernel_;
  // A new scheduler for each user.
  k.Bind<GameFramework::Timer::TimeEventScheduler>().ToSelf();
  k.Bind<MenuPresenterSetter>().ToSelf().InSingletonScope();
  k.Bind<PetSlotSystem::PetCardPresenter>().ToSelf().InSingletonScope();
  k.Bind<PetCardManualPresenter>().ToSelf().InSingletonScope();
  // The item controls: each round-based control counts its own rounds.
  k.Bind<ItemEffectPresenterSetter>().ToSelf().InSingletonScope();
  k.Bind<BigIntimacyCandyPresenter>().ToSelf().InSingletonScope();
  k.Bind<GamblingItemRoundPresenter>().ToSelf();
  k.Bind<HotCheesePresenter>().ToSelf().InSingletonScope();
  k.Bind<ShinningFireworkPresenter>().ToSelf().InSingletonScope();
  k.Bind<LuckyCoinPresenter>().ToSelf().InSingletonScope();
  k.Bind<IntimacyCandyEffectPresenter>().ToSelf().InSingletonScope();
  // The player state and the game's reset each count the items through their own handler.
  k.Bind<ItemPresentersHandler>().ToSelf();
  k.Bind<PetSlotSystem::SwitchRoomFacade>().ToSelf().InSingletonScope();
  k.Bind<SwitchRoomHandler>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::LittlePirrinGame
