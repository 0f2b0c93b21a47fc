/*
 * Wires the achievement window into the main scene's kernel: presenters, views made from
 * templates, pooled rows, claiming and record keeping. Most objects are singletons, because the
 * window, its handlers and the recorders work on common state; the few unscoped ones are made per
 * request. Views are bound by their concrete class first, and their interfaces then resolve to
 * that same object. Where one type is bound more than once, a tag on the requesting target picks
 * the binding.
 */
#include "achievements/achievement_module.h"

#include <string>
#include <vector>

#include "achievements/achievement_initializers.h"
#include "achievements/achievement_setter.h"
#include "achievements/bubble_game_achievement_protocol_holder.h"
#include "achievements/claiming/achievement_claims.h"
#include "achievements/consume_treasure_record_handler.h"
#include "achievements/menu/achievement_menu.h"
#include "achievements/records/lamp_recorders.h"
#include "achievements/views/achievement_content_views.h"
#include "achievements/views/achievement_menu_views.h"
#include "engine/core/game_object.h"
#include "framework/audio/audio_players.h"
#include "framework/pools/pool_bind_helpers.h"
#include "framework/pools/pool_object.h"
#include "framework/templates/template_binding.h"
#include "ui/tips/give_sound_player.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::AchievementSystem {

namespace {

constexpr int kRowPoolCapacity = 30;

// The tabs' pictures, one per tab.
Engine::ObjectTemplate TabPictures(const std::string& name) {
  // The name is captured by value because the template keeps this function and may run it after
  // TabPictures has returned.
  return Engine::ObjectTemplate(name, [name](Engine::GameObject& object) {
    std::vector<Engine::Sprite> sprites;
    // The sprite name is the base name plus the tab number, so "SelectAchievementTab" gives
    // "SelectAchievementTab0", then "SelectAchievementTab1", up to kTabs - 1. Sprite i in the list
    // therefore belongs to tab i, and a further tab needs a picture in both sets.
    for (int i = 0; i < AchievementMenuView::kTabs; ++i) sprites.emplace_back(name + std::to_string(i));
    object.AddComponent<GameUI::SpriteWareHouse>()->SetSprites(std::move(sprites));
  });
}

}  // namespace

void AchievementModule::Load() {
  auto& k = *kernel_;
  // The window, its manual page and their controllers.
  k.Bind<AchievementMenuPresenter>().ToSelf().InSingletonScope();
  // The activation hook hands the view its sound player from the same context. It belongs to this
  // concrete binding, so the view has to be resolved through it.
  ToTemplate(k.Bind<AchievementMenuView>(), AchievementMenuViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, AchievementMenuView& view) {
        GameUI::GiveSoundPlayer(context, view);
      });
  // Asks the kernel for the concrete view instead of binding the interface to the class a second
  // time. Both requests thus end in the one singleton built from the template; a separate binding
  // could make a second window that the presenter does not control.
  k.Bind<IAchievementMenuView>().ToMethod(
      [](Engine::DI::Context& context) -> std::shared_ptr<IAchievementMenuView> {
        return context.GetKernel().Get<AchievementMenuView>();
      });
  k.Bind<AchievementHandler>().ToSelf().InSingletonScope();
  k.Bind<AchievementManualPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<AchievementManualView>(), AchievementManualViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, AchievementManualView& view) {
        GameUI::GiveSoundPlayer(context, view);
      });
  // The same forwarding as for the menu view, so the interface and the class name one manual page.
  k.Bind<IAchievementManualView>().ToMethod(
      [](Engine::DI::Context& context) -> std::shared_ptr<IAchievementManualView> {
        return context.GetKernel().Get<AchievementManualView>();
      });
  k.Bind<AchievementSetter>().ToSelf().InSingletonScope();
  // Made anew for each owner.
  k.Bind<AchievementFacade>().ToSelf();
  // SpriteWareHouse is bound twice here and once more in AchievementProgressModule. The tag
  // condition decides which set a constructor gets, so a new user must carry the matching tag.
  ToTemplate(k.Bind<GameUI::SpriteWareHouse>(), TabPictures("SelectAchievementTab"))
      .WhenTargetHas<SelectAchievementWarehouseTag>()
      .InSingletonScope();
  ToTemplate(k.Bind<GameUI::SpriteWareHouse>(), TabPictures("UnSelectAchievementTab"))
      .WhenTargetHas<UnSelectAchievementWarehouseTag>()
      .InSingletonScope();
  // The rows and their pool.
  k.Bind<AchievementContentsUIPoolManager>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<AchievementContentPool>(), AchievementContentPoolTemplate()).InSingletonScope();
  // The pool creates its rows from the content view template and takes AchievementContentPool,
  // bound just above, as their repository. SetUp runs on every activation of a pooled object, so
  // it has to cope with a row that was used before. The inject target limits this pool to users
  // that ask for it through AchievementContentNeeded, since SceneObjectPool is a general type.
  ToSceneObjectPool<AchievementContentPresenter>(k.Bind<GameFramework::SceneObjectPool>(),
                                                 AchievementContentViewTemplate())
      .GetPoolRepositoryFromObject<AchievementContentPool>()
      .SetPoolCapacity(kRowPoolCapacity)
      .OnPoolObjectActivation(
          [](const GameFramework::PoolObject& object) { object.As<AchievementContentPresenter>()->SetUp(); })
      .SetInjectTarget<AchievementContentNeeded>();
  // The model has no scope, so two rows that each request one do not write into the same data.
  k.Bind<AchievementContentModel>().ToSelf();
  k.Bind<AchievementSorter>().ToSelf();
  k.Bind<AchievementContentsUIBuilder>().ToSelf().InSingletonScope();
  // Claiming.
  k.Bind<AchievementDrawAwardProcessor>().ToSelf().InSingletonScope();
  k.Bind<AchievementContentsHandler>().ToSelf().InSingletonScope();
  k.Bind<AchievementGainAwardHandler>().ToSelf().InSingletonScope();
  k.Bind<AchievementAwardCardPresenter>().ToSelf().InSingletonScope();
  k.Bind<FacilityAchievementAwardDataCreator>().ToSelf().InSingletonScope();
  k.Bind<ApparelAchievementAwardDataCreator>().ToSelf().InSingletonScope();
  // The loading's steps and record facade.
  k.Bind<BubbleGameAchievementProtocolHolder>().ToSelf().InSingletonScope();
  k.Bind<DailyAchievementRecordFacade>().ToSelf().InSingletonScope();
  // The current game's award accumulators.
  k.Bind<FeedAwardScoreRecorder>().ToSelf().InSingletonScope();
  // Shared as a singleton, so that what one user adds to the count is seen by the others.
  k.Bind<FeedAwardCountRecorder>().ToSelf().InSingletonScope();
  // The spending record.
  k.Bind<ConsumeTreasureRecordHandler>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::AchievementSystem
