#pragma once
// Switches the four in-game item buttons' actions together, as the slot game's control switch and the
// item effects ask.
#include <memory>

#include "engine/container/deps.h"

namespace GameLogic::IAPSystem {

class FeedRoomItemsPresenter;

class ItemsStatusHandler {
 public:
  using Inject = Engine::DI::Deps<FeedRoomItemsPresenter>;
  explicit ItemsStatusHandler(std::shared_ptr<FeedRoomItemsPresenter> feedRoomItemsPresenter)
      : feedRoomItemsPresenter_(std::move(feedRoomItemsPresenter)) {}
  virtual ~ItemsStatusHandler() = default;
  // In the order intimacy fruit, lucky coin, firework, cheese; buttons not made yet are skipped.
  virtual void DisableAllBtnsAction();
  virtual void EnableAllBtnsAction();

 private:
  std::shared_ptr<FeedRoomItemsPresenter> feedRoomItemsPresenter_;
};
ENGINE_DI_FACTORY_DECL(ItemsStatusHandler)

}  // namespace GameLogic::IAPSystem
