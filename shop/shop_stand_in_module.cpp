#include "shop/shop_stand_in_module.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "framework/templates/template_binding.h"
#include "shop/item_effect_presenters.h"
#include "shop/store_sprite_tags.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {
namespace {

// A picture list of count named pictures.
Engine::ObjectTemplate SpriteListTemplate(const std::string& name, int count) {
  return Engine::ObjectTemplate(name, [name, count](Engine::GameObject& object) {
    std::vector<Engine::Sprite> sprites;
    for (int i = 0; i < count; ++i) sprites.emplace_back(name + std::to_string(i));
    object.AddComponent<GameUI::SpriteWareHouse>()->SetSprites(std::move(sprites));
  });
}

}  // namespace

void ShopStandInModule::Load() {
  auto& k = *kernel_;
  // The item effects' shows.
  k.Bind<HotCheeseEffectPresenter>().ToSelf().InSingletonScope();
  k.Bind<ShinningFireworkEffectPresenter>().ToSelf().InSingletonScope();
  k.Bind<LuckCoinEffectPresenter>().ToSelf().InSingletonScope();
  // The store's picture lists: the payment icons and the coin and diamond stacks.
  ToTemplate(k.Bind<GameUI::SpriteWareHouse>(), SpriteListTemplate("StorePaymentSpriteWareHouse", 5))
      .WhenTargetHas<StorePaymentSpriteWareHouse>()
      .InSingletonScope();
  ToTemplate(k.Bind<GameUI::SpriteWareHouse>(), SpriteListTemplate("StackCoinSpriteWareHouse", 5))
      .WhenTargetHas<StackCoinSpriteWareHouse>()
      .InSingletonScope();
  ToTemplate(k.Bind<GameUI::SpriteWareHouse>(), SpriteListTemplate("StackDiamondSpriteWareHouse", 5))
      .WhenTargetHas<StackDiamondSpriteWareHouse>()
      .InSingletonScope();
}

}  // namespace GameLogic::IAPSystem
