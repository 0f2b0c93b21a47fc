#include "facilities/facility/facility_module.h"

#include "facilities/areas/new_area_hints.h"
#include "facilities/background_bag.h"
#include "facilities/build_facility_setting_table.h"
#include "facilities/facility/facility_bag.h"
#include "facilities/facility/facility_bag_views.h"
#include "facilities/facility/facility_hints.h"
#include "facilities/facility/facility_settings.h"
#include "facilities/facility/owned_scene_objects.h"
#include "facilities/facility/scene_object_catalogue.h"
#include "facilities/facility_queue_commands.h"
#include "framework/audio/audio_players.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/templates/template_binding.h"

namespace GameLogic::FacilitySystem {

void FacilityModule::Load() {
  auto& k = *kernel_;
  k.Bind<BuildFacilitySettingTable>()
      .ToMethod([](Engine::DI::Context&) {
        return std::make_shared<BuildFacilitySettingTable>(ShippedFacilityArt());
      })
      .InSingletonScope();
  k.Bind<FacilityBagModel>().ToSelf().InSingletonScope();
  {
    const Engine::ObjectTemplate bag = FacilityBagViewTemplate();
    auto withSound = [](Engine::DI::Context& context, FacilityBagView& view) {
      view.SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
    };
    ToSameTemplate(k.Bind<IFacilityBagView>(), bag).InSingletonScope();
    ToSameTemplate(k.Bind<FacilityBagView>(), bag).InSingletonScope().OnActivation(withSound);
  }
  k.Bind<FacilityBagPresenter>().ToSelf().InSingletonScope();
  k.Bind<PlayerOwnedFacilityInfoInitializer>().ToSelf().InSingletonScope();
  k.Bind<NewFacilityAreaHintRecorder>().ToSelf().InSingletonScope();
  k.Bind<AddPlayerSceneObjectProtocolHolder>().ToSelf().InSingletonScope();
  k.Bind<GetPlayerOwnedFacilityInfoProtocolHolder>().ToSelf().InSingletonScope();
  k.Bind<GetPlayerOwnedBGObjectInfoProtocolHolder>().ToSelf().InSingletonScope();
  k.Bind<NewFacilityHintHandler>().ToSelf().InSingletonScope();
  k.Bind<FacilityAmountSetting>().ToConstant(std::make_shared<FacilityAmountSetting>());
  k.Bind<GameNetwork::IGetSceneObjectDefineTableProtocolHolder>()
      .To<GetSceneObjectDefineTableProtocolHolder>()
      .InSingletonScope();
  // The owned-facility refresh is shared; each adder waits on a step of its own.
  k.Bind<GetPlayerOwnedFacilityInfoQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<AddPlayerSceneObjectQueueCommand>().ToSelf();
}

}  // namespace GameLogic::FacilitySystem
