#include "achievements/record_table_finder.h"

#include "engine/container/factory.h"

namespace GameLogic::AchievementSystem {

ENGINE_DI_FACTORY(RecordTableFinder)

}  // namespace GameLogic::AchievementSystem
