/*
 * Binds the objects that bring quest progress from the server to the achievement tabs. The
 * holders, the parser, the finders and the status checker are singletons, because one step writes
 * what another reads later. The commands and hint handlers that carry state for one owner are
 * unscoped.
 */
#include "achievements/achievement_progress_module.h"

#include "achievements/achievement_queue_commands.h"
#include "achievements/achievement_status.h"
#include "achievements/definitions/game_treasure_sprite_getter.h"
#include "achievements/progress/achievement_hints.h"
#include "achievements/progress/achievement_progress.h"
#include "achievements/progress/achievement_protocol_holders.h"
#include "engine/core/object_template.h"
#include "framework/templates/template_binding.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::AchievementSystem {

namespace {

// The coin and diamond pictures of the award codes "C" and "D".
Engine::ObjectTemplate StoreItemSpriteWareHouseTemplate() {
  // The order of the list matters: the coin is sprite 0 and the diamond is sprite 1 for whoever
  // picks by index.
  return Engine::ObjectTemplate("StoreItemSpriteWareHouse", [](Engine::GameObject& object) {
    object.AddComponent<GameUI::SpriteWareHouse>()->SetSprites(
        {Engine::Sprite("StoreItemCoin"), Engine::Sprite("StoreItemDiamond")});
  });
}

}  // namespace

void AchievementProgressModule::Load() {
  auto& k = *kernel_;
  // Written by GetPlayerQuestCommand and read by CheckAchievementStatusCommand. With separate
  // instances the check would not see the steps that arrived.
  k.Bind<GetPlayerQuestProgressHolder>().ToSelf().InSingletonScope();
  k.Bind<GetPurchaseInfoProtocolHolder>().ToSelf().InSingletonScope();
  // Must be the same object for the commands that fill it and for the classes that read progress
  // from it.
  k.Bind<AchievementProgressParser>().ToSelf().InSingletonScope();
  k.Bind<AchievementRecordGetter>().ToSelf().InSingletonScope();
  k.Bind<DailyAchievementContentFinder>().ToSelf().InSingletonScope();
  k.Bind<InterActiveAchievementContentFinder>().ToSelf().InSingletonScope();
  k.Bind<PetAchievementContentFinder>().ToSelf().InSingletonScope();
  k.Bind<BubbleGameAchievementContentFinder>().ToSelf().InSingletonScope();
  k.Bind<AchievementStatusChecker>().ToSelf().InSingletonScope();
  k.Bind<AchievementProgressHandler>().ToSelf().InSingletonScope();
  k.Bind<GetQuestIntimacyQueueCommand>().ToSelf().InSingletonScope();
  // One shared instance: each chain run replaces its end action.
  k.Bind<GetPurchaseInfoQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<CheckAchievementStatusCommand>().ToSelf().InSingletonScope();
  // Made anew for each owner: each keeps only its owner's state.
  k.Bind<CheckAchievementStatusCommandTrigger>().ToSelf();
  k.Bind<GetPlayerQuestCommand>().ToSelf();
  k.Bind<AchievementNewHintHandler>().ToSelf();
  // The rows' award pictures.
  k.Bind<GameTreasureSpriteGetter>().ToSelf().InSingletonScope();
  // The tag keeps this picture set apart from the tab picture sets, which AchievementModule binds
  // under the same type.
  ToTemplate(k.Bind<GameUI::SpriteWareHouse>(), StoreItemSpriteWareHouseTemplate())
      .WhenTargetHas<StoreItemSpriteWareHouseTag>()
      .InSingletonScope();
}

}  // namespace GameLogic::AchievementSystem
