#include "ui/currency/player_currency_module.h"

#include "slotgame/currency/game_currency_displayer.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "slotgame/currency/game_currency_view.h"
#include "ui/currency/currency_tags.h"

namespace GameUI {

using GameLogic::LittlePirrinGame::GameCurrencyDisplayer;
using GameLogic::LittlePirrinGame::GameCurrencyPresenter;
using GameLogic::LittlePirrinGame::IGameCurrencyView;

PlayerCurrencyModule::Settings PlayerCurrencyModule::DefaultSettings() {
  using GameLogic::LittlePirrinGame::GameCurrencyViewTemplate;
  Settings settings;
  settings.creditView_ = GameCurrencyViewTemplate("creditView_");
  settings.diamondView_ = GameCurrencyViewTemplate("diamondView_");
  settings.yarnView_ = GameCurrencyViewTemplate("yarnView_");
  settings.silverVineView_ = GameCurrencyViewTemplate("silverVineView_");
  return settings;
}

void PlayerCurrencyModule::Load() {
  auto counter = [this](const Engine::ObjectTemplate& view, auto tag) {
    using Tag = decltype(tag);
    kernel_->Bind<GameCurrencyPresenter>().ToSelf().WhenTargetHas<Tag>().InSingletonScope();
    ToTemplate(kernel_->Bind<IGameCurrencyView>(), view).template WhenTargetHas<Tag>().InSingletonScope();
  };
  counter(settings_.creditView_, CoinTreasureTag{});
  counter(settings_.diamondView_, DiamondTreasureTag{});
  counter(settings_.yarnView_, YarnTreasureTag{});
  counter(settings_.silverVineView_, SilverVineTreasureTag{});

  kernel_->Bind<GameCurrencyDisplayer>().ToSelf().InSingletonScope();

  auto position = [this](const CurrencyViewPosition& record, auto tag) {
    using Tag = decltype(tag);
    kernel_->Bind<CurrencyViewPosition>()
        .ToConstant(std::make_shared<CurrencyViewPosition>(record))
        .template WhenTargetHas<Tag>();
  };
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
