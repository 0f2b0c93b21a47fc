/*
 * Loads the main scene's loading bindings: the loading bar and tutorial classes directly, the rest
 * through four group functions that all fill the same kernel.
 */
#include "app/pending_loading_bindings.h"
#include "app/scene_modules.h"
#include "tutorial/tutorial_services.h"
#include "ui/widgets/count_models.h"
#include "ui/widgets/loading_bar.h"

namespace CatGame {

void PendingLoadingModule::Load() {
  auto& kernel = *kernel_;
  // Loading bar.
  kernel.Bind<GameUI::LoadingBarPresenter>().ToSelf().InSingletonScope();
  // Only a target tagged with LoadingBarModelTag gets this model, so the loading bar's progress
  // isn't handed to another user of ProgressModel.
  kernel.Bind<GameUI::ProgressModel>()
      .ToSelf()
      .WhenTargetHas<GameUI::LoadingBarModelTag>()
      .InSingletonScope();
  PendingLoadingBindings::BindServerSteps(kernel);
  PendingLoadingBindings::BindPetRoomAndSlots(kernel);
  PendingLoadingBindings::BindFacilitiesAndApparel(kernel);
  PendingLoadingBindings::BindProgress(kernel);
  // Tutorial.
  kernel.Bind<GameLogic::TutorialSystem::TutorialProgressChecker>().ToSelf().InSingletonScope();
  kernel.Bind<GameLogic::TutorialSystem::TutorialChecker>().ToSelf().InSingletonScope();
  kernel.Bind<GameLogic::TutorialSystem::TutorialProgressRecorder>().ToSelf().InSingletonScope();
}

}  // namespace CatGame
