#pragma once
// The coin-pile and diamond-pile pictures that reward screens show for an amount.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/component_handle.h"
#include "engine/ui/sprite.h"
#include "shop/store_sprite_tags.h"

namespace GameUI {

class SpriteWareHouse;

// Pile-size thresholds in file order.
class StackSpriteSettingTable {
 public:
  void Add(int thresholdAmount) { spriteThreshold_.push_back(thresholdAmount); }
  // The first threshold at or above the amount; the number of thresholds when none is.
  int GetThresholdIndex(int amount) const;
  int Count() const { return static_cast<int>(spriteThreshold_.size()); }

 private:
  std::vector<int> spriteThreshold_;
};

class StackCoinSpriteSettingTable : public StackSpriteSettingTable {};
ENGINE_DI_FACTORY_DECL(StackCoinSpriteSettingTable)
class StackDiamondSpriteSettingTable : public StackSpriteSettingTable {};
ENGINE_DI_FACTORY_DECL(StackDiamondSpriteSettingTable)

// A table of n thresholds needs n + 1 pictures: the last one is for amounts above every threshold.
class StackCoinSpriteGetter {
 public:
  using Inject =
      Engine::DI::Deps<Engine::DI::Tagged<SpriteWareHouse, GameLogic::IAPSystem::StackCoinSpriteWareHouse>,
                       StackCoinSpriteSettingTable>;
  StackCoinSpriteGetter(std::shared_ptr<SpriteWareHouse> stackCoinSpriteWareHouse,
                        std::shared_ptr<StackCoinSpriteSettingTable> table);
  const Engine::Sprite& GetStackCoinSprite(int coinAmount) const;

 private:
  Engine::ComponentHandle<SpriteWareHouse> stackCoinSpriteWareHouse_;
  std::shared_ptr<StackCoinSpriteSettingTable> table_;
};
ENGINE_DI_FACTORY_DECL(StackCoinSpriteGetter)

class StackDiamondSpriteGetter {
 public:
  using Inject =
      Engine::DI::Deps<Engine::DI::Tagged<SpriteWareHouse, GameLogic::IAPSystem::StackDiamondSpriteWareHouse>,
                       StackDiamondSpriteSettingTable>;
  StackDiamondSpriteGetter(std::shared_ptr<SpriteWareHouse> stackDiamondSpriteWareHouse,
                           std::shared_ptr<StackDiamondSpriteSettingTable> table);
  const Engine::Sprite& GetStackDiamondSprite(int amount) const;

 private:
  Engine::ComponentHandle<SpriteWareHouse> stackDiamondSpriteWareHouse_;
  std::shared_ptr<StackDiamondSpriteSettingTable> table_;
};
ENGINE_DI_FACTORY_DECL(StackDiamondSpriteGetter)

}  // namespace GameUI
