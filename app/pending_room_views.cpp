/*
 * Binds the views that the pet room's builders place, and is the entry point for the room's whole
 * set of view bindings. It binds the bubble, milestone and facility views itself, then passes the
 * same kernel and module to the panel views and the part views. A caller needs only BindRoomViews;
 * calling the other two as well would repeat their bindings.
 */
#include "app/pending_room_views.h"

#include "bubbles/views/room_bubble_stand_in_views.h"
#include "engine/container/kernel.h"
#include "engine/core/object_template.h"
#include "facilities/views/facility_stand_in_views.h"
#include "framework/kernel/scene_module.h"
#include "framework/templates/template_binding.h"
#include "rewards/views/room_reward_stand_in_views.h"

namespace CatGame::PendingBindings {

void BindRoomViews(Engine::DI::Kernel& k, const GameFramework::SceneModule& module) {
  // The views and room parts the pet room's builders place, until each lands with its module.
  BindView<GameLogic::PetBubbleSystem::PetBubbleView>(k, module,
                                                      GameLogic::PetBubbleSystem::PetBubbleViewTemplate());
  BindView<GameLogic::RewardSystem::MilestoneView>(k, module,
                                                   GameLogic::RewardSystem::MilestoneViewTemplate());
  BindView<GameLogic::RewardSystem::MileStoneManualView>(
      k, module, GameLogic::RewardSystem::MileStoneManualViewTemplate());
  {
    // Built once and given to both bindings below, so the concrete view and its interface refer to
    // the same template. Calling FacilityHomePageViewTemplate() separately for each would make two
    // templates, and the link between the two keys would be lost.
    const Engine::ObjectTemplate homePage = GameLogic::FacilitySystem::FacilityHomePageViewTemplate();
    ToSameTemplate(module, k.Bind<GameLogic::FacilitySystem::FacilityHomePageView>(), homePage)
        .InSingletonScope();
    // The interface key needs its own binding: binding the concrete class does not by itself
    // answer a request for IFacilityHomePageView.
    ToSameTemplate(module, k.Bind<GameLogic::FacilitySystem::IFacilityHomePageView>(), homePage)
        .InSingletonScope();
  }
  BindView<GameLogic::FacilitySystem::RotateFacilityView>(
      k, module, GameLogic::FacilitySystem::RotateFacilityViewTemplate());
  BindView<GameLogic::FacilitySystem::FacilityBagView>(k, module,
                                                       GameLogic::FacilitySystem::FacilityBagViewTemplate());
  BindView<GameLogic::FacilitySystem::BackgroundBagView>(
      k, module, GameLogic::FacilitySystem::BackgroundBagViewTemplate());
  BindView<GameLogic::FacilitySystem::InstallFacilityView>(
      k, module, GameLogic::FacilitySystem::InstallFacilityViewTemplate());
  BindView<GameLogic::FacilitySystem::EnterFacilityStoreView>(
      k, module, GameLogic::FacilitySystem::EnterFacilityStoreViewTemplate());
  BindView<GameLogic::FacilitySystem::FacilityStoreView>(
      k, module, GameLogic::FacilitySystem::FacilityStoreViewTemplate());
  BindView<GameLogic::FacilitySystem::BackgroundStoreView>(
      k, module, GameLogic::FacilitySystem::BackgroundStoreViewTemplate());
  // These two calls complete the set; without them the menu panels, draw panels and room parts
  // would stay unbound by this function.
  BindRoomPanelViews(k, module);
  BindRoomPartViews(k, module);
}

}  // namespace CatGame::PendingBindings
