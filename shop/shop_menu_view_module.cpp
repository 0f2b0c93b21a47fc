#include "shop/shop_menu_view_module.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "framework/audio/audio_players.h"
#include "framework/templates/template_binding.h"
#include "shop/navigation_menu_presenter.h"
#include "shop/views/composite_store_content_view.h"
#include "shop/views/confirm_purchase_dialog_view.h"
#include "shop/views/navigation_menu_view.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {
namespace {

// A picture list of count named pictures, one per tab.
Engine::ObjectTemplate TabPictures(const std::string& name, int count) {
  return Engine::ObjectTemplate(name, [name, count](Engine::GameObject& object) {
    std::vector<Engine::Sprite> sprites;
    for (int i = 0; i < count; ++i) sprites.emplace_back(name + std::to_string(i));
    object.AddComponent<GameUI::SpriteWareHouse>()->SetSprites(std::move(sprites));
  });
}

}  // namespace

ShopMenuViewModule::Templates ShopMenuViewModule::DefaultTemplates() {
  Templates t;
  t.progressBarContentView = NavigationMenuViewTemplate();
  t.selectTabButtonSprites = TabPictures("SelectTabButtonSprites", 4);
  t.unSelectTabButtonSprites = TabPictures("UnSelectTabButtonSprites", 4);
  return t;
}

void ShopMenuViewModule::Load() {
  auto& k = *kernel_;
  ToTemplate(k.Bind<NavigationMenuView>(), templates_.progressBarContentView)
      .InSingletonScope()
      .WhenTargetHas<StoreMenuViewTag>()
      .OnActivation([](Engine::DI::Context& context, NavigationMenuView& view) {
        view.SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  // The page list and the buy dialog.
  ToTemplate(k.Bind<CompositeStoreContentView>(), CompositeStoreContentViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<IConfirmPurchaseDialogView>(), ConfirmPurchaseDialogViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, IConfirmPurchaseDialogView& view) {
        if (auto* dialog = dynamic_cast<ConfirmPurchaseDialogView*>(&view))
          dialog->SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  ToTemplate(k.Bind<GameUI::SpriteWareHouse>(), templates_.selectTabButtonSprites)
      .WhenTargetHas<SelectTagSpriteHouseTag>()
      .InSingletonScope();
  ToTemplate(k.Bind<GameUI::SpriteWareHouse>(), templates_.unSelectTabButtonSprites)
      .WhenTargetHas<UnSelectTagSpriteHouseTag>()
      .InSingletonScope();
}

}  // namespace GameLogic::IAPSystem
