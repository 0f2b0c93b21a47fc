#include <string>
#include <vector>

#include "app/pending_bindings.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "pinball/pin_ball_game_facade.h"
#include "rewards/announcement_facade.h"
#include "rewards/daily_reward_facade.h"
#include "shop/item_query_tip_view.h"
#include "shop/purchase_check_tip_presenter.h"
#include "shop/purchase_diamond_tip_handler.h"
#include "shop/store_sprite_tags.h"
#include "ui/canvases/view_templates.h"
#include "ui/debug/ui_debug_view.h"
#include "ui/tips/item_tip_presenters.h"
#include "ui/tips/tip_presenters.h"
#include "ui/tips/tip_stand_in_views.h"
#include "ui/tips/tip_view_interfaces.h"
#include "ui/tips/tip_views.h"
#include "ui/widgets/ui_button_view.h"

namespace CatGame::PendingBindings {

namespace {

// A picture list of count named pictures until the shop's lists land.
Engine::ObjectTemplate SpriteListTemplate(const std::string& name, int count) {
  return Engine::ObjectTemplate(name, [name, count](Engine::GameObject& object) {
    std::vector<Engine::Sprite> sprites;
    for (int i = 0; i < count; ++i) sprites.emplace_back(name + std::to_string(i));
    object.AddComponent<GameUI::SpriteWareHouse>()->SetSprites(std::move(sprites));
  });
}

}  // namespace

void BindShell(Engine::DI::Kernel& k, const GameFramework::SceneModule& module) {
  // UI shell: tips and dialogs, item and intimacy views, debug views.
  {
    // One explanation tip, placed by the upper canvas and driven through its interface.
    const Engine::ObjectTemplate explanationTip = GameUI::ItemExplanationTipViewTemplate();
    ToSameTemplate(module, k.Bind<GameUI::ItemExplanationTipView>(), explanationTip).InSingletonScope();
    ToSameTemplate(module, k.Bind<GameUI::IItemExplanationTipView>(), explanationTip).InSingletonScope();
    k.Bind<GameUI::ItemExplanationTipViewPresenter>().ToSelf().InSingletonScope();
  }
  BindView<GameUI::IUnlockTipView>(k, module, GameUI::UnlockTipViewTemplate());
  k.Bind<GameUI::UnlockTipPresenter>().ToSelf().InSingletonScope();
  BindView<GameUI::IConfirmTipView>(k, module, GameUI::ConfirmTipViewTemplate());
  k.Bind<GameUI::ConfirmTipPresenter>().ToSelf().InSingletonScope();
  BindView<GameUI::UIDebugView, Logging::AdsUIDebugView>(k, module, GameUI::UIDebugViewTemplate());
  // What the back key closes: the board and the daily panel.
  k.Bind<GameLogic::RewardSystem::AnnouncementFacade>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::DailyRewardFacade>().ToSelf().InSingletonScope();
  // The pin-ball game's entry, until the pin-ball game lands.
  k.Bind<GameLogic::PinBall::PinBallGameFacade>().ToSelf().InSingletonScope();
  using namespace GameLogic::IAPSystem;
  using GameUI::SpriteWareHouse;
  // Shop: the message box, the buy question, the spending question, the diamond offer, the picture lists.
  // One message box, placed by the upper canvas and driven through its interface.
  const Engine::ObjectTemplate simpleTip = GameUI::SimpleTipViewTemplate();
  ToSameTemplate(module, k.Bind<GameUI::SimpleTipView>(), simpleTip).InSingletonScope();
  ToSameTemplate(module, k.Bind<GameUI::ISimpleTipView>(), simpleTip).InSingletonScope();
  k.Bind<GameUI::SimpleTipViewPresenter>().ToSelf().InSingletonScope();
  ToTemplate(module, k.Bind<GameUI::IItemQueryTipView>(), ItemQueryTipViewTemplate()).InSingletonScope();
  k.Bind<GameUI::ItemQueryTipPresenter>().ToSelf().InSingletonScope();
  k.Bind<PurchaseCheckTipPresenter>().ToSelf().InSingletonScope();
  k.Bind<PurchaseDiamondTipHandler>().ToSelf().InSingletonScope();
  ToTemplate(module, k.Bind<SpriteWareHouse>(), SpriteListTemplate("StorePaymentSpriteWareHouse", 5))
      .WhenTargetHas<StorePaymentSpriteWareHouse>()
      .InSingletonScope();
  ToTemplate(module, k.Bind<SpriteWareHouse>(), SpriteListTemplate("StackCoinSpriteWareHouse", 5))
      .WhenTargetHas<StackCoinSpriteWareHouse>()
      .InSingletonScope();
  ToTemplate(module, k.Bind<SpriteWareHouse>(), SpriteListTemplate("StackDiamondSpriteWareHouse", 5))
      .WhenTargetHas<StackDiamondSpriteWareHouse>()
      .InSingletonScope();
}

}  // namespace CatGame::PendingBindings
