/*
 * Wires the gacha into the scene's kernel. Load binds the logic classes to themselves and the
 * views to templates, each as a singleton, so that presenters, handlers and views asking for the
 * same type share one object and its state. The panel views, the chances window and the room view
 * are bound twice: the concrete type owns the object, and the interface forwards to it. Activating
 * the room view fetches the four panels and the window and puts them in place. SetPanelSetting has
 * to be called before Load, which reads the setting for both a constant and the room's template.
 */
#include "shop/gacha/gasha_pon_module.h"

#include <memory>

#include "framework/audio/audio_players.h"
#include "framework/templates/template_binding.h"
#include "shop/gacha/draw_goods_panel_handler.h"
#include "shop/gacha/gasha_pon_animator.h"
#include "shop/gacha/gasha_pon_data_processor.h"
#include "shop/gacha/gasha_pon_panels.h"
#include "shop/gacha/gasha_pon_probability_tables_presenter.h"
#include "shop/gacha/gasha_pon_protocol_senders.h"
#include "shop/gacha/goods_id_drawer.h"
#include "shop/gasha_pon_room_services.h"
#include "shop/purchase_draw_store_performer.h"
#include "shop/views/draw_result_views.h"
#include "shop/views/gasha_pon_probability_tables_view.h"
#include "shop/views/gasha_pon_room_views.h"

namespace GameLogic::IAPSystem {

namespace {

// The views' sounds come from the scene's one player.
template <class View>
void GiveSoundPlayer(Engine::DI::Context& context, View& view) {
  // The pointer form of the cast gives null for a view that is not a SoundingView, and such a view
  // is simply left without a player. The cast also works from an interface that is not itself
  // related to SoundingView, as long as the object behind it is.
  if (auto* sounding = dynamic_cast<GameUI::SoundingView*>(&view))
    sounding->SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
}

}  // namespace

template <class View, class PanelInterface>
void GaShaPonModule::BindPanel_(const Engine::ObjectTemplate& made) {
  auto& k = *kernel_;
  ToTemplate(k.Bind<View>(), made)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, View& view) { GiveSoundPlayer(context, view); });
  // Forwards to the View binding above instead of using the template again; a second template
  // binding would give the presenter a different panel from the one placed in the room.
  k.Bind<PanelInterface>().ToMethod([](Engine::DI::Context& context) -> std::shared_ptr<PanelInterface> {
    return context.GetKernel().Get<View>();
  });
}

void GaShaPonModule::Load() {
  auto& k = *kernel_;
  // The room as the pet room sets it up and ticks it.
  k.Bind<GaShaPonSetter>().ToSelf().InSingletonScope();
  k.Bind<GaShaPonFacade>().ToSelf().InSingletonScope();
  // The constant is a copy of the setting as it stands now; later changes to panelSetting_ do not
  // reach it.
  k.Bind<GaShaPonPanelSetting>().ToConstant(std::make_shared<GaShaPonPanelSetting>(panelSetting_));
  k.Bind<GaShaPonRoomModel>().ToSelf().InSingletonScope();
  k.Bind<GaShaPonRoomPresenter>().ToSelf().InSingletonScope();
  k.Bind<DiamondDrawApparelPanelPresenter>().ToSelf().InSingletonScope();
  k.Bind<DiamondDrawPetPanelPresenter>().ToSelf().InSingletonScope();
  k.Bind<YarnDrawApparelPanelPresenter>().ToSelf().InSingletonScope();
  k.Bind<YarnDrawPetPanelPresenter>().ToSelf().InSingletonScope();
  k.Bind<GaShaPonProbabilityTablesPresenter>().ToSelf().InSingletonScope();
  // The draw: machines' buttons, charge, client draw, grants, animation.
  k.Bind<DrawGoodsPanelHandler>().ToSelf().InSingletonScope();
  k.Bind<PurchaseDrawStorePerformer>().ToSelf().InSingletonScope();
  k.Bind<GoodsIDDrawer>().ToSelf().InSingletonScope();
  // The animator keeps a bare pointer to this object's result list, so the processor has to
  // outlive the showing of the cards; as a singleton it is not replaced between draws.
  k.Bind<GaShaPonDataProcessor>().ToSelf().InSingletonScope();
  k.Bind<PurchaseDrawApparelProtocolSender>().ToSelf().InSingletonScope();
  k.Bind<PurchaseDrawPetProtocolSender>().ToSelf().InSingletonScope();
  k.Bind<GaShaPonAnimator>().ToSelf().InSingletonScope();
  k.Bind<DrawUnboxPresenter>().ToSelf().InSingletonScope();
  k.Bind<DrawApparelResultPresenter>().ToSelf().InSingletonScope();

  // The machine panels, the chances window, and the room that holds them: each panel in its slot (0 the
  // diamond cats, 1 the yarn cats, 2 the diamond apparel, 3 the yarn apparel), the window its child.
  BindPanel_<DiamondDrawApparelPanelView, IDiamondDrawApparelPanelView>(
      DiamondDrawApparelPanelViewTemplate());
  BindPanel_<DiamondDrawPetPanelView, IDiamondDrawPetPanelView>(DiamondDrawPetPanelViewTemplate());
  BindPanel_<YarnDrawApparelPanelView, IYarnDrawApparelPanelView>(YarnDrawApparelPanelViewTemplate());
  BindPanel_<YarnDrawPetPanelView, IYarnDrawPetPanelView>(YarnDrawPetPanelViewTemplate());
  ToTemplate(k.Bind<GaShaPonProbabilityTablesView>(), GaShaPonProbabilityTablesViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, GaShaPonProbabilityTablesView& view) {
        // Set directly, without the cast in GiveSoundPlayer, since the concrete type has the
        // setter.
        view.SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  k.Bind<IGaShaPonProbabilityTablesView>().ToMethod(
      [](Engine::DI::Context& context) -> std::shared_ptr<IGaShaPonProbabilityTablesView> {
        return context.GetKernel().Get<GaShaPonProbabilityTablesView>();
      });
  // The panel amount goes into the template, while the slots are filled by the fixed indexes
  // below; a change to the number of machines has to touch both.
  ToTemplate(k.Bind<GaShaPonRoomView>(), GaShaPonRoomViewTemplate(panelSetting_.GaShaPonPanelAmount))
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, GaShaPonRoomView& view) {
        GiveSoundPlayer(context, view);
        auto& kernel = context.GetKernel();
        // The concrete types are fetched here, not the interfaces, because SetPanel takes the view
        // objects themselves. The index decides the slot, not the order of these calls.
        view.SetPanel(*kernel.Get<DiamondDrawPetPanelView>(), 0);
        view.SetPanel(*kernel.Get<YarnDrawPetPanelView>(), 1);
        view.SetPanel(*kernel.Get<DiamondDrawApparelPanelView>(), 2);
        view.SetPanel(*kernel.Get<YarnDrawApparelPanelView>(), 3);
        view.AddChild(*kernel.Get<GaShaPonProbabilityTablesView>());
      });
  k.Bind<IGaShaPonRoomView>().ToMethod(
      [](Engine::DI::Context& context) -> std::shared_ptr<IGaShaPonRoomView> {
        return context.GetKernel().Get<GaShaPonRoomView>();
      });

  // The screens after a draw.
  ToTemplate(k.Bind<IDrawApparelResultView>(), DrawApparelResultViewTemplate())
      .InSingletonScope()
      .OnActivation(
          [](Engine::DI::Context& context, IDrawApparelResultView& view) { GiveSoundPlayer(context, view); });
  // Bound straight to the interface, as is the result list above: nothing in this module needs the
  // concrete view, so no forwarding binding is required.
  ToTemplate(k.Bind<IDrawUnboxView>(), DrawUnboxViewTemplate())
      .InSingletonScope()
      .OnActivation(
          [](Engine::DI::Context& context, IDrawUnboxView& view) { GiveSoundPlayer(context, view); });
}

}  // namespace GameLogic::IAPSystem
