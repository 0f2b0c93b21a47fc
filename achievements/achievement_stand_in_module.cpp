#include "achievements/achievement_stand_in_module.h"

#include "achievements/achievement_initializers.h"
#include "achievements/achievement_setter.h"
#include "achievements/bubble_game_achievement_protocol_holder.h"
#include "achievements/consume_treasure_record_handler.h"
#include "achievements/records/lamp_recorders.h"
#include "achievements/views/achievement_stand_in_views.h"
#include "framework/templates/template_binding.h"

namespace GameLogic::AchievementSystem {

void AchievementStandInModule::Load() {
  auto& k = *kernel_;
  // The loading's steps and record facade.
  k.Bind<BubbleGameAchievementProtocolHolder>().ToSelf().InSingletonScope();
  k.Bind<DailyAchievementRecordFacade>().ToSelf().InSingletonScope();
  // The current game's award accumulators, which the achievement window's module is to bind.
  k.Bind<FeedAwardScoreRecorder>().ToSelf().InSingletonScope();
  k.Bind<FeedAwardCountRecorder>().ToSelf().InSingletonScope();
  // The achievement features the pet room sets up and opens.
  k.Bind<AchievementSetter>().ToSelf().InSingletonScope();
  k.Bind<AchievementHandler>().ToSelf().InSingletonScope();
  k.Bind<AchievementFacade>().ToSelf().InSingletonScope();
  // The views the room's canvas builder places.
  ToTemplate(k.Bind<AchievementMenuView>(), AchievementMenuViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<AchievementManualView>(), AchievementManualViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<AchievementContentPool>(), AchievementContentPoolTemplate()).InSingletonScope();
  // The spending record.
  k.Bind<ConsumeTreasureRecordHandler>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::AchievementSystem
