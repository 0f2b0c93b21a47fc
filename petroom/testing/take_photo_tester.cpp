/*
 * Takes the camera from the container once the modules are loaded, prepares and shows it, then
 * steers it by key presses.
 */
#include "petroom/testing/take_photo_tester.h"

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "ui/cameras/pet_camera.h"

namespace GameLogic::PetRoomSystem {

void TakePhotoTester::OnModuleLoaded_() {
  petCamera_ = kernel_->Get<GameUI::PetCamera>();
  petCamera_->SetUp();
  petCamera_->Initialize();
  petCamera_->Show();
}

void TakePhotoTester::Update() {
  // Update may run before OnModuleLoaded_ has fetched the camera; keys are ignored until then.
  if (!petCamera_) return;
  const Engine::Input& input = GetRuntime().GetInput();
  if (input.GetKeyDown(Engine::KeyCode::M)) {
    // Rotation is switched off before the alignment, so the two do not compete for the camera's
    // direction.
    petCamera_->DisableRotate();
    petCamera_->AlignDirectionForShiftTargetPosition();
  }
  if (input.GetKeyDown(Engine::KeyCode::R)) petCamera_->EnableRotate();
  if (input.GetKeyDown(Engine::KeyCode::Escape)) petCamera_->SetTarget(GetGameObject().GetTransform());
}

}  // namespace GameLogic::PetRoomSystem
