/*
 * Chooses the pile picture for an amount in two steps: the table turns the amount into an index,
 * and the getter fetches the picture with that index from its warehouse.
 */
#include "ui/currency/stack_sprite.h"

#include "engine/container/factory.h"
#include "ui/widgets/ui_button_view.h"

namespace GameUI {

// With thresholds 100, 500 and 1000, amount 500 gives 1, 501 gives 2 and 1001 gives 3. The search
// stops at the first match, so thresholds must ascend: after 500, an entry of 100 could never be
// chosen.
int StackSpriteSettingTable::GetThresholdIndex(int amount) const {
  for (std::size_t i = 0; i < spriteThreshold_.size(); ++i)
    if (spriteThreshold_[i] >= amount) return static_cast<int>(i);
  // An empty table also ends here and gives 0, the single picture it needs.
  return Count();
}

StackCoinSpriteGetter::StackCoinSpriteGetter(std::shared_ptr<SpriteWareHouse> stackCoinSpriteWareHouse,
                                             std::shared_ptr<StackCoinSpriteSettingTable> table)
    : stackCoinSpriteWareHouse_(
          Engine::ComponentHandle<SpriteWareHouse>::From(std::move(stackCoinSpriteWareHouse))),
      table_(std::move(table)) {}

const Engine::Sprite& StackCoinSpriteGetter::GetStackCoinSprite(int coinAmount) const {
  return stackCoinSpriteWareHouse_->GetSprite(table_->GetThresholdIndex(coinAmount));
}

StackDiamondSpriteGetter::StackDiamondSpriteGetter(
    std::shared_ptr<SpriteWareHouse> stackDiamondSpriteWareHouse,
    std::shared_ptr<StackDiamondSpriteSettingTable> table)
    : stackDiamondSpriteWareHouse_(
          Engine::ComponentHandle<SpriteWareHouse>::From(std::move(stackDiamondSpriteWareHouse))),
      table_(std::move(table)) {}

const Engine::Sprite& StackDiamondSpriteGetter::GetStackDiamondSprite(int amount) const {
  return stackDiamondSpriteWareHouse_->GetSprite(table_->GetThresholdIndex(amount));
}

ENGINE_DI_FACTORY(StackCoinSpriteSettingTable)
ENGINE_DI_FACTORY(StackDiamondSpriteSettingTable)
ENGINE_DI_FACTORY(StackCoinSpriteGetter)
ENGINE_DI_FACTORY(StackDiamondSpriteGetter)

}  // namespace GameUI
