/*
 * Registers the pet room classes that the main scene resolves, in a single pass over the kernel.
 * Nearly all are singletons, so the loading sequence and the room share the same instances.
 */
#include "petroom/pet_room_stand_in_module.h"

#include "framework/templates/template_binding.h"
#include "petroom/builders/pet_room_builders.h"
#include "petroom/levels/pet_level_calculators.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/pet_room_queue_commands.h"
#include "petroom/touch/select_pet_touch.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/room_stand_in_views.h"
#include "petroom/widgets/new_pet_presenter.h"

namespace GameLogic::PetRoomSystem {

void PetRoomStandInModule::Load() {
  auto& k = *kernel_;
  // The loading's steps and initializer.
  k.Bind<GetServerInfoQueueCommand>().ToSelf().InSingletonScope();
  // Only two of the room's queue steps are bound in this module; the room-info and experience
  // steps are not among them.
  k.Bind<GetPlayerOwnedBGObjectInfoQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<PlayerOwnedBgObjectInfoInitializer>().ToSelf().InSingletonScope();
  k.Bind<CompositePetViewContainer>().ToSelf().InSingletonScope();
  // A double-tap detector for each pet-room camera.
  k.Bind<SelectPetTouch>().ToSelf();
  // From here on the singletons return, after the touch detector, which has no singleton scope so
  // that each request can get its own.
  k.Bind<PetLevelUpCalculator>().ToSelf().InSingletonScope();
  // This builder keeps the settings button's click registration in a member, which is a reason for
  // one shared instance.
  k.Bind<PetRoomCanvasBuilder>().ToSelf().InSingletonScope();
  k.Bind<PetRoomEffectCanvasBuilder>().ToSelf().InSingletonScope();
  k.Bind<NewPetPresenter>().ToSelf().InSingletonScope();
  // The view is made from an object template, and the singleton scope is applied to that template
  // binding.
  ToTemplate(k.Bind<PetRoomView>(), PetRoomViewTemplate()).InSingletonScope();
}

}  // namespace GameLogic::PetRoomSystem
