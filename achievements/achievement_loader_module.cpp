/*
 * Binds the main scene's achievement definition loaders as singletons, so that everything resolved
 * from this kernel reads the same loader objects. The setting getter and the award setting parser
 * stand on top of them and are bound without a scope.
 */
#include "achievements/achievement_loader_module.h"

#include "achievements/definitions/achievement_settings.h"

namespace GameLogic::AchievementSystem {

void AchievementLoaderModule::Load() {
  auto& k = *kernel_;
  k.Bind<LampCountAchievementLoader>().ToSelf().InSingletonScope();
  k.Bind<IntimacyScoreAchievementLoader>().ToSelf().InSingletonScope();
  k.Bind<ConsumedTreasureAchievementLoader>().ToSelf().InSingletonScope();
  k.Bind<PetInteractiveAchievementLoader>().ToSelf().InSingletonScope();
  k.Bind<PetLevelAchievementLoader>().ToSelf().InSingletonScope();
  k.Bind<PetBubbleGameAchievementLoader>().ToSelf().InSingletonScope();
  k.Bind<PetRoomLevelAchievementLoader>().ToSelf().InSingletonScope();
  k.Bind<PinBallGameAchievementLoader>().ToSelf().InSingletonScope();
  k.Bind<InteractiveAndPetAchievementSettingLoader>().ToSelf().InSingletonScope();
  k.Bind<DailyAchievementSettingLoader>().ToSelf().InSingletonScope();
  // Each user its own, all reading the loaders above.
  k.Bind<AchievementSettingGetter>().ToSelf();
  // Without a scope, each request gets a new parser, so nothing kept in one reaches another user.
  k.Bind<ApparelAchievementAwardSettingParser>().ToSelf();
}

}  // namespace GameLogic::AchievementSystem
