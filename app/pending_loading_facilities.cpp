/*
 * Registers the facility and apparel classes that the loading of the main scene uses. Each is
 * bound to itself as a singleton, so the steps that load data and the handlers that use it later
 * share one instance.
 */
#include "app/pending_loading_bindings.h"
#include "apparel/apparel_initializers.h"
#include "engine/container/kernel.h"
#include "facilities/facility_initializers.h"
#include "facilities/facility_queue_commands.h"

namespace CatGame::PendingLoadingBindings {

void BindFacilitiesAndApparel(Engine::DI::Kernel& kernel) {
  // Facilities.
  {
    using namespace GameLogic::FacilitySystem;
    // The using directive ends with its block, so the facility names can't clash with the apparel
    // names below.
    kernel.Bind<GetPlayerOwnedFacilityInfoQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<GetPlayerAreaSlotInfoQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<PlayerOwnedFacilityInfoInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<GetPlayerAreaSlotInfoInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<NewFacilityAreaHintRecorder>().ToSelf().InSingletonScope();
    kernel.Bind<AreaButtonInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<FacilityStoreSetter>().ToSelf().InSingletonScope();
    kernel.Bind<BackgroundStoreSetter>().ToSelf().InSingletonScope();
    kernel.Bind<FacilityHintViewHandler>().ToSelf().InSingletonScope();
    kernel.Bind<NewFacilityHintHandler>().ToSelf().InSingletonScope();
  }
  // Apparel.
  {
    using namespace GameLogic::ApparelSystem;
    // Like the facilities, these are concrete classes without an interface, so a user has to ask
    // for the class itself. A new entry without InSingletonScope would not be marked as shared.
    kernel.Bind<PetApparelInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<NewApparelHintRegulator>().ToSelf().InSingletonScope();
    kernel.Bind<NewApparelHintStatusHandler>().ToSelf().InSingletonScope();
    kernel.Bind<ApparelUIFacade>().ToSelf().InSingletonScope();
    kernel.Bind<OpenSelectPetNewApparelHintHandler>().ToSelf().InSingletonScope();
  }
}

}  // namespace CatGame::PendingLoadingBindings
