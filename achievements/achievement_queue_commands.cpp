/*
 * Runs the achievement steps of the command queue. Three commands send a request for the current
 * player, store the reply in a holder and only then call End_, so a following step finds the data
 * in place. The status check sends nothing: it feeds the held quest steps back to the parser and
 * starts the checker.
 */
#include "achievements/achievement_queue_commands.h"

#include "achievements/achievement_status.h"
#include "achievements/bubble_game_achievement_protocol_holder.h"
#include "achievements/progress/achievement_progress.h"
#include "achievements/progress/achievement_protocol_holders.h"
#include "engine/container/factory.h"
#include "network/account/account_info.h"
#include "network/commands/quest_commands.h"

namespace GameLogic::AchievementSystem {

// Returns as soon as the request is sent; the rest happens in the callback. The subscription is
// kept in answerSubscription_, and the callback uses this, so the command must live until the
// answer.
void GetPlayerQuestCommand::ExecuteCommand() {
  answerSubscription_ = command_->SendGetPlayerQuestProgressProtocol(
      accountInfo_->PlayerIdText(),
      [this](std::shared_ptr<GameNetwork::GetPlayerQuestProgressResultPackage> reply) {
        // The holder keeps the steps for later status checks, while the parser gets them for
        // immediate use.
        holder_->SetQuests(reply->Quests);
        parser_->SetQuests(reply->Quests);
        End_();
      });
}

void GetQuestIntimacyQueueCommand::ExecuteCommand() {
  answerSubscription_ = command_->SendGetQuestIntimacyProtocol(
      accountInfo_->PlayerIdText(),
      [this](std::shared_ptr<GameNetwork::GetQuestIntimacyResultPackage> reply) {
        holder_->SetTotalIntimacyAmount(reply->TotalIntimacy);
        End_();
      });
}

void GetPurchaseInfoQueueCommand::ExecuteCommand() {
  answerSubscription_ = command_->SendGetPurchaseInfoProtocol(
      accountInfo_->PlayerIdText(), [this](std::shared_ptr<GameNetwork::GetPurchaseInfoResultPackage> reply) {
        holder_->SetCoinAmount(reply->AccumulateCredits);
        holder_->SetDiamondAmount(reply->AccumulateDiamonds);
        End_();
      });
}

void CheckAchievementStatusCommand::ExecuteCommand() {
  // Before any quest answer has been held, the parser is left as it is and the check still runs.
  if (holder_->GetQuests()) parser_->SetQuests(*holder_->GetQuests());
  checker_->CheckNotify();
}

ENGINE_DI_FACTORY(GetPlayerQuestCommand)
ENGINE_DI_FACTORY(GetQuestIntimacyQueueCommand)
ENGINE_DI_FACTORY(GetPurchaseInfoQueueCommand)
ENGINE_DI_FACTORY(CheckAchievementStatusCommand)
ENGINE_DI_FACTORY(BubbleGameAchievementProtocolHolder)

}  // namespace GameLogic::AchievementSystem
