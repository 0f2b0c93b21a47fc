#include "app/pending_loading_bindings.h"
#include "apparel/apparel_initializers.h"
#include "engine/container/kernel.h"
#include "facilities/background_bag.h"
#include "facilities/facility_initializers.h"
#include "facilities/facility_queue_commands.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/pet_room_queue_commands.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petslots/gateway/pin_ball_game_record.h"
#include "petslots/unlocking/lock_pet_slot_facade.h"
#include "petslots/unlocking/unlock_pet_slot_performer.h"

namespace CatGame::PendingLoadingBindings {

void BindRoomData(Engine::DI::Kernel& kernel) {
  // Pet room.
  {
    using namespace GameLogic::PetRoomSystem;
    kernel.Bind<GetServerInfoQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<GetPlayerOwnedBGObjectInfoQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<PlayerOwnedBgObjectInfoInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<GameLogic::FacilitySystem::BackgroundBagPresenter>().ToSelf().InSingletonScope();
    // Until the room module binds it.
    kernel.Bind<CompositePetViewContainer>().ToSelf().InSingletonScope();
  }
  // Pet slots.
  {
    using namespace GameLogic::PetSlotSystem;
    kernel.Bind<GetPinBallGameRecordQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<ILockPetSlotFacade>().To<LockPetSlotFacade>().InSingletonScope();
    kernel.Bind<UnlockPetSlotPerformer>().ToSelf().InSingletonScope();
    kernel.Bind<PinBallGameRecordProtocolHolder>().ToSelf().InSingletonScope();
  }
  // Facilities.
  {
    using namespace GameLogic::FacilitySystem;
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
    kernel.Bind<PetApparelInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<NewApparelHintRegulator>().ToSelf().InSingletonScope();
    kernel.Bind<NewApparelHintStatusHandler>().ToSelf().InSingletonScope();
    kernel.Bind<ApparelUIFacade>().ToSelf().InSingletonScope();
    kernel.Bind<OpenSelectPetNewApparelHintHandler>().ToSelf().InSingletonScope();
  }
}

}  // namespace CatGame::PendingLoadingBindings
