/*
 * Works in two stages: SetUp connects the injected objects, and later clicks on a plus button run
 * OpenStore_. The counters are set up before their buttons are registered, and the item panel and
 * the tip come last. The page number travels from the button's handler through OpenStore_ to the
 * shop's navigation menu.
 */
#include "slotgame/menu/menu_presenter_setter.h"

#include "engine/container/factory.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "shop/feed_room_items_presenter.h"
#include "shop/gasha_pon_room_services.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "slotgame/currency/game_currency_view.h"
#include "ui/backkey/escape_observers.h"
#include "ui/tips/item_tip_presenters.h"

namespace GameLogic::LittlePirrinGame {

namespace {
// The shop's pages the "+" buttons open.
constexpr int kCoinStorePage = 2;
// Both numbers reach the navigation menu's OnPress unchanged, so they have to follow that menu's
// page numbering.
constexpr int kDiamondStorePage = 3;
}  // namespace

MenuPresenterSetter::MenuPresenterSetter(
    PresenterPtr coinPresenter, PresenterPtr diamondPresenter, PresenterPtr yarnPresenter,
    PresenterPtr silverVinePresenter, ViewPtr coinView, ViewPtr diamondView, ViewPtr yarnView,
    ViewPtr silverVineView, std::shared_ptr<IAPSystem::FeedRoomItemsPresenter> gameUsedItemsPresenterSetter,
    std::shared_ptr<IAPSystem::NavigationMenuPresenter> storeMenuContentPresenter,
    std::shared_ptr<GameUI::ItemExplanationTipViewPresenter> itemExplanationTipViewPresenter,
    std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
    std::shared_ptr<GameUI::StoreEscapeObserver> storeEscapeObserver)
    : coinPresenter_(std::move(coinPresenter)),
      diamondPresenter_(std::move(diamondPresenter)),
      yarnPresenter_(std::move(yarnPresenter)),
      silverVinePresenter_(std::move(silverVinePresenter)),
      coinView_(std::move(coinView)),
      diamondView_(std::move(diamondView)),
      yarnView_(std::move(yarnView)),
      silverVineView_(std::move(silverVineView)),
      gameUsedItemsPresenterSetter_(std::move(gameUsedItemsPresenterSetter)),
      storeMenuContentPresenter_(std::move(storeMenuContentPresenter)),
      itemExplanationTipViewPresenter_(std::move(itemExplanationTipViewPresenter)),
      touchScreenSwitcher_(std::move(touchScreenSwitcher)),
      storeEscapeObserver_(std::move(storeEscapeObserver)) {}

void MenuPresenterSetter::SetUp() {
  // Raw presenter pointers are enough for this local table because the members keep the presenters
  // alive; each row must pair a presenter with the view of the same currency.
  const std::pair<GameCurrencyPresenter*, ViewPtr> counters[] = {
      {coinPresenter_.get(), coinView_},
      {diamondPresenter_.get(), diamondView_},
      {yarnPresenter_.get(), yarnView_},
      {silverVinePresenter_.get(), silverVineView_}};
  for (const auto& [presenter, view] : counters) {
    // The view goes in before the presenter's SetUp, so that setup already has a view to work
    // with.
    presenter->SetView(view);
    presenter->SetUp();
  }
  // The handlers capture this, and their subscriptions are stored in members so that they outlive
  // this call. Yarn and silver vine get no plus handler here.
  coinPlus_ = coinPresenter_->RegisterOnClickPlusBtn([this] { OpenStore_(kCoinStorePage); });
  diamondPlus_ = diamondPresenter_->RegisterOnClickPlusBtn([this] { OpenStore_(kDiamondStorePage); });
  gameUsedItemsPresenterSetter_->SetUp();
  itemExplanationTipViewPresenter_->SetUp();
}

void MenuPresenterSetter::OpenStore_(int page) {
  // A coin click arrives with page 2 and a diamond click with page 3. The menu is shown first and
  // the page is pressed on the open menu.
  storeMenuContentPresenter_->Show();
  storeMenuContentPresenter_->OnPress(page);
  touchScreenSwitcher_->CloseTouchWithCheck();
  storeEscapeObserver_->OpenStoreEvent();
}

ENGINE_DI_FACTORY(MenuPresenterSetter)

}  // namespace GameLogic::LittlePirrinGame
