/*
 * Treats the three round-based items as one list of their common base type, so that counting down
 * and closing need no code per item. Null entries are skipped in both passes.
 */
#include "slotgame/items/item_presenters_handler.h"

#include "engine/container/factory.h"
#include "slotgame/items/item_effect_presenters.h"

namespace GameLogic::LittlePirrinGame {

ItemPresentersHandler::ItemPresentersHandler(std::shared_ptr<BigIntimacyCandyPresenter> candy,
                                             std::shared_ptr<HotCheesePresenter> cheese,
                                             std::shared_ptr<ShinningFireworkPresenter> firework)
    : itemWithRoundPresenters_{std::move(candy), std::move(cheese), std::move(firework)} {}

void ItemPresentersHandler::ReduceItemByOneRound() {
  for (const auto& item : itemWithRoundPresenters_)
    if (item) item->ReduceOneRound();
}

// Closes in the same order as the countdown, through the base's forced close and not by calling
// CloseEffect on each item.
void ItemPresentersHandler::Close() {
  for (const auto& item : itemWithRoundPresenters_)
    if (item) item->ForceCloseEffectAndInitRounds();
}

ENGINE_DI_FACTORY(ItemPresentersHandler)

}  // namespace GameLogic::LittlePirrinGame
