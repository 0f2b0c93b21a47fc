/*
 * Registers the boost items' classes with the scene's container in two modules. ItemModule covers
 * the item data, the effect presenters and views, and a pool of button presenters that receive
 * their views on activation. ItemCommandModule covers the choice of items and the use flow. The
 * two belong together: the use flow's handler takes ItemsDataHolder and FeedRoomItemsPresenter,
 * which ItemModule binds. The item model's builder also needs the tables that ItemLoaderModule
 * binds.
 */
#include "shop/items/item_module.h"

#include "engine/container/kernel.h"
#include "framework/audio/audio_players.h"
#include "framework/pools/pool_bind_helpers.h"
#include "framework/templates/template_binding.h"
#include "shop/additional_drawer_setter.h"
#include "shop/feed_room_items_presenter.h"
#include "shop/get_player_item_count_protocol_holder.h"
#include "shop/item_effect_presenters.h"
#include "shop/item_with_round_presenter.h"
#include "shop/items/item_model.h"
#include "shop/items/item_use_flow.h"
#include "shop/items_status_handler.h"
#include "shop/views/item_effect_views.h"
#include "ui/items/item_views.h"
#include "ui/tips/tip_views.h"

namespace GameLogic::IAPSystem {

namespace {

// Passed to the pool as its capacity of button presenters.
constexpr int kItemPresenterPoolSize = 10;

}  // namespace

template <class View>
void ItemModule::BindEffectView_(const Engine::ObjectTemplate& made) {
  ToTemplate(kernel_->Bind<View>(), made)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, View& view) {
        // The cast gives null for a view that is not a SoundingView, and that view is left as it
        // is. The player is fetched when the view is activated, not during Load, so its own
        // binding may be made later.
        if (auto* sounding = dynamic_cast<GameUI::SoundingView*>(&view))
          sounding->SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
}

// The templates are made here because Load hands them to the view bindings.
ItemModule::ItemModule()
    : shinningFireworkBackground_(ShinningFireworkEffectViewTemplate()),
      hotCheeseEffectRoot_(HotCheeseEffectViewTemplate()),
      luckyCoin_(LuckyCoinEffectViewTemplate()),
      intimacyCandyEffect_(IntimacyCandyEffectViewTemplate()) {}

void ItemModule::Load() {
  auto& k = *kernel_;
  k.Bind<ItemsDataHolder>().ToSelf().InSingletonScope();
  k.Bind<ItemModelInitializer>().ToSelf().InSingletonScope();
  k.Bind<CompositeItemModel>().ToSelf().InSingletonScope();
  // Users ask for the interface; this line decides which class they get.
  k.Bind<IGetPlayerItemCountProtocolHolder>().To<GetPlayerItemCountProtocolHolder>().InSingletonScope();
  k.Bind<FeedRoomItemsPresenter>().ToSelf().InSingletonScope();
  k.Bind<ItemsStatusHandler>().ToSelf().InSingletonScope();
  // The firework's raise of the extra lamps' chance.
  k.Bind<AdditionalDrawerSetter>().ToSelf().InSingletonScope();
  k.Bind<HotCheeseEffectPresenter>().ToSelf().InSingletonScope();
  k.Bind<ShinningFireworkEffectPresenter>().ToSelf().InSingletonScope();
  k.Bind<LuckCoinEffectPresenter>().ToSelf().InSingletonScope();
  BindEffectView_<IShinningFireworkEffectView>(shinningFireworkBackground_);
  BindEffectView_<IHotCheeseEffectView>(hotCheeseEffectRoot_);
  BindEffectView_<ILuckyCoinEffectView>(luckyCoin_);
  BindEffectView_<IIntimacyCandyEffectView>(intimacyCandyEffect_);
  // Each new button presenter gets its own view from the template, under the one item root.
  Engine::DI::Kernel* kernel = &k;
  // The activation callback holds the kernel pointer and not this module, so the kernel must live
  // as long as the pool can still activate presenters.
  GameFramework::SceneObjectPoolBindingExtension::ToObjectPool<ItemPresenter>(
      k.Bind<GameFramework::NormalObjectPool>(), "ItemPresenterPool")
      .SetPoolCapacity(kItemPresenterPoolSize)
      .OnPoolObjectActivation([kernel](const GameFramework::PoolObject& object) {
        auto presenter = object.As<ItemPresenter>();
        auto view = kernel->Get<GameUI::IItemView>();
        view->SetUp();
        // Only a view that is a scene object can be placed under the root; for another kind of
        // view the cast gives null and this step is skipped.
        if (auto* screen = dynamic_cast<GameFramework::SceneObjectViewBase*>(view.get()))
          kernel->Get<GameUI::ItemRootView>()->AddChild(*screen);
        presenter->SetView(view);
        // Hiding comes last, when the presenter already has its view, so a new button starts out
        // hidden.
        presenter->Hide();
      })
      .SetInjectTarget<ItemPresenterPoolTag>();
}

void ItemCommandModule::Load() {
  auto& k = *kernel_;
  // A single instance, so whoever asks for the choice sees the same marked items that
  // SelectItemPresenter changes and records.
  k.Bind<SelectItemModel>().ToSelf().InSingletonScope();
  k.Bind<SelectItemPresenter>().ToSelf().InSingletonScope();
  k.Bind<ItemInquiryWindowContentSetter>().ToSelf().InSingletonScope();
  k.Bind<ItemUsedTipPresenter>().ToSelf().InSingletonScope();
  k.Bind<ItemNotSufficientPresenter>().ToSelf().InSingletonScope();
  k.Bind<UseItemProcedureRequester>().ToSelf().InSingletonScope();
  // Each item control has its own use flow, for its own item.
  k.Bind<ItemEffectExecutionHandler>().ToSelf();
}

}  // namespace GameLogic::IAPSystem
