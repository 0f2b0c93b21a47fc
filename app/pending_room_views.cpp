#include "achievements/achievement_setter.h"
#include "achievements/slot_game_record_stand_ins.h"
#include "achievements/views/achievement_stand_in_views.h"
#include "ads/views/ads_stand_in_views.h"
#include "app/pending_bindings.h"
#include "apparel/apparel_room_setters.h"
#include "apparel/views/apparel_room_stand_in_views.h"
#include "bubbles/pet_bubble_setters.h"
#include "bubbles/views/room_bubble_stand_in_views.h"
#include "engine/container/kernel.h"
#include "engine/core/object_template.h"
#include "facilities/facility_room_setters.h"
#include "facilities/views/facility_stand_in_views.h"
#include "framework/audio/audio_players.h"
#include "framework/call_recorder.h"
#include "framework/kernel/scene_module.h"
#include "framework/templates/template_binding.h"
#include "petroom/views/room_stand_in_views.h"
#include "petslots/joining/change_pet_slot_effect_views.h"
#include "rewards/milestone_tip_view.h"
#include "rewards/reward_room_setters.h"
#include "rewards/views/room_reward_stand_in_views.h"
#include "shop/feed_room_items_presenter.h"
#include "shop/gasha_pon_room_services.h"
#include "shop/item_bag_stand_ins.h"
#include "shop/views/gasha_pon_stand_in_views.h"
#include "shop/views/shop_stand_ins.h"
#include "tutorial/tutorial_room_setters.h"

namespace CatGame::PendingBindings {

void BindRoomViews(Engine::DI::Kernel& k, const GameFramework::SceneModule& module) {
  // The views and room parts the pet room's builders place, until each lands with its module.
  BindView<GameLogic::PetBubbleSystem::PetBubbleView>(k, module,
                                                      GameLogic::PetBubbleSystem::PetBubbleViewTemplate());
  BindView<GameLogic::RewardSystem::MilestoneView>(k, module,
                                                   GameLogic::RewardSystem::MilestoneViewTemplate());
  BindView<GameLogic::RewardSystem::MileStoneManualView>(
      k, module, GameLogic::RewardSystem::MileStoneManualViewTemplate());
  {
    const Engine::ObjectTemplate homePage = GameLogic::FacilitySystem::FacilityHomePageViewTemplate();
    ToSameTemplate(module, k.Bind<GameLogic::FacilitySystem::FacilityHomePageView>(), homePage)
        .InSingletonScope();
    ToSameTemplate(module, k.Bind<GameLogic::FacilitySystem::IFacilityHomePageView>(), homePage)
        .InSingletonScope();
  }
  BindView<GameLogic::FacilitySystem::RotateFacilityView>(
      k, module, GameLogic::FacilitySystem::RotateFacilityViewTemplate());
  BindView<GameLogic::FacilitySystem::FacilityBagView>(k, module,
                                                       GameLogic::FacilitySystem::FacilityBagViewTemplate());
  BindView<GameLogic::FacilitySystem::BackgroundBagView>(
      k, module, GameLogic::FacilitySystem::BackgroundBagViewTemplate());
  BindView<GameLogic::FacilitySystem::InstallFacilityView>(
      k, module, GameLogic::FacilitySystem::InstallFacilityViewTemplate());
  BindView<GameLogic::FacilitySystem::EnterFacilityStoreView>(
      k, module, GameLogic::FacilitySystem::EnterFacilityStoreViewTemplate());
  BindView<GameLogic::FacilitySystem::FacilityStoreView>(
      k, module, GameLogic::FacilitySystem::FacilityStoreViewTemplate());
  BindView<GameLogic::FacilitySystem::BackgroundStoreView>(
      k, module, GameLogic::FacilitySystem::BackgroundStoreViewTemplate());
  BindView<GameLogic::AchievementSystem::AchievementMenuView>(
      k, module, GameLogic::AchievementSystem::AchievementMenuViewTemplate());
  BindView<GameLogic::AchievementSystem::AchievementManualView>(
      k, module, GameLogic::AchievementSystem::AchievementManualViewTemplate());
  BindView<GameLogic::RewardSystem::DailyRewardPanelView>(
      k, module, GameLogic::RewardSystem::DailyRewardPanelViewTemplate());
  BindView<GameLogic::RewardSystem::TodayDailyRewardView>(
      k, module, GameLogic::RewardSystem::TodayDailyRewardViewTemplate());
  BindView<GameLogic::AdsSystem::AdsUiView>(k, module, GameLogic::AdsSystem::AdsUiViewTemplate());
  BindView<GameLogic::AdsSystem::AdsPrizeWheelView>(k, module,
                                                    GameLogic::AdsSystem::AdsPrizeWheelViewTemplate());
  BindView<GameLogic::RewardSystem::AnnouncementView>(k, module,
                                                      GameLogic::RewardSystem::AnnouncementViewTemplate());
  BindView<GameLogic::RewardSystem::AnnouncementContentView>(
      k, module, GameLogic::RewardSystem::AnnouncementContentViewTemplate());
  BindView<GameLogic::PetBubbleSystem::PetConversationContentView>(
      k, module, GameLogic::PetBubbleSystem::PetConversationContentViewTemplate());
  BindView<GameLogic::PetBubbleSystem::IncreasePetIntimacyEffectView>(
      k, module, GameLogic::PetBubbleSystem::IncreasePetIntimacyEffectViewTemplate());
  BindView<GameLogic::PetBubbleSystem::BubbleGameTimerView>(
      k, module, GameLogic::PetBubbleSystem::BubbleGameTimerViewTemplate());
  BindView<GameLogic::PetBubbleSystem::PetTouchingGameView>(
      k, module, GameLogic::PetBubbleSystem::PetTouchingGameViewTemplate());
  BindView<GameLogic::PetBubbleSystem::PreparePreparingPetTouchingView>(
      k, module, GameLogic::PetBubbleSystem::PreparePreparingPetTouchingViewTemplate());
  BindView<GameLogic::PetBubbleSystem::TeasingGameBarView>(
      k, module, GameLogic::PetBubbleSystem::TeasingGameBarViewTemplate());
  BindView<GameLogic::RewardSystem::SeasonPassView>(k, module,
                                                    GameLogic::RewardSystem::SeasonPassViewTemplate());
  BindView<GameLogic::RewardSystem::SeasonPassConfirmDialogView>(
      k, module, GameLogic::RewardSystem::SeasonPassConfirmDialogViewTemplate());
  BindView<GameLogic::IAPSystem::GaShaPonRoomView>(k, module,
                                                   GameLogic::IAPSystem::GaShaPonRoomViewTemplate());
  BindView<GameLogic::IAPSystem::DiamondDrawApparelPanelView>(
      k, module, GameLogic::IAPSystem::DiamondDrawApparelPanelViewTemplate());
  BindView<GameLogic::IAPSystem::DiamondDrawPetPanelView>(
      k, module, GameLogic::IAPSystem::DiamondDrawPetPanelViewTemplate());
  BindView<GameLogic::IAPSystem::YarnDrawApparelPanelView>(
      k, module, GameLogic::IAPSystem::YarnDrawApparelPanelViewTemplate());
  BindView<GameLogic::IAPSystem::YarnDrawPetPanelView>(k, module,
                                                       GameLogic::IAPSystem::YarnDrawPetPanelViewTemplate());
  BindView<GameLogic::IAPSystem::GaShaPonProbabilityTablesView>(
      k, module, GameLogic::IAPSystem::GaShaPonProbabilityTablesViewTemplate());
  ToTemplate(module, k.Bind<GameLogic::RewardSystem::MileStoneTipView>(),
             GameLogic::RewardSystem::MileStoneTipViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, GameLogic::RewardSystem::MileStoneTipView& view) {
        view.SetRecorder(context.GetKernel().Get<GameFramework::CallRecorder>());
      });
  BindView<GameLogic::AchievementSystem::AchievementContentPool>(
      k, module, GameLogic::AchievementSystem::AchievementContentPoolTemplate());
  BindView<GameLogic::PetRoomSystem::PetRoomView>(k, module, GameLogic::PetRoomSystem::PetRoomViewTemplate());
  BindView<GameLogic::FacilitySystem::ParkAnimatorPlayer>(
      k, module, GameLogic::FacilitySystem::ParkAnimatorPlayerTemplate());
  BindView<GameLogic::FacilitySystem::UnlockAreaGroupParkView>(
      k, module, GameLogic::FacilitySystem::UnlockAreaGroupParkViewTemplate());
  BindView<GameLogic::ApparelSystem::ApparelPetCamera>(k, module,
                                                       GameLogic::ApparelSystem::ApparelPetCameraTemplate());
  BindView<GameLogic::ApparelSystem::ApparelRoomPetView>(
      k, module, GameLogic::ApparelSystem::ApparelRoomPetViewTemplate());
  BindView<GameLogic::ApparelSystem::OutfitPetView>(k, module,
                                                    GameLogic::ApparelSystem::OutfitPetViewTemplate());
  GameFramework::TemplateBindingExtension::ToTemplate(
      k.Bind<GameLogic::PetSlotSystem::ChangePetSlotParentView>(),
      GameLogic::PetSlotSystem::ChangePetSlotParentViewTemplate(), Engine::DI::TypeName(typeid(module)))
      .InSingletonScope()
      .OnActivation(
          [](Engine::DI::Context& context, GameLogic::PetSlotSystem::ChangePetSlotParentView& view) {
            view.SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
          });
  BindView<GameLogic::PetSlotSystem::ChangePetSlotEffectView>(
      k, module, GameLogic::PetSlotSystem::ChangePetSlotEffectViewTemplate());
}

}  // namespace CatGame::PendingBindings
