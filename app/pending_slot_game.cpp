#include "achievements/slot_game_record_stand_ins.h"
#include "app/pending_bindings.h"
#include "engine/container/kernel.h"
#include "framework/templates/template_binding.h"
#include "shop/additional_drawer_setter.h"
#include "shop/definitions/purchase_limit_setting_table.h"
#include "shop/feed_room_items_presenter.h"
#include "shop/item_effect_presenters.h"
#include "shop/item_with_round_presenter.h"
#include "shop/items_status_handler.h"
#include "shop/store_item_query_presenter.h"
#include "slotgame/animation/love_award_presenter.h"
#include "slotgame/award/magnification_view.h"
#include "slotgame/items/item_stand_ins.h"
#include "slotgame/shell/intimacy_candy_effect.h"
#include "slotgame/views/feed_room_stand_ins.h"
#include "slotgame/views/slot_game_stand_ins.h"

namespace CatGame::PendingBindings {

void BindSlotGame(Engine::DI::Kernel& k, const GameFramework::SceneModule& module) {
  namespace Feed = GameLogic::LittlePirrinGame;
  namespace Shop = GameLogic::IAPSystem;
  // Slot game: the feed room's root, camera, views and services.
  // What the award drawing reads of the shop's item.
  k.Bind<Shop::AdditionalDrawerSetter>().ToSelf().InSingletonScope();
  k.Bind<Shop::ItemsStatusHandler>().ToSelf().InSingletonScope();
  BindView<Feed::IGameMagnificationView>(k, module, Feed::GameMagnificationViewTemplate());
  BindView<Feed::IIntimacyCandyEffectView>(k, module, Feed::IntimacyCandyEffectViewTemplate());
  BindView<Feed::ILuckyCoinEffectView>(k, module, Feed::LuckyCoinEffectViewTemplate());
  BindView<Feed::IHotCheeseEffectView>(k, module, Feed::HotCheeseEffectViewTemplate());
  BindView<Feed::IShinningFireworkEffectView>(k, module, Feed::ShinningFireworkEffectViewTemplate());
  k.Bind<Feed::LoveAwardPresenter>().ToSelf();
  // What the slot game's procedure, machine and leave flow call of the gambling controls, the credit, the
  // items, the lamp setters, the feeding and the cat, the end dialogs, the records and the rewards.
  // Each item control has its own use flow, for its own item.
  k.Bind<GameLogic::IAPSystem::ItemEffectExecutionHandler>().ToSelf();
  k.Bind<Feed::IntimacyCandyEffectPresenter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::IAPSystem::HotCheeseEffectPresenter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::IAPSystem::ShinningFireworkEffectPresenter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::IAPSystem::LuckCoinEffectPresenter>().ToSelf().InSingletonScope();
  k.Bind<Feed::ItemPresentersHandler>().ToSelf().InSingletonScope();
  // The slot game's item panel, as the adventure menu sets it up.
  k.Bind<Shop::FeedRoomItemsPresenter>().ToSelf().InSingletonScope();
  k.Bind<Feed::TrainAwardAccumulatedData>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AchievementSystem::ChapterQuestSetter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AchievementSystem::LampScoreRecorder>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AchievementSystem::LampCountRecorder>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AchievementSystem::FeedAwardScoreRecorder>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AchievementSystem::FeedAwardCountRecorder>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::AchievementSystem::RecordFeedAwardCountHandler>().ToSelf().InSingletonScope();
  BindSlotGameStatement(k, module);
  // What the store calls, until its features land: the shop's purchase and its daily limits.
  k.Bind<Shop::StoreItemQueryPresenter>().ToSelf().InSingletonScope();
  k.Bind<Shop::PurchaseLimitSettingTable>().ToSelf().InSingletonScope();
}

}  // namespace CatGame::PendingBindings
