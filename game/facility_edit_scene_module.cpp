/*
 * Registers the classes of the facility edit mode in the scene's container: the facility and
 * background panels, the placement handler, the new-facility marks, the cat docks and the finger
 * input. Load adds bindings and leaves the use of the objects to the classes that ask for them. A
 * binding in singleton scope gives all askers one object and so one shared state, while a binding
 * without a scope gives each asker its own. The marks are bound by interface, which lets this
 * scene choose where they are kept.
 */
#include "game/facility_edit_scene_module.h"

#include <memory>

#include "apparel/photos/finger_control_value.h"
#include "facilities/areas/new_area_hints.h"
#include "facilities/areas/unlock_area_content.h"
#include "facilities/backgrounds/background_bag.h"
#include "facilities/backgrounds/background_objects.h"
#include "facilities/backgrounds/background_panel.h"
#include "facilities/build_facility_setting_table.h"
#include "facilities/definitions/facility_loaders.h"
#include "facilities/facility/area_facilities.h"
#include "facilities/facility/facility_bag.h"
#include "facilities/facility/facility_edit_mode.h"
#include "facilities/facility/facility_edit_scene.h"
#include "facilities/facility/facility_panel.h"
#include "facilities/facility/facility_placement.h"
#include "facilities/facility/facility_settings.h"
#include "facilities/facility/owned_scene_objects.h"
#include "facilities/facility_queue_commands.h"
#include "facilities/localdata/facility_hint_records.h"
#include "framework/timer/time_event.h"
#include "network/commands/room_object_commands.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/docks/pet_dock_trigger_handler.h"
#include "petroom/models/pet_status.h"
#include "petroom/touch/select_pet_touch.h"
#include "petroom/widgets/panel_index_holder.h"
#include "petslots/select_pet_presenter.h"
#include "ui/network/network_connection_presenter.h"

namespace CatGame {

// kernel_ must point to the scene's container before this call, since it is dereferenced at once.
void FacilityEditSceneModule::Load() {
  namespace Facilities = GameLogic::FacilitySystem;
  auto& k = *kernel_;
  // Made anew on each request: the procedure asks for each once.
  k.Bind<Facilities::FacilityTestProcedure>().ToSelf();
  k.Bind<Facilities::FacilityEditModePresenter>().ToSelf();
  k.Bind<Facilities::FacilityEditModeUIBuilder>().ToSelf();
  k.Bind<Facilities::FacilityEditorModeCameraUIBuilder>().ToSelf();
  k.Bind<Facilities::FacilitySettingLoader>().ToSelf().InSingletonScope();
  // The table is constructed from ShippedFacilityArt(), so a method makes it where ToSelf serves
  // the other classes. Singleton scope keeps the result, so later requests get the same table and
  // do not build it again.
  k.Bind<Facilities::BuildFacilitySettingTable>()
      .ToMethod([](Engine::DI::Context&) {
        return std::make_shared<Facilities::BuildFacilitySettingTable>(Facilities::ShippedFacilityArt());
      })
      .InSingletonScope();
  // The facility bag's panel.
  k.Bind<Facilities::AreaFacilityModel>().ToSelf().InSingletonScope();
  // The models, the panel handler and the facade need singleton scope: a class that two others ask
  // for must be the same object, or the parts of the panel would work on separate copies of its
  // state.
  k.Bind<Facilities::RotateFacilityModel>().ToSelf().InSingletonScope();
  k.Bind<Facilities::FacilityPanelHandler>().ToSelf().InSingletonScope();
  k.Bind<Facilities::FacilityPanelFacade>().ToSelf().InSingletonScope();
  k.Bind<Facilities::BeforeInstallAreaFacilityHolder>().ToSelf().InSingletonScope();
  k.Bind<Facilities::NewFacilityAreaHintRecorder>().ToSelf().InSingletonScope();
  // ToConstant takes a finished object, so this setting and the area sizes below are built while
  // Load runs, unlike the art table above, whose method runs only when the container makes the
  // instance. Every request gets that one object.
  k.Bind<Facilities::FacilityAmountSetting>().ToConstant(
      std::make_shared<Facilities::FacilityAmountSetting>());
  k.Bind<Facilities::AreaSizeTable>().ToConstant(
      std::make_shared<Facilities::AreaSizeTable>(Facilities::ShippedRoomAreas()));
  // Every area is open in the edit mode.
  k.Bind<Facilities::UnlockAreaContent>().ToSelf().InSingletonScope().OnActivation(
      [](Engine::DI::Context&, Facilities::UnlockAreaContent& content) {
        while (content.CanUnLockNextArea()) content.UnLockNext();
      });
  // The new-facility marks stay in memory: the edit mode writes no player's records.
  k.Bind<Facilities::INewFacilityHintLocalTxtHolder>()
      .To<Facilities::NewFacilityHintLocalTxtHolder>()
      .InSingletonScope();
  // BindRecord puts a record's file reader behind its reader interface; here the Temp reader takes
  // that place, and this choice is what keeps the marks out of the files.
  k.Bind<Facilities::INewFacilityHintLocalTxtReader>()
      .To<Facilities::NewFacilityHintLocalTempReader>()
      .InSingletonScope();
  // The area marks are a record of their own, with their own holder and reader interfaces, so they
  // need the same pair of bindings. Changing the reader of the facility marks alone would not
  // affect them.
  k.Bind<Facilities::INewFacilityAreaHintLocalTxtHolder>()
      .To<Facilities::NewFacilityAreaHintLocalTxtHolder>()
      .InSingletonScope();
  k.Bind<Facilities::INewFacilityAreaHintLocalTxtReader>()
      .To<Facilities::NewFacilityAreaHintLocalTempReader>()
      .InSingletonScope();
  // The background bag's panel.
  k.Bind<Facilities::BackgroundBagModel>().ToSelf().InSingletonScope();
  // Shared for the same reason as the facility models: the background panel's parts must see one
  // state.
  k.Bind<Facilities::SlotBackgroundModel>().ToSelf().InSingletonScope();
  k.Bind<Facilities::BackgroundPanelHandler>().ToSelf().InSingletonScope();
  // Has no scope on purpose of sharing nothing: two classes that ask for a PanelIndexHolder get
  // two objects, and a change in one does not show in the other. Singleton scope would tie them
  // together.
  k.Bind<GameLogic::PetRoomSystem::PanelIndexHolder>().ToSelf();
  // The placement handler both panels hold.
  k.Bind<Facilities::InstallPlayerSceneObjectHandler>().ToSelf().InSingletonScope();
  k.Bind<GameNetwork::ChangeSceneObjectAngleCommand>().ToSelf().InSingletonScope();
  // The command, the protocol holder and the initializer are one instance each, so whatever one
  // class stores in them is there for the next class that asks.
  k.Bind<Facilities::GetPlayerOwnedFacilityInfoQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<Facilities::GetPlayerOwnedFacilityInfoProtocolHolder>().ToSelf().InSingletonScope();
  k.Bind<Facilities::PlayerOwnedFacilityInfoInitializer>().ToSelf().InSingletonScope();
  // The cats' docks and the cat panel; the cats wear the first cat's art, so no cat table is loaded.
  k.Bind<GameLogic::PetRoomSystem::PetInfoTable>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::PetRoomSystem::IdlePetGetter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::PetRoomSystem::PetDockTriggerHandler>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::PetSlotSystem::SelectPetPresenter>().ToSelf().InSingletonScope();
  // What the cat camera reads of the fingers.
  k.Bind<GameLogic::ApparelSystem::FingerControlValue>().ToSelf().InSingletonScope();
  // Made per request, unlike FingerControlValue above, which is one object for the whole
  // container.
  k.Bind<GameLogic::PetRoomSystem::SelectPetTouch>().ToSelf();
  // The connection panel's logic, which the protocol layer reports to.
  k.Bind<GameUI::NetworkConnectionPresenter>().ToSelf().InSingletonScope();
  // Each asker gets its own invoker, so state held in one is not seen through another.
  k.Bind<GameFramework::Timer::EventInvoker>().ToSelf();
}

}  // namespace CatGame
