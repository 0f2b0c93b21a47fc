#pragma once
// Counts the round-based items down at the end of each round and closes them all when the game is left.
// Not a single instance: the player state and the game's reset facade each have their own, over the one set
// of item controls.
#include <memory>
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::IAPSystem {
class ItemWithRoundPresenter;
}

namespace GameLogic::LittlePirrinGame {

class BigIntimacyCandyPresenter;
class HotCheesePresenter;
class ShinningFireworkPresenter;

class ItemPresentersHandler {
 public:
  using Inject = Engine::DI::Deps<BigIntimacyCandyPresenter, HotCheesePresenter, ShinningFireworkPresenter>;
  ItemPresentersHandler(std::shared_ptr<BigIntimacyCandyPresenter> candy,
                        std::shared_ptr<HotCheesePresenter> cheese,
                        std::shared_ptr<ShinningFireworkPresenter> firework);
  virtual ~ItemPresentersHandler() = default;
  // The intimacy fruit, the cheese and the firework, in this order: one round off each item in effect.
  virtual void ReduceItemByOneRound();
  // Every item still in effect is closed.
  virtual void Close();

 private:
  std::vector<std::shared_ptr<IAPSystem::ItemWithRoundPresenter>> itemWithRoundPresenters_;
};
ENGINE_DI_FACTORY_DECL(ItemPresentersHandler)

}  // namespace GameLogic::LittlePirrinGame
