/*
 * Builds the default settings of the currency bar and turns them into container bindings. Settings
 * flow one way: DefaultSettings fills them, SetSettings may replace them, and Load reads them, so
 * a replacement has to arrive before Load. Many bindings share a type and differ just in their
 * tag, which is what a consumer uses to pick a counter or a screen's layout.
 */
#include "ui/currency/player_currency_module.h"

#include "slotgame/currency/game_currency_displayer.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "slotgame/currency/game_currency_view.h"
#include "ui/currency/currency_tags.h"

namespace GameUI {

using GameLogic::LittlePirrinGame::GameCurrencyDisplayer;
using GameLogic::LittlePirrinGame::GameCurrencyPresenter;
using GameLogic::LittlePirrinGame::IGameCurrencyView;

// Yields a complete set, which the constructor stores, so the module can be loaded without a call
// to SetSettings.
PlayerCurrencyModule::Settings PlayerCurrencyModule::DefaultSettings() {
  using GameLogic::LittlePirrinGame::GameCurrencyViewTemplate;
  Settings settings;
  settings.creditView_ = GameCurrencyViewTemplate("creditView_");
  settings.diamondView_ = GameCurrencyViewTemplate("diamondView_");
  settings.yarnView_ = GameCurrencyViewTemplate("yarnView_");
  settings.silverVineView_ = GameCurrencyViewTemplate("silverVineView_");
  // The bar along the top edge: coin, diamond, yarn, silver vine from the left. Only the coin and diamond
  // "+" open anything (the shop), so only those screens that offer the shop enable them.
  const Engine::Vector2 slots[] = {{-420, -60}, {-180, -60}, {60, -60}, {300, -60}};
  // Each counter keeps its own slot, 240 units from the next, whichever others are shown. The feed
  // room's layout(true, false, true, false, false) puts the coin at -420 and the yarn at 60 and
  // leaves -180 empty instead of closing the gap.
  auto layout = [&slots](bool coin, bool diamond, bool yarn, bool silverVine, bool plus) {
    CurrencyViewPosition position;
    // The && keeps a hidden counter from being marked clickable when the screen as a whole enables
    // the "+".
    position.CoinState = {coin, coin && plus, slots[0]};
    position.DiamondState = {diamond, diamond && plus, slots[1]};
    position.YarnState = {yarn, false, slots[2]};
    position.SilverVineState = {silverVine, false, slots[3]};
    return position;
  };
  // The arguments are coin, diamond, yarn, silver vine and plus. As all are bool, a wrong order
  // compiles and shows the wrong counters.
  settings.rightSideCurrencyViewPosition_ = layout(true, true, true, true, true);
  settings.enterGaShaPonRoomCurrencyPosition_ = layout(true, true, false, false, true);
  settings.enterFeedRoomCurrencyPosition_ = layout(true, false, true, false, false);
  settings.enterFacilityModeCurrencyPosition_ = layout(true, true, false, false, false);
  settings.enterStorePageCurrencyPosition_ = layout(true, true, false, false, false);
  settings.enterGameSystemStoreCurrencyPosition_ = layout(true, false, false, false, false);
  settings.enterAchievementCurrencyPosition_ = layout(true, true, true, true, false);
  settings.enterSeasonPassCurrencyPosition_ = layout(true, true, false, false, false);
  return settings;
}

void PlayerCurrencyModule::Load() {
  // The tag argument is an empty object passed for its type alone, which lets one lambda write the
  // bindings of all four counters.
  auto counter = [this](const Engine::ObjectTemplate& view, auto tag) {
    using Tag = decltype(tag);
    // The presenter and the view of a counter are bound under the same tag, so the two can be
    // requested as a pair.
    kernel_->Bind<GameCurrencyPresenter>().ToSelf().WhenTargetHas<Tag>().InSingletonScope();
    ToTemplate(kernel_->Bind<IGameCurrencyView>(), view).template WhenTargetHas<Tag>().InSingletonScope();
  };
  counter(settings_.creditView_, CoinTreasureTag{});
  counter(settings_.diamondView_, DiamondTreasureTag{});
  counter(settings_.yarnView_, YarnTreasureTag{});
  counter(settings_.silverVineView_, SilverVineTreasureTag{});

  // Bound without a tag, as there is one displayer for the whole bar and not one per counter.
  kernel_->Bind<GameCurrencyDisplayer>().ToSelf().InSingletonScope();

  auto position = [this](const CurrencyViewPosition& record, auto tag) {
    using Tag = decltype(tag);
    // The record is copied into a constant of its own, so changing settings_ afterwards does not
    // alter a layout that is already bound.
    kernel_->Bind<CurrencyViewPosition>()
        .ToConstant(std::make_shared<CurrencyViewPosition>(record))
        .template WhenTargetHas<Tag>();
  };
  // A new screen needs a Settings field, a layout in DefaultSettings, a tag and a line here. The
  // records share one type, so the compiler does not notice a record paired with the wrong tag. A
  // field without a layout keeps its defaults, which hide all four counters.
  position(settings_.rightSideCurrencyViewPosition_, RightSideCurrencyPositionTag{});
  position(settings_.enterGaShaPonRoomCurrencyPosition_, EnterGaShaPonRoomCurrencyPositionTag{});
  position(settings_.enterFeedRoomCurrencyPosition_, EnterFeedRoomCurrencyPositionTag{});
  position(settings_.enterFacilityModeCurrencyPosition_, EnterFacilityModeCurrencyPositionTag{});
  position(settings_.enterStorePageCurrencyPosition_, EnterStorePageCurrencyPositionTag{});
  position(settings_.enterGameSystemStoreCurrencyPosition_, EnterGameSystemStoreCurrencyPositionTag{});
  position(settings_.enterAchievementCurrencyPosition_, EnterAchievementCurrencyPositionTag{});
  position(settings_.enterSeasonPassCurrencyPosition_, EnterSeasonPassCurrencyPositionTag{});
}

}  // namespace GameUI
