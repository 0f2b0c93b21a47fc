/*
 * Implements the stage on which a cat is shown while it is dressed: its camera, one model per
 * rarity, turning by drag and the sit and idle animations. The templates at the end build the
 * objects; the view's set-up then collects the components of each model into lists that share the
 * model order, so a rarity serves as index into them. Calls for a rarity go through that index to
 * the model's component. Turning runs from the view's OnUpdate, which polls the pointer, casts a
 * ray through the apparel camera and rotates the model that was hit.
 */
#include "apparel/views/apparel_room_pets.h"

#include <fmt/format.h>

#include "apparel/customize/pet_customize.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/exceptions.h"
#include "framework/toolkit/object_checker.h"
#include "ui/canvases/game_canvas.h"

namespace GameLogic::ApparelSystem {

using PetRoomSystem::PetRarity;

ENGINE_DI_FACTORY(ApparelRoomPetPresenter)
ENGINE_DI_FACTORY(OutfitPetPresenter)

void ApparelPetCamera::SetUpApparelCamera() {
  GameFramework::ObjectChecker::CheckNull(demonstrationCamera_);
  demonstrationCamera_->SetUp();
}

void ApparelPetCamera::SetPetCameraActive(bool active) {
  GameFramework::ObjectChecker::CheckNull(demonstrationCamera_);
  // Switches the camera's whole object, not just its rendering; Rotate_ tests whether its camera
  // is active in the hierarchy.
  demonstrationCamera_->GetGameObject().SetActive(active);
}

void RotatePetTriggerObject::SetUp() {
  GameFramework::ObjectChecker::CheckNull(rotateApparelPet_);
  // Remembers the model's starting angles. EnableRotate returns to them, so this has to run first
  // and while the model still faces as built.
  originRotation_ = rotateApparelPet_->LocalEulerAngles();
}

// Puts the cat back to its starting angles, drops any drag in progress and accepts input after
// delayOpenRotateTime_, so the press that opened the view does not turn the cat at once.
void RotatePetTriggerObject::EnableRotate() {
  GameFramework::ObjectChecker::CheckNull(rotateApparelPet_);
  rotateApparelPet_->SetLocalEulerAngles(originRotation_);
  isPlayerEnableRotatePet_ = false;
  isRaycastHitTarget_ = false;
  eventInvoker_.Invoke([this] { isPlayerEnableRotatePet_ = true; }, delayOpenRotateTime_);
}

void RotatePetTriggerObject::DisableRotate() {
  isPlayerEnableRotatePet_ = false;
  isRaycastHitTarget_ = false;
}

void RotatePetTriggerObject::OnUpdate(float deltaTime) {
  // Ticked before the flag test, because the delayed call that sets the flag comes from this
  // invoker; below the return it would never fire.
  eventInvoker_.OnUpdate(deltaTime);
  if (!isPlayerEnableRotatePet_) return;
  const Engine::Input& input = GetRuntime().GetInput();
  if (input.GetMouseButtonDown(0)) MouseDownEvent();
  if (input.GetMouseButtonUp(0)) MouseUpEvent_();
  // With two or more fingers down this branch is skipped, so touch phases start or end a drag for
  // a single finger.
  if (input.TouchCount() == 1) {
    const Engine::Touch& touch = input.GetTouch(0);
    if (touch.phase == Engine::TouchPhase::Began) MouseDownEvent();
    if (touch.phase == Engine::TouchPhase::Ended) MouseUpEvent_();
  }
  // Runs after the press is handled, so in the frame of a press the anchor is already the current
  // pointer and the cat does not jump.
  Rotate_();
}

void RotatePetTriggerObject::MouseDownEvent() { CheckHitPet(kPetTag); }

void RotatePetTriggerObject::CheckHitPet(const std::string& petTag) {
  GameFramework::ObjectChecker::CheckNull(rotateApparelPetCamera_);
  const Engine::Vector3 pointer = GetRuntime().GetInput().MousePosition();
  const auto hit =
      GetRuntime().GetPhysics().Raycast(rotateApparelPetCamera_->ScreenPointToRay(pointer), kRayLength);
  // The tag is read from the object that owns the collider, so the two must sit on the same
  // object. A miss returns before the anchors are touched.
  if (!hit || hit->collider == nullptr || !hit->collider->GetGameObject().CompareTag(petTag)) return;
  isRaycastHitTarget_ = true;
  // The angle and pointer at the press are the anchor of the drag; Rotate_ measures from them
  // instead of adding up per-frame steps, so no error accumulates.
  mouseDownRotation_ = rotateApparelPet_->LocalEulerAngles();
  mouseDownPosition_ = pointer;
}

void RotatePetTriggerObject::MouseUpEvent_() {
  if (!isRaycastHitTarget_) return;
  isRaycastHitTarget_ = false;
  mouseDownRotation_ = rotateApparelPet_->LocalEulerAngles();
}

void RotatePetTriggerObject::Rotate_() {
  if (!isRaycastHitTarget_ || rotateApparelPetCamera_ == nullptr ||
      !rotateApparelPetCamera_->GetGameObject().ActiveInHierarchy()) {
    return;
  }
  // Pressed at x 400 with the cat at 180 degrees, a pointer at 430 gives dx 30 and an angle of
  // 150; at 380 it gives -20 and 200.
  const float dx = GetRuntime().GetInput().MousePosition().x - mouseDownPosition_.x;
  // One pixel is one degree; vertical movement and the other two angles are ignored.
  rotateApparelPet_->SetLocalEulerAngles({0, mouseDownRotation_.y - dx, 0});
}

void ApparelRoomPetAnimator::PlayCycleAnimation() { Play_(kCycleStart); }
void ApparelRoomPetAnimator::PlaySitDownAnimation() { Play_(kSitDown); }

void ApparelRoomPetAnimator::Play_(const char* trigger) {
  GameFramework::ObjectChecker::CheckNull(apparelCatAnimator_);
  // A trigger stays set until a transition consumes it, so both are cleared first; otherwise an
  // earlier request could fire after the new one.
  apparelCatAnimator_->ResetTrigger(kCycleStart);
  apparelCatAnimator_->ResetTrigger(kSitDown);
  apparelCatAnimator_->SetTrigger(trigger);
}

void RarityPetsView::SetUpHook_() {
  // Cleared so that a second set-up does not append duplicates and shift the lists against
  // rarityCats_.
  petCustomizes_.clear();
  rotatePetTriggerObjects_.clear();
  apparelRoomPetAnimators_.clear();
  for (auto* cat : rarityCats_) {
    GameFramework::ObjectChecker::CheckNull(cat);
    petCustomizes_.push_back(cat->GetComponent<PetCustomize>());
    auto* rotate = cat->GetComponent<RotatePetTriggerObject>();
    GameFramework::ObjectChecker::CheckNull(rotate);
    rotate->SetUp();
    rotatePetTriggerObjects_.push_back(rotate);
    // Stays empty for a view without animators; the other two lists get one entry per model, in
    // model order.
    if (HasAnimators_()) apparelRoomPetAnimators_.push_back(cat->GetComponent<ApparelRoomPetAnimator>());
  }
  GameFramework::ObjectChecker::CheckNull(apparelPetCamera_.get());
  GameFramework::ObjectChecker::CheckNull(apparelPetCamera_->GetApparelCamera());
  for (auto* rotate : rotatePetTriggerObjects_)
    rotate->SetCamera(apparelPetCamera_->GetApparelCamera()->GetCamera());
}

// Turns a rarity into a list position and throws when no model stands there: with five models, 0
// to 4 pass and 5 throws.
std::size_t RarityPetsView::Index_(PetRarity rarity) const {
  const auto index = static_cast<std::size_t>(rarity);
  if (index >= rarityCats_.size()) {
    throw GameFramework::IndexOutOfRangeException(
        fmt::format("no stage model of rarity {} among {}", index, rarityCats_.size()));
  }
  return index;
}

void RarityPetsView::CloseAllPet() {
  for (auto* cat : rarityCats_) cat->SetActive(false);
}

// Shows one model without hiding the others, so a change of rarity needs CloseAllPet first.
void RarityPetsView::OpenCurrentUsingPet(PetRarity rarity) { rarityCats_[Index_(rarity)]->SetActive(true); }

PetCustomize* RarityPetsView::GetCurrentCustomize(PetRarity rarity) const {
  const std::size_t index = Index_(rarity);
  // The index fits the models but the component list is still empty, which means set-up has not
  // run.
  if (index >= petCustomizes_.size()) throw GameFramework::NullReferenceException("the stage is not set up");
  return petCustomizes_[index];
}

void RarityPetsView::SetPetTexture(PetRarity rarity, const PetRoomSystem::PetTexture& texture) {
  auto* customize = GetCurrentCustomize(rarity);
  GameFramework::ObjectChecker::CheckNull(customize);
  customize->SetPetTexture(texture);
}

void RarityPetsView::SetFaceTexture(PetRarity rarity, const PetRoomSystem::PetTexture& texture) {
  auto* customize = GetCurrentCustomize(rarity);
  GameFramework::ObjectChecker::CheckNull(customize);
  customize->SetFaceTexture(texture);
}

void RarityPetsView::EnableRotate(PetRarity rarity) {
  // Before set-up the list is empty, so at() throws std::out_of_range here.
  rotatePetTriggerObjects_.at(Index_(rarity))->EnableRotate();
}

void RarityPetsView::DisableRotate(PetRarity rarity) {
  rotatePetTriggerObjects_.at(Index_(rarity))->DisableRotate();
}

void RarityPetsView::OnUpdate(float deltaTime) {
  // Hidden models are ticked too, which keeps their delayed calls running; those with turning off
  // return right after that.
  for (auto* rotate : rotatePetTriggerObjects_) rotate->OnUpdate(deltaTime);
}

void ApparelRoomPetView::PlaySitDownAnimation(PetRarity rarity) {
  auto* animator = apparelRoomPetAnimators_.at(Index_(rarity));
  GameFramework::ObjectChecker::CheckNull(animator);
  animator->PlaySitDownAnimation();
}

void ApparelRoomPetView::PlayCycleAnimation(PetRarity rarity) {
  auto* animator = apparelRoomPetAnimators_.at(Index_(rarity));
  GameFramework::ObjectChecker::CheckNull(animator);
  animator->PlayCycleAnimation();
}

namespace {

// The trigger names come from the constants that Play_ sets, so the graph and the calls cannot
// drift apart; each trigger leads to its own state.
Engine::AnimatorSettings StageAnimatorSettings() {
  Engine::AnimatorSettings settings;
  Engine::AnimatorLayerSettings layer;
  layer.states.push_back({"ApparelCycle", 2.0f, "", true});
  layer.states.push_back({"ApparelSitDown", 2.0f});
  settings.layers.push_back(layer);
  for (const char* trigger : {ApparelRoomPetAnimator::kCycleStart, ApparelRoomPetAnimator::kSitDown})
    settings.parameters.push_back({trigger, Engine::AnimatorParameterType::Trigger});
  settings.transitions.push_back({0, "", ApparelRoomPetAnimator::kCycleStart, "ApparelCycle"});
  settings.transitions.push_back({0, "", ApparelRoomPetAnimator::kSitDown, "ApparelSitDown"});
  return settings;
}

// The stage stands apart from the room, below it, where the room's cameras and touches never reach.
constexpr Engine::Vector3 kStagePosition{0, -50, 0};

// One dressable model per rarity on its stand, touchable by the turning ray; hidden until the room opens.
template <class View>
void FillRarityModels(Engine::GameObject& root, bool withAnimators) {
  // The camera template uses the same position, so camera and models keep their distance; moving
  // one alone would take the cat out of view.
  root.GetTransform().SetLocalPosition(kStagePosition);
  auto* view = root.AddComponent<View>();
  std::vector<Engine::GameObject*> cats;
  // Stars count from 1 but land in the list from 0, so PetStar3Model is found at index 2.
  for (int star = 1; star <= 5; ++star) {
    auto& model = root.CreateChild(fmt::format("PetStar{}Model", star));
    model.GetTransform().SetLocalPosition({0, 0, 3});
    // CheckHitPet accepts a hit on this tag, so a model without it could not be turned.
    model.SetTag(RotatePetTriggerObject::kPetTag);
    auto* body = model.AddComponent<Engine::CapsuleCollider>();
    body->SetRadius(0.4f);
    body->SetHeight(1.2f);
    body->SetCenter({0, 0.4f, 0});
    auto* customize = model.AddComponent<PetCustomize>();
    customize->SetParts({std::make_shared<PetRoomSystem::PetSkinMaterial>()});
    AddCatSkeleton(model, *customize);
    // The model's own transform is what turns, so collider and skeleton follow together.
    model.AddComponent<RotatePetTriggerObject>()->SetParts(&model.GetTransform());
    // Has to agree with the view's HasAnimators_, since set-up looks for the animator component on
    // that answer.
    if (withAnimators) {
      auto* animator = model.AddComponent<Engine::Animator>(StageAnimatorSettings());
      model.AddComponent<ApparelRoomPetAnimator>()->SetParts(animator);
    }
    model.SetActive(false);
    cats.push_back(&model);
  }
  view->SetParts(std::move(cats));
}

}  // namespace

Engine::ObjectTemplate ApparelPetCameraTemplate() {
  return Engine::ObjectTemplate("ApparelPetCamera", [](Engine::GameObject& root) {
    root.GetTransform().SetLocalPosition(kStagePosition);
    auto* camera = root.AddComponent<ApparelPetCamera>();
    auto& rig = GameUI::GameCameraTemplate("demonstrationCamera_", {"Pet"}).Instantiate(root);
    // Showing the rig must not bring another audio listener to life along with the camera.
    rig.GetComponent<Engine::AudioListener>()->SetEnabled(false);
    // Starts hidden; SetPetCameraActive(true) shows it.
    rig.SetActive(false);
    camera->SetParts(rig.GetComponent<GameUI::GameCamera>());
  });
}

Engine::ObjectTemplate ApparelRoomPetViewTemplate() {
  return Engine::ObjectTemplate("ApparelRoomPetView", [](Engine::GameObject& root) {
    FillRarityModels<ApparelRoomPetView>(root, true);
  });
}

Engine::ObjectTemplate OutfitPetViewTemplate() {
  return Engine::ObjectTemplate(
      "OutfitPetView", [](Engine::GameObject& root) { FillRarityModels<OutfitPetView>(root, false); });
}

}  // namespace GameLogic::ApparelSystem
