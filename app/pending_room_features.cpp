#include "achievements/achievement_setter.h"
#include "app/pending_bindings.h"
#include "apparel/apparel_room_setters.h"
#include "bubbles/pet_bubble_presenter.h"
#include "bubbles/pet_bubble_setters.h"
#include "engine/core/subscription.h"
#include "facilities/areas/area_stand_ins.h"
#include "facilities/facility_finder.h"
#include "facilities/facility_room_setters.h"
#include "petroom/builders/pet_room_builders.h"
#include "petroom/widgets/new_pet_presenter.h"
#include "petslots/changing/change_pet_slot_protocol_sender.h"
#include "petslots/changing/change_pet_slot_setter.h"
#include "petslots/changing/update_player_pet_slot_request.h"
#include "petslots/joining/change_pet_slot_effect_facade.h"
#include "petslots/selecting/select_pet_control.h"
#include "petslots/selecting/selected_pet_award_credit_status_timer.h"
#include "petslots/statement/pet_room_activation_setter.h"
#include "rewards/reward_room_setters.h"
#include "shop/gasha_pon_room_services.h"
#include "tutorial/tutorial_room_setters.h"

namespace CatGame::PendingBindings {

void BindRoomFeatures(Engine::DI::Kernel& k, const GameFramework::SceneModule& module) {
  namespace Shop = GameLogic::IAPSystem;
  namespace Tutorial = GameLogic::TutorialSystem;
  namespace Apparel = GameLogic::ApparelSystem;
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
    namespace Slot = GameLogic::PetSlotSystem;
    namespace Bubble = GameLogic::PetBubbleSystem;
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
    k.Bind<Apparel::ApparelUISetter>().ToSelf().InSingletonScope();
    k.Bind<Apparel::OutfitUISetter>().ToSelf().InSingletonScope();
    k.Bind<Apparel::ApparelPanelDressUpHandler>().ToSelf().InSingletonScope();
    k.Bind<Apparel::ScreenShotSetter>().ToSelf().InSingletonScope();
    k.Bind<Apparel::PetApparelBagSetter>().ToSelf().InSingletonScope();
    k.Bind<Apparel::ScreenShotFacade>().ToSelf().InSingletonScope();
    k.Bind<Shop::GaShaPonSetter>().ToSelf().InSingletonScope();
    k.Bind<Shop::GaShaPonFacade>().ToSelf().InSingletonScope();
    k.Bind<Shop::NavigationMenuPresenter>().ToSelf().InSingletonScope();
    k.Bind<Tutorial::SpotLightHintPresenter>().ToSelf().InSingletonScope();
    k.Bind<Tutorial::TouchUIPresenter>().ToSelf().InSingletonScope();
    k.Bind<Tutorial::TutorialFacade>().ToSelf().InSingletonScope();
    k.Bind<Bubble::PetBubbleSetter>().ToSelf().InSingletonScope();
    k.Bind<Slot::SelectPetControl>().ToSelf().InSingletonScope();
    k.Bind<Slot::SelectedPetAwardCreditStatusTimer>().ToSelf().InSingletonScope();
    k.Bind<Slot::IChangePetSlotEffectHandler>().To<Slot::ChangePetSlotEffectHandler>().InSingletonScope();
    k.Bind<Slot::IChangePetSlotEffectFacade>().To<Slot::ChangePetSlotEffectFacade>().InSingletonScope();
    k.Bind<Slot::IChangePetSlotEffectSetter>().To<Slot::ChangePetSlotEffectSetter>().InSingletonScope();
    k.Bind<GameLogic::PetRoomSystem::NewPetPresenter>().ToSelf().InSingletonScope();
    k.Bind<Slot::ChangePetSlotSetter>().ToSelf().InSingletonScope();
    k.Bind<Slot::PetRoomActivationSetter>().ToSelf().InSingletonScope();
    k.Bind<GameLogic::AchievementSystem::AchievementSetter>().ToSelf().InSingletonScope();
    k.Bind<GameLogic::AchievementSystem::AchievementHandler>().ToSelf().InSingletonScope();
  }
}

}  // namespace CatGame::PendingBindings
