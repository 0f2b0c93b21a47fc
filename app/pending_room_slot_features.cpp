/*
 * Registers the services for selecting a cat and changing its slot, then the new-cat presenter and
 * the achievement classes. It is the last step of BindRoomFeatures, and its bindings are all
 * singletons.
 */
#include "achievements/achievement_setter.h"
#include "app/pending_room_features.h"
#include "petroom/widgets/new_pet_presenter.h"
#include "petslots/changing/change_pet_slot_setter.h"
#include "petslots/joining/change_pet_slot_effect_facade.h"
#include "petslots/selecting/select_pet_control.h"
#include "petslots/selecting/selected_pet_award_credit_status_timer.h"
#include "petslots/statement/pet_room_activation_setter.h"

namespace CatGame::PendingBindings {

void BindRoomSlotFeatures(Engine::DI::Kernel& k) {
  namespace Slot = GameLogic::PetSlotSystem;
  k.Bind<Slot::SelectPetControl>().ToSelf().InSingletonScope();
  k.Bind<Slot::SelectedPetAwardCreditStatusTimer>().ToSelf().InSingletonScope();
  // The three slot-change effect classes are keyed by their interfaces. A class that takes one
  // must name the interface, and another implementation can be put in by changing the To part
  // alone.
  k.Bind<Slot::IChangePetSlotEffectHandler>().To<Slot::ChangePetSlotEffectHandler>().InSingletonScope();
  k.Bind<Slot::IChangePetSlotEffectFacade>().To<Slot::ChangePetSlotEffectFacade>().InSingletonScope();
  k.Bind<Slot::IChangePetSlotEffectSetter>().To<Slot::ChangePetSlotEffectSetter>().InSingletonScope();
  // The Slot alias stands for PetSlotSystem only, so this presenter and the achievement classes
  // below carry their full names.
  k.Bind<GameLogic::PetRoomSystem::NewPetPresenter>().ToSelf().InSingletonScope();
  k.Bind<Slot::ChangePetSlotSetter>().ToSelf().InSingletonScope();
  k.Bind<Slot::PetRoomActivationSetter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AchievementSystem::AchievementSetter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AchievementSystem::AchievementHandler>().ToSelf().InSingletonScope();
}

}  // namespace CatGame::PendingBindings
