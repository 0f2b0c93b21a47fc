#include "shop/gacha/gasha_pon_module.h"

#include "framework/audio/audio_players.h"
#include "framework/templates/template_binding.h"
#include "shop/gacha/draw_goods_panel_handler.h"
#include "shop/gacha/gasha_pon_animator.h"
#include "shop/gacha/gasha_pon_data_processor.h"
#include "shop/gacha/gasha_pon_probability_tables_presenter.h"
#include "shop/gacha/gasha_pon_protocol_senders.h"
#include "shop/gacha/goods_id_drawer.h"
#include "shop/gasha_pon_room_services.h"
#include "shop/purchase_draw_store_performer.h"
#include "shop/views/draw_result_views.h"

namespace GameLogic::IAPSystem {

namespace {
// The views' sounds come from the scene's one player.
template <class View>
void GiveSoundPlayer(Engine::DI::Context& context, View& view) {
  if (auto* sounding = dynamic_cast<GameUI::SoundingView*>(&view))
    sounding->SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
}
}  // namespace

void GaShaPonModule::Load() {
  auto& k = *kernel_;
  // The room as the pet room sets it up and ticks it.
  k.Bind<GaShaPonSetter>().ToSelf().InSingletonScope();
  k.Bind<GaShaPonFacade>().ToSelf().InSingletonScope();
  k.Bind<GaShaPonProbabilityTablesPresenter>().ToSelf().InSingletonScope();
  // The draw: machines' buttons, charge, client draw, grants, animation.
  k.Bind<DrawGoodsPanelHandler>().ToSelf().InSingletonScope();
  k.Bind<PurchaseDrawStorePerformer>().ToSelf().InSingletonScope();
  k.Bind<GoodsIDDrawer>().ToSelf().InSingletonScope();
  k.Bind<GaShaPonDataProcessor>().ToSelf().InSingletonScope();
  k.Bind<PurchaseDrawApparelProtocolSender>().ToSelf().InSingletonScope();
  k.Bind<PurchaseDrawPetProtocolSender>().ToSelf().InSingletonScope();
  k.Bind<GaShaPonAnimator>().ToSelf().InSingletonScope();
  k.Bind<DrawUnboxPresenter>().ToSelf().InSingletonScope();
  k.Bind<DrawApparelResultPresenter>().ToSelf().InSingletonScope();
  // The screens after a draw.
  ToTemplate(k.Bind<IDrawApparelResultView>(), DrawApparelResultViewTemplate())
      .InSingletonScope()
      .OnActivation(
          [](Engine::DI::Context& context, IDrawApparelResultView& view) { GiveSoundPlayer(context, view); });
  ToTemplate(k.Bind<IDrawUnboxView>(), DrawUnboxViewTemplate())
      .InSingletonScope()
      .OnActivation(
          [](Engine::DI::Context& context, IDrawUnboxView& view) { GiveSoundPlayer(context, view); });
}

}  // namespace GameLogic::IAPSystem
