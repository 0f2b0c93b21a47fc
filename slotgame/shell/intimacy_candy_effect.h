/*
 * Declares the presenter that ties together the effect view, the item sprites, a delayed trigger
 * and the feed room's front block. Callers start the effect with ShowEffect and end its picture
 * with CloseEffect; the block lifts on its own delay, whichever comes first.
 */
#pragma once
// The intimacy candy's picture played over the feed room while input is blocked.
#include <memory>

#include "engine/container/deps.h"
#include "network/records/item_records.h"
#include "ui/items/sprite_store_tags.h"

namespace Engine {
class Console;
}
namespace GameFramework::Timer {
class DelayEventTrigger;
}
namespace GameUI {
class SpriteWareHouse;
}
namespace GameLogic::IAPSystem {
class IIntimacyCandyEffectView;
}

namespace GameLogic::LittlePirrinGame {

class FeedRoomFrontBlockPresenter;

class IntimacyCandyEffectPresenter {
 public:
  using Inject =
      Engine::DI::Deps<IAPSystem::IIntimacyCandyEffectView,
                       Engine::DI::Tagged<GameUI::SpriteWareHouse, GameUI::ItemSpriteWareHouseTag>,
                       GameFramework::Timer::DelayEventTrigger, FeedRoomFrontBlockPresenter, Engine::Console>;
  IntimacyCandyEffectPresenter(std::shared_ptr<IAPSystem::IIntimacyCandyEffectView> effectView,
                               std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse,
                               std::shared_ptr<GameFramework::Timer::DelayEventTrigger> delayEventTrigger,
                               std::shared_ptr<FeedRoomFrontBlockPresenter> feedRoomFrontBlockPresenter,
                               std::shared_ptr<Engine::Console> console);

  // Virtual along with the two methods below, so a subclass can replace them and be deleted
  // through this type.
  virtual ~IntimacyCandyEffectPresenter() = default;
  // Blocks input until the effect's length after the latest start.
  virtual void ShowEffect(GameNetwork::ItemEnum itemEnum);
  // Neither lifts the block nor cancels the delay that will.
  virtual void CloseEffect();

 private:
  std::shared_ptr<IAPSystem::IIntimacyCandyEffectView> effectView_;
  std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse_;
  std::shared_ptr<GameFramework::Timer::DelayEventTrigger> delayEventTrigger_;
  std::shared_ptr<FeedRoomFrontBlockPresenter> feedRoomFrontBlockPresenter_;
  std::shared_ptr<Engine::Console> console_;
  // Handed to the delayed trigger as the time until the block closes; the view is not told of it.
  const float effectDuration_ = 1.25f;
};
ENGINE_DI_FACTORY_DECL(IntimacyCandyEffectPresenter)

}  // namespace GameLogic::LittlePirrinGame
