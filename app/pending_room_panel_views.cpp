/*
 * Binds the views of the room's menus and bubble games, pairing each view type with the object
 * template it is made from. BindRoomViews calls it after its own bindings and before
 * BindRoomPartViews, passing on the same kernel and module. Each entry goes through BindView,
 * since none here needs a step of its own when the view is activated.
 */
#include "achievements/views/achievement_stand_in_views.h"
#include "ads/views/ads_stand_in_views.h"
#include "app/pending_room_views.h"
#include "bubbles/views/room_bubble_stand_in_views.h"
#include "engine/container/kernel.h"
#include "framework/kernel/scene_module.h"
#include "framework/templates/template_binding.h"
#include "rewards/views/room_reward_stand_in_views.h"

namespace CatGame::PendingBindings {

// The module goes into each BindView call along with the kernel, so these bindings are made on
// behalf of the scene module that the caller passed in.
void BindRoomPanelViews(Engine::DI::Kernel& k, const GameFramework::SceneModule& module) {
  // The view type and its template are paired by hand. An ObjectTemplate's C++ type does not say
  // which view it builds, so when copying an entry change both names: the compiler need not notice
  // AchievementMenuView bound to another view's template.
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
  // The season pass takes two entries, the panel here and its confirm dialog below, each with its
  // own template, so one can be replaced without the other.
  BindView<GameLogic::RewardSystem::SeasonPassView>(k, module,
                                                    GameLogic::RewardSystem::SeasonPassViewTemplate());
  BindView<GameLogic::RewardSystem::SeasonPassConfirmDialogView>(
      k, module, GameLogic::RewardSystem::SeasonPassConfirmDialogViewTemplate());
}

}  // namespace CatGame::PendingBindings
