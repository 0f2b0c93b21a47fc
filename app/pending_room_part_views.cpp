/*
 * Binds the last group of room views: the draw panels, the parts of the room and park, the apparel
 * room's cats and the slot change's effect views. Most entries only pair a view with its template
 * through BindView. Two views also need a service from the kernel, so their bindings are written
 * out with an activation callback that hands it over.
 */
#include "achievements/views/achievement_stand_in_views.h"
#include "app/pending_room_views.h"
#include "apparel/views/apparel_room_stand_in_views.h"
#include "engine/container/kernel.h"
#include "facilities/views/facility_stand_in_views.h"
#include "framework/audio/audio_players.h"
#include "framework/call_recorder.h"
#include "framework/kernel/scene_module.h"
#include "framework/templates/template_binding.h"
#include "petroom/views/room_stand_in_views.h"
#include "petslots/joining/change_pet_slot_effect_views.h"
#include "rewards/milestone_tip_view.h"
#include "shop/views/gasha_pon_stand_in_views.h"

namespace CatGame::PendingBindings {

void BindRoomPartViews(Engine::DI::Kernel& k, const GameFramework::SceneModule& module) {
  BindView<GameLogic::IAPSystem::GaShaPonRoomView>(k, module,
                                                   GameLogic::IAPSystem::GaShaPonRoomViewTemplate());
  BindView<GameLogic::IAPSystem::DiamondDrawApparelPanelView>(
      k, module, GameLogic::IAPSystem::DiamondDrawApparelPanelViewTemplate());
  BindView<GameLogic::IAPSystem::DiamondDrawPetPanelView>(
      k, module, GameLogic::IAPSystem::DiamondDrawPetPanelViewTemplate());
  BindView<GameLogic::IAPSystem::YarnDrawApparelPanelView>(
      k, module, GameLogic::IAPSystem::YarnDrawApparelPanelViewTemplate());
  BindView<GameLogic::IAPSystem::YarnDrawPetPanelView>(k, module,
                                                       GameLogic::IAPSystem::YarnDrawPetPanelViewTemplate());
  BindView<GameLogic::IAPSystem::GaShaPonProbabilityTablesView>(
      k, module, GameLogic::IAPSystem::GaShaPonProbabilityTablesViewTemplate());
  // Written out instead of using BindView so that OnActivation can be chained on the binding. The
  // singleton scope has to be kept by hand here, or each class that takes the tip view would get
  // its own.
  ToTemplate(module, k.Bind<GameLogic::RewardSystem::MileStoneTipView>(),
             GameLogic::RewardSystem::MileStoneTipViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, GameLogic::RewardSystem::MileStoneTipView& view) {
        // The recorder is looked up when the view is activated, not while this function runs.
        // CallRecorder may therefore be bound later than this line, but it has to be resolvable
        // before the first request for the view.
        view.SetRecorder(context.GetKernel().Get<GameFramework::CallRecorder>());
      });
  BindView<GameLogic::AchievementSystem::AchievementContentPool>(
      k, module, GameLogic::AchievementSystem::AchievementContentPoolTemplate());
  BindView<GameLogic::PetRoomSystem::PetRoomView>(k, module, GameLogic::PetRoomSystem::PetRoomViewTemplate());
  BindView<GameLogic::FacilitySystem::ParkAnimatorPlayer>(
      k, module, GameLogic::FacilitySystem::ParkAnimatorPlayerTemplate());
  BindView<GameLogic::FacilitySystem::UnlockAreaGroupParkView>(
      k, module, GameLogic::FacilitySystem::UnlockAreaGroupParkViewTemplate());
  BindView<GameLogic::ApparelSystem::ApparelPetCamera>(k, module,
                                                       GameLogic::ApparelSystem::ApparelPetCameraTemplate());
  BindView<GameLogic::ApparelSystem::ApparelRoomPetView>(
      k, module, GameLogic::ApparelSystem::ApparelRoomPetViewTemplate());
  BindView<GameLogic::ApparelSystem::OutfitPetView>(k, module,
                                                    GameLogic::ApparelSystem::OutfitPetViewTemplate());
  // This overload takes a type name where the call for MileStoneTipView takes the module itself.
  // On a reference, typeid gives the derived module's type only when SceneModule is polymorphic;
  // otherwise it gives SceneModule.
  GameFramework::TemplateBindingExtension::ToTemplate(
      k.Bind<GameLogic::PetSlotSystem::ChangePetSlotParentView>(),
      GameLogic::PetSlotSystem::ChangePetSlotParentViewTemplate(), Engine::DI::TypeName(typeid(module)))
      .InSingletonScope()
      .OnActivation(
          [](Engine::DI::Context& context, GameLogic::PetSlotSystem::ChangePetSlotParentView& view) {
            // The sound player arrives through a setter after the view exists, so code that runs
            // in the view before activation cannot count on having it.
            view.SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
          });
  BindView<GameLogic::PetSlotSystem::ChangePetSlotEffectView>(
      k, module, GameLogic::PetSlotSystem::ChangePetSlotEffectViewTemplate());
}

}  // namespace CatGame::PendingBindings
