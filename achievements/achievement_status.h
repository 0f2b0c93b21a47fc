#pragma once
// The achievement refresh chain (the quest steps and the server-held totals brought up to date, then the
// status check) and the status check itself: which tab has a row ready to be claimed.
#include <functional>
#include <memory>

#include "achievements/definitions/achievement_types.h"
#include "achievements/localdata/lamp_score_tags.h"
#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameNetwork {
class GetAwardCountRecordProtocolCommand;
class GetAwardScoreRecordCommand;
}  // namespace GameNetwork

namespace GameLogic::PetRoomSystem {
class GetPlayerPetListProtocolHolder;
class GetPlayerPetListQueueCommand;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::AchievementSystem {

class AchievementProgressParser;
class BubbleGameAchievementContentFinder;
class CheckAchievementStatusCommand;
class DailyAchievementContentFinder;
class GetPlayerQuestCommand;
class GetPurchaseInfoQueueCommand;
class IPersistentLampCountLocalCSVHolder;
class IPersistentLampScoreLocalCSVHolder;
class IPersistentLevelClearedRecordLocalCSVHolder;
class InterActiveAchievementContentFinder;
class PetAchievementContentFinder;

// Each owner has its own: the quest steps, the all-time lamp scores and counts, the spending, the cats'
// interactions, then the status check and the end action. A request without an answer stops it there.
class CheckAchievementStatusCommandTrigger {
 public:
  using Inject = Engine::DI::Deps<
      GetPlayerQuestCommand, CheckAchievementStatusCommand, GameNetwork::GetAwardScoreRecordCommand,
      GameNetwork::GetAwardCountRecordProtocolCommand,
      Engine::DI::Tagged<IPersistentLampScoreLocalCSVHolder, NormalAwardScoreDataTableHandlerTag>,
      IPersistentLampCountLocalCSVHolder, PetRoomSystem::GetPlayerPetListQueueCommand,
      PetRoomSystem::GetPlayerPetListProtocolHolder, IPersistentLevelClearedRecordLocalCSVHolder,
      GetPurchaseInfoQueueCommand>;
  CheckAchievementStatusCommandTrigger(
      std::shared_ptr<GetPlayerQuestCommand> getPlayerQuestCommand,
      std::shared_ptr<CheckAchievementStatusCommand> checkAchievementStatusCommand,
      std::shared_ptr<GameNetwork::GetAwardScoreRecordCommand> getAwardScoreRecordCommand,
      std::shared_ptr<GameNetwork::GetAwardCountRecordProtocolCommand> getAwardCountRecordProtocolCommand,
      std::shared_ptr<IPersistentLampScoreLocalCSVHolder> normalScores,
      std::shared_ptr<IPersistentLampCountLocalCSVHolder> lampCounts,
      std::shared_ptr<PetRoomSystem::GetPlayerPetListQueueCommand> getPlayerPetListQueueCommand,
      std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder,
      std::shared_ptr<IPersistentLevelClearedRecordLocalCSVHolder> levelCleared,
      std::shared_ptr<GetPurchaseInfoQueueCommand> getPurchaseInfoQueueCommand);
  virtual ~CheckAchievementStatusCommandTrigger() = default;
  // The one action run when the chain has ended, replacing the earlier one.
  virtual void RegisterOnEnd(std::function<void()> action) { onEnd_ = std::move(action); }
  virtual void Request();

 private:
  void RequestScores_();
  void RequestCounts_();
  void RequestPurchaseInfo_();
  void RequestPets_();
  void CheckStatus_();

  std::shared_ptr<GetPlayerQuestCommand> getPlayerQuestCommand_;
  std::shared_ptr<CheckAchievementStatusCommand> checkAchievementStatusCommand_;
  std::shared_ptr<GameNetwork::GetAwardScoreRecordCommand> getAwardScoreRecordCommand_;
  std::shared_ptr<GameNetwork::GetAwardCountRecordProtocolCommand> getAwardCountRecordProtocolCommand_;
  std::shared_ptr<IPersistentLampScoreLocalCSVHolder> persistentLampScoreLocalCsvHolder_;
  std::shared_ptr<IPersistentLampCountLocalCSVHolder> persistentLampCountLocalCsvHolder_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListQueueCommand> getPlayerPetListQueueCommand_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
  std::shared_ptr<IPersistentLevelClearedRecordLocalCSVHolder> persistentLevelClearedRecordLocalCsvHolder_;
  std::shared_ptr<GetPurchaseInfoQueueCommand> getPurchaseInfoQueueCommand_;
  std::function<void()> onEnd_ = [] {};
  Engine::Subscription stepEnd_;
  Engine::Subscription answer_;
};
ENGINE_DI_FACTORY_DECL(CheckAchievementStatusCommandTrigger)

// Recomputes every tab's rows from what is held and tells, per tab, whether one is ready to be claimed.
class AchievementStatusChecker {
 public:
  using TabAction = std::function<void(AchievementBookmarkType)>;
  using Inject = Engine::DI::Deps<DailyAchievementContentFinder, InterActiveAchievementContentFinder,
                                  PetAchievementContentFinder, BubbleGameAchievementContentFinder,
                                  AchievementProgressParser>;
  AchievementStatusChecker(std::shared_ptr<DailyAchievementContentFinder> daily,
                           std::shared_ptr<InterActiveAchievementContentFinder> interactive,
                           std::shared_ptr<PetAchievementContentFinder> pet,
                           std::shared_ptr<BubbleGameAchievementContentFinder> bubbleGame,
                           std::shared_ptr<AchievementProgressParser> parser);
  virtual ~AchievementStatusChecker() = default;
  // Daily, FeedPet, PetLevel, BubbleGame: the open action for a tab with an unclaimed row that has gathered
  // enough, the close action otherwise.
  virtual void CheckNotify();
  // Gives each finder its tab's step indices (FeedPet, PetLevel, Daily, BubbleGame).
  void SetProgress();
  Engine::Subscription RegisterOnOpenAchievementEvent(TabAction action) {
    return openAchievementEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnCloseAchievementEvent(TabAction action) {
    return closeAchievementEvent_.Register(std::move(action));
  }

 private:
  std::shared_ptr<DailyAchievementContentFinder> dailyAchievementContentFinder_;
  std::shared_ptr<InterActiveAchievementContentFinder> interActiveAchievementContentFinder_;
  std::shared_ptr<PetAchievementContentFinder> petAchievementContentFinder_;
  std::shared_ptr<BubbleGameAchievementContentFinder> bubbleGameAchievementContentFinder_;
  std::shared_ptr<AchievementProgressParser> achievementProgressParser_;
  Engine::SingleListener<AchievementBookmarkType> openAchievementEvent_;
  Engine::SingleListener<AchievementBookmarkType> closeAchievementEvent_;
};
ENGINE_DI_FACTORY_DECL(AchievementStatusChecker)

}  // namespace GameLogic::AchievementSystem
