/*
 * Registers what the loading needs for rewards, shop, achievements and rewarded ads. Every class
 * is bound to itself, without an interface, and all but one are singletons, so whatever a command
 * or facade keeps is seen by all its users.
 */
#include "achievements/achievement_initializers.h"
#include "achievements/achievement_queue_commands.h"
#include "ads/ads_initializers.h"
#include "ads/ads_queue_commands.h"
#include "app/pending_loading_bindings.h"
#include "engine/container/kernel.h"
#include "rewards/reward_initializers.h"
#include "rewards/reward_queue_commands.h"
#include "shop/shop_initializers.h"
#include "shop/shop_queue_commands.h"

namespace CatGame::PendingLoadingBindings {

void BindProgress(Engine::DI::Kernel& kernel) {
  // Rewards.
  {
    using namespace GameLogic::RewardSystem;
    // The request commands are shared like the facades below, so every user works with the same
    // command object.
    kernel.Bind<GetPlayerLoginAwardStateQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<GetMilestoneStateQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<GetSeasonPassInfoQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<NewDateTimeCalculator>().ToSelf().InSingletonScope();
    kernel.Bind<MileStoneFacade>().ToSelf().InSingletonScope();
    kernel.Bind<AnnouncementInitializer>().ToSelf().InSingletonScope();
    kernel.Bind<SeasonPassFacade>().ToSelf().InSingletonScope();
  }
  // Shop.
  kernel.Bind<GameLogic::IAPSystem::RecoverPurchasedDisconnectHistoryConditionalTriggerCommand>().ToSelf();
  // The recovery command bound just above is the one exception in this function: it names no scope
  // and so takes the kernel's default. This initializer is a shared single instance again.
  kernel.Bind<GameLogic::IAPSystem::PlayerItemCountInitializer>().ToSelf().InSingletonScope();
  // Achievements.
  {
    using namespace GameLogic::AchievementSystem;
    kernel.Bind<GetPlayerQuestCommand>().ToSelf().InSingletonScope();
    kernel.Bind<GetQuestIntimacyQueueCommand>().ToSelf().InSingletonScope();
    kernel.Bind<CheckAchievementStatusCommand>().ToSelf().InSingletonScope();
    kernel.Bind<DailyAchievementRecordFacade>().ToSelf().InSingletonScope();
  }
  // Rewarded ads.
  kernel.Bind<GameLogic::AdsSystem::GetAdSettingQueueCommand>().ToSelf().InSingletonScope();
  // The ads classes are named in full because the using directives above end with their blocks.
  kernel.Bind<GameLogic::AdsSystem::AdsUIInitializer>().ToSelf().InSingletonScope();
  kernel.Bind<GameLogic::AdsSystem::AdsUIButtonTimer>().ToSelf().InSingletonScope();
  kernel.Bind<GameLogic::AdsSystem::AdsPlatformSwitcher>().ToSelf().InSingletonScope();
}

}  // namespace CatGame::PendingLoadingBindings
