#include "achievements/slot_game_record_stand_ins.h"

#include "engine/container/factory.h"

namespace GameLogic::AchievementSystem {

ENGINE_DI_FACTORY(ChapterQuestSetter)
ENGINE_DI_FACTORY(LampScoreRecorder)
ENGINE_DI_FACTORY(LampCountRecorder)
ENGINE_DI_FACTORY(FeedAwardScoreRecorder)
ENGINE_DI_FACTORY(FeedAwardCountRecorder)

}  // namespace GameLogic::AchievementSystem
