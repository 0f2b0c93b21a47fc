#include "achievements/achievement_status.h"
#include "achievements/consume_treasure_record_handler.h"
#include "achievements/record_table_finder.h"
#include "app/pending_bindings.h"
#include "network/analytics/analytics_bindings.h"
#include "network/queued/game_currency_number_writer.h"
#include "network/queued/queued_steps.h"
#include "rewards/analytics/purchase_treasure_box_senders.h"
#include "slotgame/analytics/little_pirrin_game_senders.h"
#include "tutorial/analytics/tutorial_section_senders.h"

namespace CatGame::PendingBindings {

void BindShellServices(Engine::DI::Kernel& k, const GameFramework::SceneModule&) {
  // Achievements: the spending record and the refresh after a spend.
  k.Bind<GameLogic::AchievementSystem::ConsumeTreasureRecordHandler>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AchievementSystem::CheckAchievementStatusCommandTrigger>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AchievementSystem::AchievementStatusChecker>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AchievementSystem::RecordTableFinder>().ToSelf().InSingletonScope();
  // Analytics families of the slot game, rewards, tutorial and ads modules.
  GameLogic::LittlePirrinGame::BindLittlePirrinGameAnalytics(k);
  GameLogic::RewardSystem::BindPurchaseTreasureBoxAnalytics(k);
  GameLogic::TutorialSystem::BindTutorialSectionAnalytics(k);
  GameNetwork::BindAdsAnalytics(k);
  GameNetwork::BindExitGameAnalytics(k);
  // Request steps: a new one for each class that takes one.
  k.Bind<GameNetwork::GetAccountInfoQueueCommand>().ToSelf();
  k.Bind<GameNetwork::UpdateCurrencyDisplayQueueCommand>().ToSelf();
  k.Bind<GameNetwork::GameCurrencyNumberWriter>().ToSelf();
}

}  // namespace CatGame::PendingBindings
