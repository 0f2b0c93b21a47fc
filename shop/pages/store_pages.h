#pragma once
// The shop window's four pages: the page contract, their markers, and the container that switches them and
// lays the currency counters out for the shop or the pet room.
#include <array>
#include <memory>

#include "engine/container/deps.h"

namespace GameLogic::LittlePirrinGame {
class GameCurrencyDisplayer;
}

namespace GameLogic::IAPSystem {

// One page of the shop window.
class INavigationContent {
 public:
  virtual ~INavigationContent() = default;
  // Shows the page's rows.
  virtual void Open() = 0;
  // Hides what the page shows.
  virtual void Close() = 0;
  virtual void OnUpdate(float deltaTime) = 0;
};

// Select the page bound for a page slot.
struct GiftPackStorePage {};
struct DrawStorePage {};
struct CoinStorePage {};
struct DiamondStorePage {};

class StoreCompositePageContent {
 public:
  static constexpr int kPageCount = 4;
  template <class Page>
  using PageOf = Engine::DI::Tagged<INavigationContent, Page>;
  using Inject = Engine::DI::Deps<PageOf<GiftPackStorePage>, PageOf<DrawStorePage>, PageOf<CoinStorePage>,
                                  PageOf<DiamondStorePage>, LittlePirrinGame::GameCurrencyDisplayer>;
  StoreCompositePageContent(std::shared_ptr<INavigationContent> giftPackPage,
                            std::shared_ptr<INavigationContent> apparelPage,
                            std::shared_ptr<INavigationContent> coinPage,
                            std::shared_ptr<INavigationContent> diamondPage,
                            std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer);
  virtual ~StoreCompositePageContent() = default;
  // Closes every page, opens that one and lays the counters out for the shop; an index past the pages
  // raises an argument-out-of-range error.
  virtual void SwitchTo(int index);
  // Closes the pages in order and lays the counters out for the pet room.
  virtual void CloseAll();
  // Every page, open or not.
  virtual void OnUpdate(float deltaTime);

 private:
  std::array<std::shared_ptr<INavigationContent>, kPageCount> contents_;
  std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer_;
};
ENGINE_DI_FACTORY_DECL(StoreCompositePageContent)

}  // namespace GameLogic::IAPSystem
