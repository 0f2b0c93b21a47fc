/*
 * Registers the store purchase classes, the gift packs' pictures and the purchase tips with the
 * kernel. Each binding yields one shared instance: the picture tables are built here from their
 * default settings, while the rest are bound in singleton scope. The two tip views come from
 * templates and get their sound player through a shared activation hook.
 */
#include "shop/google_iap_module.h"

#include "framework/audio/audio_players.h"
#include "framework/templates/template_binding.h"
#include "shop/giftpacks/gift_pack_sprite_tables.h"
#include "shop/iap_system_procedure.h"
#include "shop/purchase/purchase_item_tip_presenter.h"
#include "shop/purchase/store_iap.h"
#include "shop/purchase/store_iap_product_table.h"
#include "shop/purchase_check_tip_presenter.h"
#include "shop/purchase_diamond_tip_handler.h"
#include "shop/shop_queue_commands.h"
#include "shop/views/purchase_tip_views.h"

namespace GameLogic::IAPSystem {

void GoogleIAPModule::Load() {
  auto& k = *kernel_;
  k.Bind<StoreIAPView>().ToSelf().InSingletonScope();
  k.Bind<StoreIAPPresenter>().ToSelf().InSingletonScope();
  k.Bind<StoreIAPProductTable>().ToSelf().InSingletonScope();
  k.Bind<StoreIAPHandler>().ToSelf().InSingletonScope();
  // The gift packs' pictures.
  k.Bind<GiftPackSpriteSettingTable>().ToConstant(
      std::make_shared<GiftPackSpriteSettingTable>(GiftPackSpriteSettingTable::DefaultSettings()));
  // Bound as a finished object because the table's constructor takes a settings list, not injected
  // services.
  k.Bind<PetApparelGiftPackSpriteSettingTable>().ToConstant(
      std::make_shared<PetApparelGiftPackSpriteSettingTable>(
          PetApparelGiftPackSpriteSettingTable::DefaultSettings()));
  k.Bind<RecoverPurchasedDisconnectHistoryConditionalTriggerCommand>().ToSelf().InSingletonScope();
  k.Bind<IAPSystemProcedure>().ToSelf().InSingletonScope();
  // The diamond offer and the two purchase tips.
  auto sounding = [](Engine::DI::Context& context, SoundingScreenView& view) {
    // Looked up when a view is activated, not while Load runs, so the sound player may be bound
    // after this module. Taking the base SoundingScreenView lets one hook serve both tips.
    view.SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
  };
  ToTemplate(k.Bind<PurchaseItemTipView>(), PurchaseItemTipViewTemplate())
      .InSingletonScope()
      .OnActivation(sounding);
  ToTemplate(k.Bind<PurchaseCheckTipView>(), PurchaseCheckTipViewTemplate())
      .InSingletonScope()
      .OnActivation(sounding);
  k.Bind<PurchaseItemTipPresenter>().ToSelf().InSingletonScope();
  k.Bind<PurchaseCheckTipPresenter>().ToSelf().InSingletonScope();
  k.Bind<PurchaseDiamondTipHandler>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::IAPSystem
