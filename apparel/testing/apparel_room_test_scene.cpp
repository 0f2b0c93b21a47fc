/*
 * Assembles a small standalone scene around the apparel panel, its backdrop and the stage cat,
 * reusing the templates of the real room. Three modules bind the stage, the canvases with their
 * views, and the objects that run the scene. Once the modules are loaded, the composition root
 * resolves the procedure from the kernel, sets it up and then ticks it from its own Update. The
 * procedure builds the views first, applies the room's canvas settings next, and turns on the cat
 * and the camera last.
 */
#include "apparel/testing/apparel_room_test_scene.h"

#include "apparel/customize/pet_customize.h"
#include "apparel/room/apparel_room.h"
#include "apparel/views/apparel_room_pets.h"
#include "apparel/views/apparel_ui_view.h"
#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "ui/canvases/game_canvas.h"

namespace GameLogic::ApparelSystem {

// Runs the apparel camera template's factory on this same object before adding the dress-up
// component, so one object carries both.
Engine::ObjectTemplate ApparelRoomEditModeStageTemplate() {
  return Engine::ObjectTemplate("ApparelRoomEditModeStage", [](Engine::GameObject& object) {
    ApparelPetCameraTemplate().GetFactory()(object);
    object.AddComponent<PetCustomize>();
  });
}

void ApparelRoomEditModeModule::Load() {
  // Both bindings take the one petCustomize_ member, so the dress-up component and the camera come
  // from a shared template and not from two separate stages.
  ToSameTemplate(kernel_->Bind<PetCustomize>(), petCustomize_).InSingletonScope();
  ToSameTemplate(kernel_->Bind<ApparelPetCamera>(), petCustomize_).InSingletonScope();
  kernel_->Bind<ApparelRoomEditModePresenter>().ToSelf().InSingletonScope();
}

void ApparelRoomEditModeUIModule::Load() {
  // Two canvases are bound under one type, so the tag condition decides which constructor
  // parameter receives which canvas; without it the two bindings could not be told apart.
  ToTemplate(kernel_->Bind<GameUI::GameCanvas>(),
             GameUI::GameCanvasTemplate("ApparelEditModeCanvas", Engine::UI::RenderMode::ScreenSpaceCamera))
      .InSingletonScope()
      .WhenTargetHas<ApparelEditModeCanvas>();
  ToTemplate(kernel_->Bind<GameUI::GameCanvas>(),
             GameUI::GameCanvasTemplate("ApparelBackgroundEditModeCanvas",
                                        Engine::UI::RenderMode::ScreenSpaceCamera))
      .InSingletonScope()
      .WhenTargetHas<ApparelBackgroundEditModeCanvas>();
  ToTemplate(kernel_->Bind<IApparelUIView>(), ApparelUIViewTemplate()).InSingletonScope();
  ToTemplate(kernel_->Bind<ApparelUIBackgroundView>(), ApparelUIBackgroundViewTemplate()).InSingletonScope();
}

void ApparelRoomTestModule::Load() {
  ToTemplate(kernel_->Bind<ApparelRoomPetView>(), ApparelRoomPetViewTemplate()).InSingletonScope();
  kernel_->Bind<ApparelRoomPetPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<ApparelRoomEditModeUIBuilder>().ToSelf().InSingletonScope();
  kernel_->Bind<ApparelRoomBackgroundEditModeUIBuilder>().ToSelf().InSingletonScope();
  kernel_->Bind<ApparelRoomTestProcedure>().ToSelf().InSingletonScope();
}

// The camera template leaves its rig inactive, so nothing of the stage is drawn through it until
// this call.
void ApparelRoomEditModePresenter::SetUp() { apparelPetCamera_->SetPetCameraActive(true); }

void ApparelRoomEditModeUIBuilder::Build() {
  GameUI::AddViewAndSetUp(*apparelEditModeCanvas_, apparelUiView_);
  apparelUiView_->Show();
}

// Takes the view by reference and hands on its address without ownership; the builder's own shared
// pointer keeps it alive.
void ApparelRoomBackgroundEditModeUIBuilder::AddToRoot(ApparelUIBackgroundView& view) {
  GameUI::AddViewAndSetUp(*apparelBackgroundEditModeCanvas_, &view);
  view.Show();
}

ApparelRoomTestProcedure::ApparelRoomTestProcedure(
    std::shared_ptr<ApparelRoomPetPresenter> apparelRoomPetPresenter,
    std::shared_ptr<ApparelRoomEditModePresenter> apparelRoomEditModePresenter,
    std::shared_ptr<ApparelRoomEditModeUIBuilder> apparelRoomEditModeUiBuilder,
    std::shared_ptr<ApparelRoomBackgroundEditModeUIBuilder> apparelRoomBackgroundEditModeUiBuilder,
    std::shared_ptr<GameUI::GameCanvas> apparelRoomCanvas,
    std::shared_ptr<GameUI::GameCanvas> apparelRoomBackgroundCanvas,
    std::shared_ptr<ApparelPetCamera> apparelPetCamera)
    : apparelRoomPetPresenter_(std::move(apparelRoomPetPresenter)),
      apparelRoomEditModePresenter_(std::move(apparelRoomEditModePresenter)),
      apparelRoomEditModeUiBuilder_(std::move(apparelRoomEditModeUiBuilder)),
      apparelRoomBackgroundEditModeUiBuilder_(std::move(apparelRoomBackgroundEditModeUiBuilder)),
      apparelRoomCanvas_(std::move(apparelRoomCanvas)),
      apparelRoomBackgroundCanvas_(std::move(apparelRoomBackgroundCanvas)),
      apparelPetCamera_(std::move(apparelPetCamera)) {}

void ApparelRoomTestProcedure::SetUp() {
  apparelRoomEditModeUiBuilder_->Build();
  apparelRoomBackgroundEditModeUiBuilder_->AddToRoot(
      apparelRoomBackgroundEditModeUiBuilder_->GetBackgroundView());
  // The same canvas settings as the room in the game.
  SetUpApparelCanvases(*apparelPetCamera_, *apparelRoomCanvas_, *apparelRoomBackgroundCanvas_);
  apparelRoomPetPresenter_->SetUp();
  apparelRoomEditModePresenter_->SetUp();
}

void ApparelRoomTestProcedure::Update(float deltaTime) { apparelRoomPetPresenter_->OnUpdate(deltaTime); }

void ApparelRoomTestCompositionRoot::OnModuleLoaded_() {
  // The member is assigned before SetUp runs, and Update tests that same member.
  apparelRoomTestProcedure_ = kernel_->Get<ApparelRoomTestProcedure>();
  apparelRoomTestProcedure_->SetUp();
}

void ApparelRoomTestCompositionRoot::Update() {
  // The pointer is empty until OnModuleLoaded_ has run, so frames ticked earlier are skipped.
  if (apparelRoomTestProcedure_) apparelRoomTestProcedure_->Update(GetRuntime().GetTime().DeltaTime());
}

// The factories are defined here because the types in the Inject lists are complete in this file,
// while the header merely forward-declares them.
ENGINE_DI_FACTORY(ApparelRoomEditModePresenter)
ENGINE_DI_FACTORY(ApparelRoomEditModeUIBuilder)
ENGINE_DI_FACTORY(ApparelRoomBackgroundEditModeUIBuilder)
ENGINE_DI_FACTORY(ApparelRoomTestProcedure)

}  // namespace GameLogic::ApparelSystem
