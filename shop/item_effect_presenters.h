/*
 * Declares three presenters that each drive one item's views together with the feed room's front
 * block and the handler of the item buttons. The container builds them from their Inject lists
 * through the factory macros. A caller starts a show with the item's enum value, which also picks
 * its picture; the cheese and the firework then need a Close when the effect ends, while the coin
 * finishes by itself. Show, ShowEffect and Close are virtual, so a subclass can replace them.
 */
#pragma once
// The effects of the cheese, the firework and the lucky coin as the slot game's item controls start and end
// them. Each opening animation blocks the feed room's touches and switches the item buttons off until it
// ends.
#include <memory>

#include "engine/container/deps.h"
#include "network/records/item_records.h"
#include "ui/items/sprite_store_tags.h"

namespace GameFramework::Timer {
// Forward declarations are enough here because the members are shared pointers, which can hold an
// incomplete type; the .cpp file includes the full headers.
class DelayEventTrigger;
}
namespace GameUI {
class SpriteWareHouse;
}
namespace GameLogic::LittlePirrinGame {
class FeedRoomFrontBlockPresenter;
class LittlePirrinGameCreditPresenter;
class MagnificationModifiedHandler;
}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::IAPSystem {

class IHotCheeseEffectView;
class IItemEffectBgView;
class ILuckyCoinEffectView;
class IShinningFireworkEffectView;
class ItemsStatusHandler;

using ItemSprites = Engine::DI::Tagged<GameUI::SpriteWareHouse, GameUI::ItemSpriteWareHouseTag>;

// The cheese's show; the raised magnifications are applied 1 s after the use.
class HotCheeseEffectPresenter {
 public:
  using Inject = Engine::DI::Deps<
      IHotCheeseEffectView, ItemsStatusHandler, ItemSprites, LittlePirrinGame::MagnificationModifiedHandler,
      GameFramework::Timer::DelayEventTrigger, LittlePirrinGame::FeedRoomFrontBlockPresenter>;
  // The parameters follow the order of the Inject list, so a change to one needs the same change
  // in the other.
  HotCheeseEffectPresenter(std::shared_ptr<IHotCheeseEffectView> effectView,
                           std::shared_ptr<ItemsStatusHandler> itemsStatusHandler,
                           std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse,
                           std::shared_ptr<LittlePirrinGame::MagnificationModifiedHandler> magnifications,
                           std::shared_ptr<GameFramework::Timer::DelayEventTrigger> startDelay,
                           std::shared_ptr<LittlePirrinGame::FeedRoomFrontBlockPresenter> frontBlock);
  virtual ~HotCheeseEffectPresenter() = default;
  // Does not raise the magnifications itself; it starts the delay that calls
  // ApplyEffectOnMagnification.
  virtual void Show(GameNetwork::ItemEnum item);
  // Also puts the magnifications back; an application still waiting is dropped.
  virtual void Close();
  // Reached through the delay trigger. A direct call raises at once and does not cancel a raise
  // that is still waiting.
  void ApplyEffectOnMagnification();
  // Reached through the view's callback when the icon animation ends.
  void EndOfAnimation();

 private:
  std::shared_ptr<IHotCheeseEffectView> effectView_;
  std::shared_ptr<ItemsStatusHandler> itmItemsStatusHandler_;
  std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse_;
  std::shared_ptr<LittlePirrinGame::MagnificationModifiedHandler> magnificationModifiedHandler_;
  // Close disposes the trigger and a later Show uses it again, so it has to stay usable after
  // Dispose.
  std::shared_ptr<GameFramework::Timer::DelayEventTrigger> hotCheeseStartDelayTrigger_;
  std::shared_ptr<LittlePirrinGame::FeedRoomFrontBlockPresenter> feedRoomFrontBlockPresenter_;
  // Seconds from Show to the raise.
  float startDelayDurationOfNumberAnimation_ = 1.0f;
};
ENGINE_DI_FACTORY_DECL(HotCheeseEffectPresenter)

// The firework's show and its background of fireworks, which plays until the effect is closed.
class ShinningFireworkEffectPresenter {
 public:
  using Inject = Engine::DI::Deps<IShinningFireworkEffectView, IItemEffectBgView, ItemsStatusHandler,
                                  ItemSprites, LittlePirrinGame::FeedRoomFrontBlockPresenter>;
  ShinningFireworkEffectPresenter(std::shared_ptr<IShinningFireworkEffectView> effectView,
                                  std::shared_ptr<IItemEffectBgView> itemEffectBgView,
                                  std::shared_ptr<ItemsStatusHandler> itemsStatusHandler,
                                  std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse,
                                  std::shared_ptr<LittlePirrinGame::FeedRoomFrontBlockPresenter> frontBlock);
  virtual ~ShinningFireworkEffectPresenter() = default;
  // Opens the front block and disables the buttons, so the view has to report the end of its icon
  // animation or they stay that way.
  virtual void Show(GameNetwork::ItemEnum item);
  // The icon's show and the background belong to separate views, so each is closed on its own.
  virtual void Close();

 private:
  void EndOfEffectAnimation_();

  std::shared_ptr<IShinningFireworkEffectView> shinningFireworkEffectView_;
  std::shared_ptr<IItemEffectBgView> itemEffectBgView_;
  std::shared_ptr<ItemsStatusHandler> itemsStatusHandler_;
  std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse_;
  std::shared_ptr<LittlePirrinGame::FeedRoomFrontBlockPresenter> feedRoomFrontBlockPresenter_;
};
ENGINE_DI_FACTORY_DECL(ShinningFireworkEffectPresenter)

// The coin's show; its credit reaches the game's credit 1.2 s after the use.
class LuckCoinEffectPresenter {
 public:
  // Counted from the call of ShowEffect, not from the end of the animation.
  static constexpr float kCreditDelaySeconds = 1.2f;
  using Inject = Engine::DI::Deps<LittlePirrinGame::LittlePirrinGameCreditPresenter, ILuckyCoinEffectView,
                                  GameFramework::Timer::DelayEventTrigger, ItemsStatusHandler, ItemSprites,
                                  LittlePirrinGame::FeedRoomFrontBlockPresenter>;
  LuckCoinEffectPresenter(std::shared_ptr<LittlePirrinGame::LittlePirrinGameCreditPresenter> credit,
                          std::shared_ptr<ILuckyCoinEffectView> effectView,
                          std::shared_ptr<GameFramework::Timer::DelayEventTrigger> delayEventTrigger,
                          std::shared_ptr<ItemsStatusHandler> itemsStatusHandler,
                          std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse,
                          std::shared_ptr<LittlePirrinGame::FeedRoomFrontBlockPresenter> frontBlock);
  virtual ~LuckCoinEffectPresenter() = default;
  // The caller works out increasedCredit beforehand: it reaches the credit presenter unchanged,
  // with no check here for zero or a negative amount.
  virtual void ShowEffect(GameNetwork::ItemEnum item, int increasedCredit);
  // A grant still waiting is replaced.
  void PlayDelayOfAddingCredits(int increasedCredit);

 private:
  void EndOfEffectAnimation_();

  // Copied into the delayed grant, so it outlives this presenter while a grant is still waiting.
  std::shared_ptr<LittlePirrinGame::LittlePirrinGameCreditPresenter> littlePirrinGameCreditPresenter_;
  std::shared_ptr<ILuckyCoinEffectView> luckyCoinEffectView_;
  // Holds at most one waiting grant of this presenter, because each new one preempts the last.
  std::shared_ptr<GameFramework::Timer::DelayEventTrigger> delayEventTrigger_;
  std::shared_ptr<ItemsStatusHandler> itemsStatusHandler_;
  std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse_;
  std::shared_ptr<LittlePirrinGame::FeedRoomFrontBlockPresenter> feedRoomFrontBlockPresenter_;
};
ENGINE_DI_FACTORY_DECL(LuckCoinEffectPresenter)

}  // namespace GameLogic::IAPSystem
