/*
 * Registers pet-room and pet-slot classes with the kernel it is given. One function runs straight
 * down through two blocks, each with its own using directive, so the short names of one namespace
 * do not reach the other. Each binding here is a singleton: classes that take the same type from
 * this kernel share one instance and the state it holds.
 */
#include "app/pending_loading_bindings.h"
#include "engine/container/kernel.h"
#include "facilities/background_bag.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/pet_room_queue_commands.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petslots/gateway/pin_ball_game_record.h"
#include "petslots/unlocking/lock_pet_slot_facade.h"
#include "petslots/unlocking/unlock_pet_slot_performer.h"

namespace CatGame::PendingLoadingBindings {

void BindPetRoomAndSlots(Engine::DI::Kernel& kernel) {
  // Pet room.
  {
    using namespace GameLogic::PetRoomSystem;
    kernel.Bind<GetServerInfoQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<GetPlayerOwnedBGObjectInfoQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<PlayerOwnedBgObjectInfoInitializer>().ToSelf().InSingletonScope();
    // Written out in full because the block's using directive covers PetRoomSystem, not
    // FacilitySystem.
    kernel.Bind<GameLogic::FacilitySystem::BackgroundBagPresenter>().ToSelf().InSingletonScope();
    // Until the room module binds it.
    kernel.Bind<CompositePetViewContainer>().ToSelf().InSingletonScope();
  }
  // Pet slots.
  {
    using namespace GameLogic::PetSlotSystem;
    kernel.Bind<GetPinBallGameRecordQueueCommand>().ToSelf().InSingletonScope();
    // Keyed by the interface, so a class reaches this shared instance by asking for
    // ILockPetSlotFacade.
    kernel.Bind<ILockPetSlotFacade>().To<LockPetSlotFacade>().InSingletonScope();
    kernel.Bind<UnlockPetSlotPerformer>().ToSelf().InSingletonScope();
    kernel.Bind<PinBallGameRecordProtocolHolder>().ToSelf().InSingletonScope();
  }
}

}  // namespace CatGame::PendingLoadingBindings
