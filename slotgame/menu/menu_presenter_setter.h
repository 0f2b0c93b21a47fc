/*
 * Declares a class that owns no menu logic beyond connecting the objects it is given. Inject lists
 * the types and tags to resolve, the constructor stores the results, and SetUp does the
 * connecting. Until SetUp has run, the plus buttons have no handler from this class.
 */
#pragma once
// Sets the adventure menu up: each currency counter gets its view, the coin and diamond "+" open the shop
// on their pages, then the slot game's item panel and the item explanation tip.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "ui/currency/currency_tags.h"

namespace GameLogic::IAPSystem {
// Forward declarations suffice because the class holds these types through shared pointers or
// names them as tags; the source file includes the headers it needs to call them.
class FeedRoomItemsPresenter;
class NavigationMenuPresenter;
struct StoreMenuNavigationTag;
}  // namespace GameLogic::IAPSystem
namespace GameLogic::PetRoomSystem {
class TouchScreenSwitcher;
}
namespace GameUI {
class ItemExplanationTipViewPresenter;
class StoreEscapeObserver;
}  // namespace GameUI

namespace GameLogic::LittlePirrinGame {

class GameCurrencyPresenter;
class IGameCurrencyView;

class MenuPresenterSetter {
 public:
  // All four counters have the same presenter type, so the tag is what tells one currency from
  // another.
  template <class Tag>
  using Counter = Engine::DI::Tagged<GameCurrencyPresenter, Tag>;
  // The views use the same tags as the counters, which keeps a presenter and its view on one
  // currency.
  template <class Tag>
  using View = Engine::DI::Tagged<IGameCurrencyView, Tag>;
  using Inject = Engine::DI::Deps<
      Counter<GameUI::CoinTreasureTag>, Counter<GameUI::DiamondTreasureTag>, Counter<GameUI::YarnTreasureTag>,
      Counter<GameUI::SilverVineTreasureTag>, View<GameUI::CoinTreasureTag>, View<GameUI::DiamondTreasureTag>,
      View<GameUI::YarnTreasureTag>, View<GameUI::SilverVineTreasureTag>, IAPSystem::FeedRoomItemsPresenter,
      Engine::DI::Tagged<IAPSystem::NavigationMenuPresenter, IAPSystem::StoreMenuNavigationTag>,
      GameUI::ItemExplanationTipViewPresenter, PetRoomSystem::TouchScreenSwitcher,
      GameUI::StoreEscapeObserver>;
  using PresenterPtr = std::shared_ptr<GameCurrencyPresenter>;
  using ViewPtr = std::shared_ptr<IGameCurrencyView>;
  // The order follows Inject entry by entry. The four presenters share one type, as do the four
  // views, so two swapped arguments would still compile and put a counter on the wrong currency.
  MenuPresenterSetter(
      PresenterPtr coinPresenter, PresenterPtr diamondPresenter, PresenterPtr yarnPresenter,
      PresenterPtr silverVinePresenter, ViewPtr coinView, ViewPtr diamondView, ViewPtr yarnView,
      ViewPtr silverVineView, std::shared_ptr<IAPSystem::FeedRoomItemsPresenter> gameUsedItemsPresenterSetter,
      std::shared_ptr<IAPSystem::NavigationMenuPresenter> storeMenuContentPresenter,
      std::shared_ptr<GameUI::ItemExplanationTipViewPresenter> itemExplanationTipViewPresenter,
      std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
      std::shared_ptr<GameUI::StoreEscapeObserver> storeEscapeObserver);
  // Needs the constructor's objects to be present, since it calls through them without a check.
  void SetUp();

 private:
  // The shop's page menu on that page, the room's touch closed, the back key told.
  void OpenStore_(int page);

  PresenterPtr coinPresenter_;
  PresenterPtr diamondPresenter_;
  PresenterPtr yarnPresenter_;
  PresenterPtr silverVinePresenter_;
  ViewPtr coinView_;
  ViewPtr diamondView_;
  ViewPtr yarnView_;
  ViewPtr silverVineView_;
  std::shared_ptr<IAPSystem::FeedRoomItemsPresenter> gameUsedItemsPresenterSetter_;
  std::shared_ptr<IAPSystem::NavigationMenuPresenter> storeMenuContentPresenter_;
  std::shared_ptr<GameUI::ItemExplanationTipViewPresenter> itemExplanationTipViewPresenter_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  std::shared_ptr<GameUI::StoreEscapeObserver> storeEscapeObserver_;
  // Both are empty until SetUp assigns them. Members are destroyed in reverse order, so these two
  // go first, while the presenters they were registered with are still held above.
  Engine::Subscription coinPlus_;
  Engine::Subscription diamondPlus_;
};
ENGINE_DI_FACTORY_DECL(MenuPresenterSetter)

}  // namespace GameLogic::LittlePirrinGame
