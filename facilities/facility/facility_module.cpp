/*
 * Registers the facility system's classes with the dependency kernel, which can then build each
 * one from the dependencies it declares. Nearly every binding is a singleton, so classes asking
 * for the same type share one object and its state; AddPlayerSceneObjectQueueCommand is the
 * exception. Views are bound from object templates, and an interface and its concrete class
 * receive the same template. Loading calls the template functions and makes the amount setting at
 * once, while the setting table waits behind a factory. Several dependencies, such as the game
 * sound player, are not bound here and have to be in the kernel by the time something needs them.
 */
#include "facilities/facility/facility_module.h"

#include "facilities/areas/area_group_slot.h"
#include "facilities/areas/area_passages.h"
#include "facilities/areas/area_unlocking.h"
#include "facilities/areas/new_area_hints.h"
#include "facilities/background_bag.h"
#include "facilities/build_facility_setting_table.h"
#include "facilities/facility/area_facilities.h"
#include "facilities/facility/area_views.h"
#include "facilities/facility/facility_bag.h"
#include "facilities/facility/facility_bag_views.h"
#include "facilities/facility/facility_hints.h"
#include "facilities/facility/facility_mode.h"
#include "facilities/facility/facility_panel.h"
#include "facilities/facility/facility_placement.h"
#include "facilities/facility/facility_settings.h"
#include "facilities/facility/facility_store.h"
#include "facilities/facility/facility_unlock_handler.h"
#include "facilities/facility/owned_scene_objects.h"
#include "facilities/facility/rotate_facility_view.h"
#include "facilities/facility/scene_object_catalogue.h"
#include "facilities/facility/switch_facility_holder.h"
#include "facilities/facility_initializers.h"
#include "facilities/facility_queue_commands.h"
#include "facilities/facility_room_setters.h"
#include "facilities/views/pet_trigger_controllers.h"
#include "framework/audio/audio_players.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/templates/template_binding.h"
#include "network/commands/room_object_commands.h"

namespace GameLogic::FacilitySystem {

void FacilityModule::Load() {
  auto& k = *kernel_;
  // Runs when a view is activated, not during loading, so the sound player is looked up only then.
  // It captures nothing, which lets the kernel keep copies after Load returns without holding a
  // reference to a dead local. Any view given this hook must derive from SoundingView.
  auto withSound = [](Engine::DI::Context& context, GameUI::SoundingView& view) {
    view.SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
  };
  {
    // The template function is called once and its result goes to all three bindings, because the
    // boundary settings, the background slot and the area group belong to the same room. Calling
    // the function again for each binding would hand each one a separately returned template.
    const Engine::ObjectTemplate room = AreaGroupSlotTemplate();
    ToSameTemplate(k.Bind<MoveBoundarySettingView>(), room).InSingletonScope();
    ToSameTemplate(k.Bind<RunToBgAreaSlotView>(), room).InSingletonScope();
    ToSameTemplate(k.Bind<AreaGroupSlot>(), room).InSingletonScope();
  }
  k.Bind<IFacilityAreaObjectSoundPlayer>().To<FacilityAreaObjectSoundPlayer>().InSingletonScope();
  // One instance matters here because the object carries the count of open areas. The hint
  // handler, the home page facade and the entry button's setter each hold it, and a count set
  // through one has to be seen by the others.
  k.Bind<FacilityMarkLockViewer>().ToSelf().InSingletonScope();
  // Bound through a factory because the table takes the shipped art as a constructor argument,
  // which ToSelf has no place for. The singleton scope keeps the table that the factory makes, so
  // the art is not gathered again for later requests.
  k.Bind<BuildFacilitySettingTable>()
      .ToMethod([](Engine::DI::Context&) {
        return std::make_shared<BuildFacilitySettingTable>(ShippedFacilityArt());
      })
      .InSingletonScope();
  k.Bind<BuildFacilityModel>().ToSelf().InSingletonScope();
  k.Bind<BuildFacilityFactoryPresenter>().ToSelf().InSingletonScope();
  k.Bind<PetDockTriggerController>().ToSelf().InSingletonScope();
  k.Bind<PetMutualTriggerController>().ToSelf().InSingletonScope();
  k.Bind<FacilitySetter>().ToSelf().InSingletonScope();
  k.Bind<AddFacilityRequestPackageHolder>().ToSelf().InSingletonScope();
  k.Bind<FacilityConditionalCommandTrigger>().ToSelf().InSingletonScope();
  k.Bind<SwitchFacilityHolder>().ToSelf().InSingletonScope();
  {
    const Engine::ObjectTemplate homePage = FacilityHomePageViewTemplate();
    // The interface binding carries no sound hook because IFacilityHomePageView does not derive
    // from SoundingView. The hook sits on the concrete binding below, and the bag and store views
    // follow the same pattern.
    ToSameTemplate(k.Bind<IFacilityHomePageView>(), homePage).InSingletonScope();
    ToSameTemplate(k.Bind<FacilityHomePageView>(), homePage).InSingletonScope().OnActivation(withSound);
  }
  // The next four bindings build on one another: the hint handler needs the presenter, the facade
  // needs both, and the setter needs the presenter and the facade. As singletons they all act on
  // the same page.
  k.Bind<FacilityHomePagePresenter>().ToSelf().InSingletonScope();
  k.Bind<FacilityHintViewHandler>().ToSelf().InSingletonScope();
  k.Bind<FacilityHomePageFacade>().ToSelf().InSingletonScope();
  k.Bind<FacilityHomePageSetter>().ToSelf().InSingletonScope();
  k.Bind<AreaFacilityModel>().ToSelf().InSingletonScope();
  k.Bind<AreaFacilityPresenter>().ToSelf().InSingletonScope();
  k.Bind<FacilityBagModel>().ToSelf().InSingletonScope();
  {
    const Engine::ObjectTemplate bag = FacilityBagViewTemplate();
    ToSameTemplate(k.Bind<IFacilityBagView>(), bag).InSingletonScope();
    ToSameTemplate(k.Bind<FacilityBagView>(), bag).InSingletonScope().OnActivation(withSound);
  }
  {
    const Engine::ObjectTemplate rotate = RotateFacilityViewTemplate();
    ToSameTemplate(k.Bind<IRotateFacilityView>(), rotate).InSingletonScope();
    ToSameTemplate(k.Bind<RotateFacilityView>(), rotate).InSingletonScope();
  }
  k.Bind<RotateFacilityModel>().ToSelf().InSingletonScope();
  k.Bind<RotateFacilityPresenter>().ToSelf().InSingletonScope();
  k.Bind<FacilityBagPresenter>().ToSelf().InSingletonScope();
  k.Bind<FacilityPanelHandler>().ToSelf().InSingletonScope();
  k.Bind<FacilityPanelFacade>().ToSelf().InSingletonScope();
  k.Bind<FacilityBagSetter>().ToSelf().InSingletonScope();
  k.Bind<BeforeInstallAreaFacilityHolder>().ToSelf().InSingletonScope();
  k.Bind<FacilityStoreModel>().ToSelf().InSingletonScope();
  {
    const Engine::ObjectTemplate store = FacilityStoreViewTemplate();
    ToSameTemplate(k.Bind<IFacilityStoreView>(), store).InSingletonScope();
    ToSameTemplate(k.Bind<FacilityStoreView>(), store).InSingletonScope().OnActivation(withSound);
  }
  k.Bind<FacilityStorePresenter>().ToSelf().InSingletonScope();
  k.Bind<FacilityStoreSetter>().ToSelf().InSingletonScope();
  k.Bind<PurchaseFacilityManager>().ToSelf().InSingletonScope();
  k.Bind<PlayerOwnedFacilityInfoInitializer>().ToSelf().InSingletonScope();
  k.Bind<InstallPlayerSceneObjectHandler>().ToSelf().InSingletonScope();
  k.Bind<NewFacilityAreaHintRecorder>().ToSelf().InSingletonScope();
  k.Bind<AddPlayerSceneObjectProtocolHolder>().ToSelf().InSingletonScope();
  k.Bind<GetPlayerAreaSlotInfoProtocolHolder>().ToSelf().InSingletonScope();
  k.Bind<GetPlayerOwnedFacilityInfoProtocolHolder>().ToSelf().InSingletonScope();
  k.Bind<GetPlayerOwnedBGObjectInfoProtocolHolder>().ToSelf().InSingletonScope();
  k.Bind<NewFacilityHintHandler>().ToSelf().InSingletonScope();
  k.Bind<RunToBgAreaSetter>().ToSelf().InSingletonScope();
  k.Bind<SwitchAreaSetter>().ToSelf().InSingletonScope();
  k.Bind<TouchFacilityButtonSwitcher>().ToSelf().InSingletonScope();
  // Unlike its neighbours, this object is created while Load runs and handed over finished. It is
  // default-constructed, so its values are the class's own defaults.
  k.Bind<FacilityAmountSetting>().ToConstant(std::make_shared<FacilityAmountSetting>());
  {
    const Engine::ObjectTemplate enterStore = EnterFacilityStoreViewTemplate();
    ToSameTemplate(k.Bind<IEnterFacilityStoreView>(), enterStore).InSingletonScope();
    ToSameTemplate(k.Bind<EnterFacilityStoreView>(), enterStore).InSingletonScope();
  }
  {
    const Engine::ObjectTemplate install = InstallFacilityViewTemplate();
    ToSameTemplate(k.Bind<IInstallFacilityView>(), install).InSingletonScope();
    ToSameTemplate(k.Bind<InstallFacilityView>(), install).InSingletonScope();
  }
  k.Bind<InstallFacilityPresenter>().ToSelf().InSingletonScope();
  k.Bind<AreaFacilityInstaller>().ToSelf().InSingletonScope();
  k.Bind<GameNetwork::ChangeSceneObjectAngleCommand>().ToSelf().InSingletonScope();
  // Only the interface is bound, so users ask for the GameNetwork type and do not depend on the
  // class that implements it here.
  k.Bind<GameNetwork::IGetSceneObjectDefineTableProtocolHolder>()
      .To<GetSceneObjectDefineTableProtocolHolder>()
      .InSingletonScope();
  // The owned-facility refresh is shared; each adder waits on a step of its own.
  k.Bind<GetPlayerOwnedFacilityInfoQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<GetPlayerAreaSlotInfoQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<GetPlayerAreaSlotInfoInitializer>().ToSelf().InSingletonScope();
  // Leaves out InSingletonScope on purpose: two adders that ask for this command get two objects.
  // With the singleton scope they would share one step, and one adder could take the other's
  // completion for its own.
  k.Bind<AddPlayerSceneObjectQueueCommand>().ToSelf();
  // The facility mode's way in, its store entry and the count of areas it offers.
  k.Bind<EnterFacilityModeButtonSetter>().ToSelf().InSingletonScope();
  // The hint handler, the home page facade and the home page setter each depend on this presenter.
  // A single instance means the store entry shown with the home page is the same one that the
  // other two act on.
  k.Bind<EnterFacilityStorePresenter>().ToSelf().InSingletonScope();
  k.Bind<FacilityUnlockHandler>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::FacilitySystem
