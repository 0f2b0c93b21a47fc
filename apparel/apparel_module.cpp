#include "apparel/apparel_module.h"

#include "apparel/apparel_bag.h"
#include "apparel/apparel_definition_tables.h"
#include "apparel/apparel_room_setters.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/get_selected_pet_apparel_conditional_command_trigger.h"
#include "apparel/hints/new_apparel_hints.h"
#include "apparel/pet_apparel_initializers.h"
#include "engine/container/kernel.h"

namespace GameLogic::ApparelSystem {

void ApparelModule::Load() {
  auto& k = *kernel_;
  k.Bind<ApparelDefinitionTable>().ToSelf().InSingletonScope();
  k.Bind<ApparelRoomSettingTable>().ToSelf().InSingletonScope();
  k.Bind<ApparelDefineFinder>().ToSelf().InSingletonScope();
  k.Bind<PetApparelInfoFinder>().ToSelf().InSingletonScope();
  k.Bind<ApparelDefinitionConverter>().ToSelf().InSingletonScope();
  // Owned apparel; each user of the bag refresh has a step of its own (with its own cat and end action).
  k.Bind<PetApparelBagProtocolHolder>().ToSelf().InSingletonScope();
  k.Bind<GetSpecificPlayerPetApparelsHolder>().ToSelf().InSingletonScope();
  k.Bind<ApparelBagInitializer>().ToSelf().InSingletonScope();
  k.Bind<UpdatePetApparelBagQueueCommand>().ToSelf();
  k.Bind<GetSelectedPetApparelConditionalCommandTrigger>().ToSelf().InSingletonScope();
  k.Bind<PetApparelBagSetter>().ToSelf().InSingletonScope();
  k.Bind<PetApparelScanner>().ToSelf().InSingletonScope();
  // Worn apparel at the loading end.
  k.Bind<FindPetApparelIndexChanger>().ToSelf().InSingletonScope();
  k.Bind<PetApparelInitializer>().ToSelf().InSingletonScope();
  // New-apparel marks and the room's badges.
  k.Bind<NewApparelHintRegulator>().ToSelf().InSingletonScope();
  k.Bind<NewApparelHintStatusHandler>().ToSelf().InSingletonScope();
  k.Bind<NewApparelHintFacade>().ToSelf().InSingletonScope();
  k.Bind<OpenSelectPetNewApparelHintHandler>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::ApparelSystem
