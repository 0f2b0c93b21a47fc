/*
 * Brings the held totals up to date through a chain of requests, and separately works out which
 * tabs have a reward waiting. In the trigger each step starts from the end of the one before,
 * writing what it received into the local holders first where there is something to store. The
 * chain reaches the status check through a command, not by calling the checker. The checker passes
 * the parser's step indices to the finders, then reads their rows and raises one event per tab.
 */
#include "achievements/achievement_status.h"

#include <vector>

#include "achievements/achievement_queue_commands.h"
#include "achievements/localdata/achievement_records.h"
#include "achievements/progress/achievement_progress.h"
#include "engine/container/factory.h"
#include "network/commands/quest_commands.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/get_player_pet_list_queue_command.h"

namespace GameLogic::AchievementSystem {

CheckAchievementStatusCommandTrigger::CheckAchievementStatusCommandTrigger(
    std::shared_ptr<GetPlayerQuestCommand> getPlayerQuestCommand,
    std::shared_ptr<CheckAchievementStatusCommand> checkAchievementStatusCommand,
    std::shared_ptr<GameNetwork::GetAwardScoreRecordCommand> getAwardScoreRecordCommand,
    std::shared_ptr<GameNetwork::GetAwardCountRecordProtocolCommand> getAwardCountRecordProtocolCommand,
    std::shared_ptr<IPersistentLampScoreLocalCSVHolder> normalScores,
    std::shared_ptr<IPersistentLampCountLocalCSVHolder> lampCounts,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListQueueCommand> getPlayerPetListQueueCommand,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder,
    std::shared_ptr<IPersistentLevelClearedRecordLocalCSVHolder> levelCleared,
    std::shared_ptr<GetPurchaseInfoQueueCommand> getPurchaseInfoQueueCommand)
    : getPlayerQuestCommand_(std::move(getPlayerQuestCommand)),
      checkAchievementStatusCommand_(std::move(checkAchievementStatusCommand)),
      getAwardScoreRecordCommand_(std::move(getAwardScoreRecordCommand)),
      getAwardCountRecordProtocolCommand_(std::move(getAwardCountRecordProtocolCommand)),
      persistentLampScoreLocalCsvHolder_(std::move(normalScores)),
      persistentLampCountLocalCsvHolder_(std::move(lampCounts)),
      getPlayerPetListQueueCommand_(std::move(getPlayerPetListQueueCommand)),
      getPlayerPetListProtocolHolder_(std::move(getPlayerPetListProtocolHolder)),
      persistentLevelClearedRecordLocalCsvHolder_(std::move(levelCleared)),
      getPurchaseInfoQueueCommand_(std::move(getPurchaseInfoQueueCommand)) {}

void CheckAchievementStatusCommandTrigger::Request() {
  // Registered before Execute, since a command that ends within that call would otherwise finish
  // unheard and the chain would stop. The purchase, pet and status steps keep the same order and
  // reuse stepEnd_, as only one step is awaited at a time.
  stepEnd_ = getPlayerQuestCommand_->RegisterOnEndOfExecuted([this] { RequestScores_(); });
  getPlayerQuestCommand_->Execute();
}

void CheckAchievementStatusCommandTrigger::RequestScores_() {
  answer_ = getAwardScoreRecordCommand_->SendPackage(
      [this](std::shared_ptr<GameNetwork::GetAwardScoreResultPackage> reply) {
        // The scores are stored before the next step begins. Starting that step comes last because
        // it replaces answer_, the subscription this reply came through, so nothing after it
        // should rely on the lambda's captures.
        persistentLampScoreLocalCsvHolder_->SetScoresFromServer(reply->GetScores());
        RequestCounts_();
      });
}

void CheckAchievementStatusCommandTrigger::RequestCounts_() {
  answer_ = getAwardCountRecordProtocolCommand_->SendPackage(
      [this](std::shared_ptr<GameNetwork::GetAwardCountRecordResultPackage> reply) {
        persistentLampCountLocalCsvHolder_->SetLampCountsFromServer(reply->GetCounts());
        RequestPurchaseInfo_();
      });
}

void CheckAchievementStatusCommandTrigger::RequestPurchaseInfo_() {
  // Back to stepEnd_, because this step is a command with an end event and not a package with a
  // reply. Nothing is copied into a holder here.
  stepEnd_ = getPurchaseInfoQueueCommand_->RegisterOnEndOfExecuted([this] { RequestPets_(); });
  getPurchaseInfoQueueCommand_->Execute();
}

void CheckAchievementStatusCommandTrigger::RequestPets_() {
  stepEnd_ = getPlayerPetListQueueCommand_->RegisterOnEndOfExecuted([this] {
    // The interaction total shares the level-cleared record by using level 0: a total of 12 is
    // stored as a count of 12 for level 0. It is read inside the end action, so it is taken after
    // the pet list command has finished and before the status check starts.
    persistentLevelClearedRecordLocalCsvHolder_->SetClearCountsOfLevel(
        0, getPlayerPetListProtocolHolder_->GetTotalInteractiveCounts());
    CheckStatus_();
  });
  getPlayerPetListQueueCommand_->Execute();
}

void CheckAchievementStatusCommandTrigger::CheckStatus_() {
  stepEnd_ = checkAchievementStatusCommand_->RegisterOnEndOfExecuted([this] {
    // The copy keeps the running function alive if the action calls RegisterOnEnd and so replaces
    // onEnd_. With nothing registered, the default empty lambda runs.
    auto end = onEnd_;
    end();
  });
  checkAchievementStatusCommand_->Execute();
}

AchievementStatusChecker::AchievementStatusChecker(
    std::shared_ptr<DailyAchievementContentFinder> daily,
    std::shared_ptr<InterActiveAchievementContentFinder> interactive,
    std::shared_ptr<PetAchievementContentFinder> pet,
    std::shared_ptr<BubbleGameAchievementContentFinder> bubbleGame,
    std::shared_ptr<AchievementProgressParser> parser)
    : dailyAchievementContentFinder_(std::move(daily)),
      interActiveAchievementContentFinder_(std::move(interactive)),
      petAchievementContentFinder_(std::move(pet)),
      bubbleGameAchievementContentFinder_(std::move(bubbleGame)),
      achievementProgressParser_(std::move(parser)) {}

void AchievementStatusChecker::SetProgress() {
  // Each call wraps the parser's result in a new vector, so one handed out earlier is not altered.
  // Later record changes reach the finders only through another call.
  interActiveAchievementContentFinder_->SetProgress(
      std::make_shared<std::vector<int>>(achievementProgressParser_->GetInteractiveAchievementProgress()));
  petAchievementContentFinder_->SetProgress(
      std::make_shared<std::vector<int>>(achievementProgressParser_->GetPetAchievementProgress()));
  dailyAchievementContentFinder_->SetProgress(
      std::make_shared<std::vector<int>>(achievementProgressParser_->GetDailyAchievementProgress()));
  bubbleGameAchievementContentFinder_->SetProgress(
      std::make_shared<std::vector<int>>(achievementProgressParser_->GetBubbleGameAchievementProgress()));
}

void AchievementStatusChecker::CheckNotify() {
  // Has to come first, so that the rows examined below rest on current step indices.
  SetProgress();
  // The raw pointers are borrowed for this call while the members keep ownership. The order of the
  // table is the order in which the events are raised.
  const std::pair<AchievementBookmarkType, AchievementFinder*> tabs[] = {
      {AchievementBookmarkType::Daily, dailyAchievementContentFinder_.get()},
      {AchievementBookmarkType::FeedPet, interActiveAchievementContentFinder_.get()},
      {AchievementBookmarkType::PetLevel, petAchievementContentFinder_.get()},
      {AchievementBookmarkType::BubbleGame, bubbleGameAchievementContentFinder_.get()}};
  for (const auto& [tab, finder] : tabs) {
    bool claimable = false;
    // Once true, the flag stays true: rows answering false, true, false leave it true. A tab
    // without rows leaves it false and gets the close event.
    for (const AchievementData& row : finder->FindAchievements()) claimable = claimable || row.IsClaimable();
    if (claimable) {
      // A tab's event is raised on every check, even if its state has not changed, so listeners
      // must accept repeats.
      openAchievementEvent_.Invoke(tab);
    } else {
      closeAchievementEvent_.Invoke(tab);
    }
  }
}

ENGINE_DI_FACTORY(CheckAchievementStatusCommandTrigger)
ENGINE_DI_FACTORY(AchievementStatusChecker)

}  // namespace GameLogic::AchievementSystem
