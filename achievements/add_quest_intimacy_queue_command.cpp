/*
 * Sends one intimacy gain and, when the reply comes, stores the server's total, raises today's
 * record and then runs the end action, which so finds both updated.
 */
#include "achievements/add_quest_intimacy_queue_command.h"

#include <algorithm>

#include "achievements/localdata/daily_play_records.h"
#include "achievements/progress/achievement_protocol_holders.h"
#include "engine/container/factory.h"
#include "network/account/account_info.h"
#include "network/commands/quest_commands.h"

namespace GameLogic::AchievementSystem {

void AddQuestIntimacyQueueCommand::Execute() {
  const int amount = std::max(intimacy_, 0);
  // The listener holds its own copy of the amount, so a SetIntimacy before the reply can't alter
  // what today's record gains.
  answer_ = command_->SendAddQuestIntimacyProtocol(
      accountInfo_->PlayerIdText(), amount,
      [this, amount](std::shared_ptr<GameNetwork::AddQuestIntimacyResultPackage> reply) {
        questIntimacyProtocolHolder_->SetTotalIntimacyAmount(reply->TotalIntimacy);
        dailyGainIntimacyRecordLocalTxtHolder_->IncreaseIntimacy(amount);
        onEndOfExecuted_.Invoke();
      });
}

ENGINE_DI_FACTORY(AddQuestIntimacyQueueCommand)

}  // namespace GameLogic::AchievementSystem
