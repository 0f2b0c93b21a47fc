/*
 * Keeps at most one shop page open and the currency counters in step with it. SwitchTo builds on
 * CloseAll, so each switch starts with every page closed. Frame updates go to all four pages.
 */
#include "shop/pages/store_pages.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "slotgame/currency/game_currency_displayer.h"

namespace GameLogic::IAPSystem {

// The array order fixes the tab index: 0 gift pack, 1 apparel, 2 coins, 3 diamonds.
StoreCompositePageContent::StoreCompositePageContent(
    std::shared_ptr<INavigationContent> giftPackPage, std::shared_ptr<INavigationContent> apparelPage,
    std::shared_ptr<INavigationContent> coinPage, std::shared_ptr<INavigationContent> diamondPage,
    std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer)
    : contents_{std::move(giftPackPage), std::move(apparelPage), std::move(coinPage), std::move(diamondPage)},
      gameCurrencyDisplayer_(std::move(gameCurrencyDisplayer)) {}

void StoreCompositePageContent::SwitchTo(int index) {
  // Checked before anything closes, so index 4 throws and leaves the open page as it was.
  if (index < 0 || index >= kPageCount) {
    throw GameFramework::ArgumentOutOfRangeException(fmt::format("index: {}length: {}", index, kPageCount));
  }
  CloseAll();
  contents_[static_cast<std::size_t>(index)]->Open();
  // Has to come last, because CloseAll has just set the pet room layout.
  gameCurrencyDisplayer_->EnterStorePage();
}

void StoreCompositePageContent::CloseAll() {
  for (const auto& page : contents_) page->Close();
  gameCurrencyDisplayer_->EnterPetRoom();
}

void StoreCompositePageContent::OnUpdate(float deltaTime) {
  for (const auto& page : contents_) page->OnUpdate(deltaTime);
}

ENGINE_DI_FACTORY(StoreCompositePageContent)

}  // namespace GameLogic::IAPSystem
