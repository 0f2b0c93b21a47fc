#include "app/pending_room_features.h"

#include "bubbles/pet_bubble_presenter.h"
#include "facilities/areas/area_stand_ins.h"
#include "facilities/facility_finder.h"
#include "facilities/facility_room_setters.h"
#include "framework/kernel/scene_module.h"
#include "petroom/builders/pet_room_builders.h"
#include "petslots/changing/change_pet_slot_protocol_sender.h"
#include "petslots/changing/update_player_pet_slot_request.h"
#include "rewards/reward_room_setters.h"

namespace CatGame::PendingBindings {

void BindRoomFeatures(Engine::DI::Kernel& k, const GameFramework::SceneModule& module) {
  namespace PetRoom = GameLogic::PetRoomSystem;
  // Pet room: its builders and touch switch.
  k.Bind<PetRoom::PetRoomCanvasBuilder>().ToSelf().InSingletonScope();
  k.Bind<PetRoom::PetRoomEffectCanvasBuilder>().ToSelf().InSingletonScope();
  // The room's walkable areas, until the area feature and the room module bind them.
  BindView<GameLogic::FacilitySystem::MoveBoundary>(k, module,
                                                    GameLogic::FacilitySystem::MoveBoundaryTemplate());
  BindView<GameLogic::FacilitySystem::AreaGroupSlot>(k, module,
                                                     GameLogic::FacilitySystem::AreaGroupSlotTemplate());
  // What the room's screen-layer switch shows and hides.
  k.Bind<GameLogic::PetBubbleSystem::PetBubblePresenter>().ToSelf().InSingletonScope();
  // No facility is placed in the room until facilities land.
  k.Bind<GameLogic::FacilitySystem::FacilityFinder>().ToSelf().InSingletonScope();
  // A slot change's requests: the sender's trigger is its own.
  k.Bind<GameLogic::PetSlotSystem::UpdatePlayerPetSlotRequestPackageHolder>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::PetSlotSystem::UpdatePlayerPetSlotCommandTrigger>().ToSelf();
  k.Bind<GameLogic::PetSlotSystem::ChangePetSlotProtocolSender>().ToSelf().InSingletonScope();
  // The room features the pet room's procedure sets up and ticks, until each lands with its module.
  {
    namespace Facility = GameLogic::FacilitySystem;
    namespace Reward = GameLogic::RewardSystem;
    k.Bind<Facility::FacilitySetter>().ToSelf().InSingletonScope();
    k.Bind<Facility::EnterFacilityModeButtonSetter>().ToSelf().InSingletonScope();
    k.Bind<Facility::AreaUnLocker>().ToSelf().InSingletonScope();
    k.Bind<Facility::FacilityHomePageSetter>().ToSelf().InSingletonScope();
    k.Bind<Facility::FacilityBagSetter>().ToSelf().InSingletonScope();
    k.Bind<Facility::FacilityPanelFacade>().ToSelf().InSingletonScope();
    k.Bind<Facility::RotateFacilityPresenter>().ToSelf().InSingletonScope();
    k.Bind<Facility::BackgroundBagSetter>().ToSelf().InSingletonScope();
    k.Bind<Facility::BuildBgFactory>().ToSelf().InSingletonScope();
    k.Bind<Facility::BackgroundPanelHandler>().ToSelf().InSingletonScope();
    k.Bind<Facility::RunToBgAreaSetter>().ToSelf().InSingletonScope();
    k.Bind<Facility::FacilityMarkLockViewer>().ToSelf().InSingletonScope();
    k.Bind<Facility::SwitchAreaSetter>().ToSelf().InSingletonScope();
    k.Bind<Facility::FacilityStatusInitializer>().ToSelf().InSingletonScope();
    k.Bind<Reward::MileStoneAwardWithdrawal>().ToSelf().InSingletonScope();
    k.Bind<Reward::DailyRewardUISetter>().ToSelf().InSingletonScope();
    k.Bind<Reward::TreasureBoxPanelPresenter>().ToSelf().InSingletonScope();
    k.Bind<Reward::AnnouncementSetter>().ToSelf().InSingletonScope();
    k.Bind<Reward::TreasureBoxGetterSwitchHandler>().ToSelf().InSingletonScope();
    k.Bind<Reward::TreasureAwardAcquiredHandlerSwitcher>().ToSelf().InSingletonScope();
    k.Bind<Reward::AnnouncementContentPresenter>().ToSelf().InSingletonScope();
    k.Bind<Reward::SeasonPassCommonAwardSetter>().ToSelf().InSingletonScope();
  }
  BindRoomShopFeatures(k);
  BindRoomSlotFeatures(k);
}

}  // namespace CatGame::PendingBindings
