/*
 * Assembles the pet room's scene objects: a root with the canvases and the camera under it, then
 * the contents and settings of the two room canvases. Views are attached to their parent first and
 * set up afterwards. The function view's template has to supply the settings button before set-up,
 * because both the set-up hook and the click registration use it. The click handler then opens the
 * settings window through its facade, initialising it on the first click.
 */
#include "petroom/pet_room_stand_ins.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/toolkit/object_checker.h"
#include "ui/cameras/pet_room_camera.h"
#include "ui/canvases/game_canvas.h"
#include "ui/settings/setting_ui.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::PetRoomSystem {

// The template only names the object and adds the view component; set-up is left to the builder.
Engine::ObjectTemplate PetRoomRootViewTemplate() {
  return Engine::ObjectTemplate("PetRoomRoot",
                                [](Engine::GameObject& object) { object.AddComponent<PetRoomRootView>(); });
}

// Stores the pointers without touching the views, so nothing is attached until Build runs.
PetRoomBuilder::PetRoomBuilder(std::shared_ptr<PetRoomRootView> root,
                               std::shared_ptr<GameUI::GameCanvas> petRoomCanvas,
                               std::shared_ptr<GameUI::GameCanvas> petRoomEffectCanvas,
                               std::shared_ptr<GameUI::GameCanvas> apparelRoomCanvas,
                               std::shared_ptr<GameUI::GameCanvas> apparelRoomBackgroundCanvas,
                               std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera)
    : root_(std::move(root)),
      petRoomCanvas_(std::move(petRoomCanvas)),
      petRoomEffectCanvas_(std::move(petRoomEffectCanvas)),
      apparelRoomCanvas_(std::move(apparelRoomCanvas)),
      apparelRoomBackgroundCanvas_(std::move(apparelRoomBackgroundCanvas)),
      petRoomCamera_(std::move(petRoomCamera)) {}

// The root is set up before it receives children. The canvases follow in a fixed order and the
// camera comes last.
void PetRoomBuilder::Build() {
  root_->SetUp();
  AddAndSetUp_(*petRoomCanvas_);
  AddAndSetUp_(*petRoomEffectCanvas_);
  AddAndSetUp_(*apparelRoomCanvas_);
  AddAndSetUp_(*apparelRoomBackgroundCanvas_);
  AddAndSetUp_(*petRoomCamera_);
}

// Attaching comes before SetUp, so a view's set-up hook already runs with the root as its parent.
// The reference is not owned here; the builder's shared_ptr members keep the views alive.
void PetRoomBuilder::AddAndSetUp_(GameFramework::SceneObjectViewBase& view) {
  root_->AddChild(view);
  view.SetUp();
}

// Runs as part of SetUp, so SetParts must have supplied the button by then. The check stands
// before the first use of the pointer.
void FunctionUIView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(settingUIButton_);
  settingUIButton_->SetUp();
}

Engine::ObjectTemplate FunctionUIViewTemplate() {
  return Engine::ObjectTemplate("FunctionUIView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<FunctionUIView>();
    // The rect transform and the button are handed over while the object is being made, which is
    // before anyone can call SetUp on the view.
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    view->SetParts(GameUI::CreateUIButton(object, "settingUIButton_"));
  });
}

PetRoomCanvasBuilder::PetRoomCanvasBuilder(std::shared_ptr<GameUI::GameCanvas> petRoomCanvas,
                                           std::shared_ptr<GameUI::GameCamera> uiCamera,
                                           std::shared_ptr<FunctionUIView> functionUIView,
                                           std::shared_ptr<GameUI::ISettingUIView> settingUIView,
                                           std::shared_ptr<GameUI::SettingUIFacade> settingUIFacade)
    : petRoomCanvas_(std::move(petRoomCanvas)),
      uiCamera_(std::move(uiCamera)),
      functionUIView_(std::move(functionUIView)),
      settingUIView_(std::move(settingUIView)),
      settingUIFacade_(std::move(settingUIFacade)) {}

// Configures the canvas first, then fills it, and registers the click last, because the button is
// reached through the function view.
void PetRoomCanvasBuilder::BuildPetRoomCanvas() {
  petRoomCanvas_->SetUp();
  // This canvas uses the UI camera, while the effect canvas uses the pet room camera.
  petRoomCanvas_->SetGameCamera(*uiCamera_);
  petRoomCanvas_->SetCanvasDistance(1.0f);
  // Order 1 here against 0 on the effect canvas keeps the two apart; change them together.
  petRoomCanvas_->SetOrderInLayer(1);
  petRoomCanvas_->SetCanvasName("PetRoomCanvas");
  GameUI::AddViewAndSetUp(*petRoomCanvas_, functionUIView_);
  // The settings view shares the canvas with the button that opens it and is added after it.
  GameUI::AddViewAndSetUp(*petRoomCanvas_, settingUIView_);
  // Until the loading sequence initialises the window at its end, the first opening does (again later is
  // harmless: it only re-reads the lines, the record and the addresses).
  settingClick_ = functionUIView_->SettingUIButton().RegisterOnClick(
      [facade = settingUIFacade_, initialized = false]() mutable {
        // The flag lives in the closure, not in the builder. Three clicks give one Initialize and
        // three OpenSettingUI calls. The facade is captured as a shared_ptr copy, so the handler
        // does not depend on the builder.
        if (!initialized) facade->Initialize();
        // Set only after Initialize has returned, so if that call throws, the next click tries
        // again.
        initialized = true;
        facade->OpenSettingUI();
      });
}

PetRoomEffectCanvasBuilder::PetRoomEffectCanvasBuilder(
    std::shared_ptr<GameUI::GameCanvas> petRoomEffectCanvas,
    std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera)
    : petRoomEffectCanvas_(std::move(petRoomEffectCanvas)), petRoomCamera_(std::move(petRoomCamera)) {}

// Follows the same steps as the room canvas but adds no views and registers no clicks.
void PetRoomEffectCanvasBuilder::Build() {
  petRoomEffectCanvas_->SetUp();
  // The camera wrapper is asked for its inner camera here; the UI camera of the other canvas is
  // passed directly.
  petRoomEffectCanvas_->SetGameCamera(petRoomCamera_->GetCamera());
  // Distance 3.5 is measured for the pet room camera and the room canvas's 1 for the UI camera, so
  // the two numbers do not compare directly.
  petRoomEffectCanvas_->SetCanvasDistance(3.5f);
  petRoomEffectCanvas_->SetOrderInLayer(0);
  petRoomEffectCanvas_->SetCanvasName("PetRoomEffectCanvas");
}

ENGINE_DI_FACTORY(PetRoomBuilder)
ENGINE_DI_FACTORY(PetRoomCanvasBuilder)
ENGINE_DI_FACTORY(PetRoomEffectCanvasBuilder)
ENGINE_DI_FACTORY(TouchScreenSwitcher)
ENGINE_DI_FACTORY(DisplayPetRoomFacade)

}  // namespace GameLogic::PetRoomSystem
