#pragma once
// The pop-ups of the three item awards: shown when the draw ends, they fly away at 1.5 s and grant the item
// at 2.5 s of their own time, which runs only while the award queue advances them. Shooting and leaving
// are off from the show to the end.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "framework/timer/timers.h"
#include "pinball/luckygame/lucky_game.h"
#include "slotgame/shell/get_item_view_base.h"

namespace GameLogic::PinBall {

class ItemManager;
class PlayerControlPresenter;

class GetDoubleShootItemView : public LittlePirrinGame::GetItemViewBase {};
class GetFunnelItemView : public LittlePirrinGame::GetItemViewBase {};
class GetMultipleShootItemView : public LittlePirrinGame::GetItemViewBase {};

Engine::ObjectTemplate GetDoubleShootItemViewTemplate();
Engine::ObjectTemplate GetFunnelItemViewTemplate();
Engine::ObjectTemplate GetMultipleShootItemViewTemplate();

// One item pop-up: its view, the number it shows and the item and shots it grants.
class GetItemAwardPresenter : public GetLuckyGameAwardPresenter {
 public:
  static constexpr float waitShowTime_ = 1.5f;
  static constexpr float waitFlyTime_ = 2.5f;
  GetItemAwardPresenter(LittlePirrinGame::GetItemViewBase& view, std::shared_ptr<ItemManager> itemManager,
                        std::shared_ptr<PlayerControlPresenter> playerControlPresenter, LuckyGameAward item,
                        int shownNumber, int grantedCount);
  void SetUp() override;
  void OnUpdate(float deltaTime) override { scheduler_.AddTime(deltaTime); }
  void OnShowGetItemUI() override;

 protected:
  void OnGetUIShowOver_() override;

 private:
  LittlePirrinGame::GetItemViewBase& view_;
  std::shared_ptr<PlayerControlPresenter> playerControlPresenter_;
  GameFramework::Timer::TimeEventScheduler scheduler_;
  LuckyGameAward item_;
  int shownNumber_;
  int grantedCount_;
};

// Shows 1 and grants two shots.
class GetDoubleShootItemPresenter : public GetItemAwardPresenter {
 public:
  using Inject = Engine::DI::Deps<GetDoubleShootItemView, ItemManager, PlayerControlPresenter>;
  GetDoubleShootItemPresenter(std::shared_ptr<GetDoubleShootItemView> view,
                              std::shared_ptr<ItemManager> items,
                              std::shared_ptr<PlayerControlPresenter> control)
      : GetItemAwardPresenter(*view, std::move(items), std::move(control), LuckyGameAward::DoubleShoot, 1, 2),
        view_(std::move(view)) {}

 private:
  std::shared_ptr<GetDoubleShootItemView> view_;
};
ENGINE_DI_FACTORY_DECL(GetDoubleShootItemPresenter)

class GetFunnelItemPresenter : public GetItemAwardPresenter {
 public:
  using Inject = Engine::DI::Deps<GetFunnelItemView, ItemManager, PlayerControlPresenter>;
  GetFunnelItemPresenter(std::shared_ptr<GetFunnelItemView> view, std::shared_ptr<ItemManager> items,
                         std::shared_ptr<PlayerControlPresenter> control)
      : GetItemAwardPresenter(*view, std::move(items), std::move(control), LuckyGameAward::Funnel, 1, 1),
        view_(std::move(view)) {}

 private:
  std::shared_ptr<GetFunnelItemView> view_;
};
ENGINE_DI_FACTORY_DECL(GetFunnelItemPresenter)

class GetMultipleShootItemPresenter : public GetItemAwardPresenter {
 public:
  using Inject = Engine::DI::Deps<GetMultipleShootItemView, ItemManager, PlayerControlPresenter>;
  GetMultipleShootItemPresenter(std::shared_ptr<GetMultipleShootItemView> view,
                                std::shared_ptr<ItemManager> items,
                                std::shared_ptr<PlayerControlPresenter> control)
      : GetItemAwardPresenter(*view, std::move(items), std::move(control), LuckyGameAward::MultipleShoot, 1,
                              1),
        view_(std::move(view)) {}

 private:
  std::shared_ptr<GetMultipleShootItemView> view_;
};
ENGINE_DI_FACTORY_DECL(GetMultipleShootItemPresenter)

// The lucky game's bindings: its procedure, presenter, queue and view, and the award pop-ups registered in
// the award order.
class LuckyGameModule : public GameFramework::SceneModule {
 public:
  LuckyGameModule();
  void Load() override;

 private:
  Engine::ObjectTemplate luckyGameView_;
  Engine::ObjectTemplate getDoubleShootItemView_;
  Engine::ObjectTemplate getFunnelItemView_;
  Engine::ObjectTemplate getMultipleShootItemView_;
  Engine::ObjectTemplate getBlueTreasureItemView_;
  Engine::ObjectTemplate getRedTreasureItemView_;
  Engine::ObjectTemplate getBonusAwardView_;
};

}  // namespace GameLogic::PinBall
