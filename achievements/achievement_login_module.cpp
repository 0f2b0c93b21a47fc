/*
 * Binds the quest intimacy step behind its interface, new for each request, and one shared holder
 * through which its total reaches readers.
 */
#include "achievements/achievement_login_module.h"

#include "achievements/add_quest_intimacy_queue_command.h"
#include "achievements/progress/achievement_protocol_holders.h"

namespace GameLogic::AchievementSystem {

void AchievementLoginModule::Load() {
  kernel_->Bind<IAddQuestIntimacyQueueCommand>().To<AddQuestIntimacyQueueCommand>();
  kernel_->Bind<QuestIntimacyProtocolHolder>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::AchievementSystem
