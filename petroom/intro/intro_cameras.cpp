/*
 * Moves the intro's cameras along dolly paths and builds two of the rigs from templates. The
 * cameras' Update methods pass the frame time to Ride or Roam, which do the work and can also be
 * called with a chosen time step. One camera rides a single path and then starts the cat's
 * timeline, one turns to the cats slot by slot, and one travels four paths with a pause after each
 * arrival. The rides treat path position 1 as the end.
 */
#include "petroom/intro/intro_cameras.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/timeline_player.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"

namespace GameLogic::PetRoomSystem {

// Clearing finished_ arms Update again, so a replay reports its end too.
void IntroCatAnim::Play() {
  timeline_->SetEnabled(true);
  timeline_->Play();
  finished_ = false;
}

void IntroCatAnim::Update() {
  // An enabled timeline that no longer plays has run out. A disabled one does not count, which
  // keeps this quiet until Play.
  if (finished_ || timeline_ == nullptr || !timeline_->IsEnabled() || timeline_->IsPlaying()) return;
  // Set before the end action runs, so an action that calls Play again is not undone afterwards.
  finished_ = true;
  timeline_->SetEnabled(false);
  if (catAnimator_ != nullptr) catAnimator_->Play("Idle");
  onTimelineEnd_();
}

void IntroVirtualCamera::SetUpHook_() {
  Hide();
  finished_ = false;
}

// Fires when the cat's timeline ends, which is later than onPathFinished_. SetParts must have
// supplied the cat animation.
void IntroVirtualCamera::RegisterOnIntroAnimEndEvent(std::function<void()> onIntroAnimEnd) {
  introCatAnim_->RegisterOnTimelineEndEvent(std::move(onIntroAnimEnd));
}

Engine::Vector3 IntroVirtualCamera::GetLookTargetPosition() const { return lookTarget_->Position(); }
Engine::Vector3 IntroVirtualCamera::GetCameraPosition() const { return camera_->GetTransform().Position(); }

void IntroVirtualCamera::Update() { Ride(GetRuntime().GetTime().DeltaTime()); }

void IntroVirtualCamera::Ride(float deltaTime) {
  auto* dolly = camera_ != nullptr ? camera_->GetTrackedDolly() : nullptr;
  if (finished_ || dolly == nullptr) return;
  dolly->pathPosition += kSpeed * deltaTime;
  if (dolly->pathPosition < 1) return;
  // Marks the arrival, so later frames neither restart the cat nor repeat the path event until
  // SetUpHook_ clears the flag.
  finished_ = true;
  if (introCatAnim_ != nullptr) introCatAnim_->Play();
  onPathFinished_();
}

void RoundaboutCamera::SetTarget(Engine::Transform* target) { camera_->SetLookAt(target); }

void RoundaboutCamera::SwitchToNextPet_() {
  const int slots = compositePetViewContainer_ ? compositePetViewContainer_->GetPetAmount() : 0;
  // Limits the round to slots that exist: with 3 slots and kLastSlot not below 2, the index goes
  // 0, 1, 2, 0. With no slots it falls back to 0.
  const int last = std::min(kLastSlot, slots - 1);
  index_ = index_ + 1 > last ? 0 : index_ + 1;
}

void RoundaboutCamera::Update() {
  Roam(GetRuntime().GetTime().DeltaTime(), GetRuntime().GetInput().GetKeyDown(Engine::KeyCode::Space));
}

void RoundaboutCamera::Roam(float deltaTime, bool spacePressed) {
  timer_.AddTime(deltaTime);
  if (auto* dolly = camera_ != nullptr ? camera_->GetTrackedDolly() : nullptr) dolly->pathPosition += kSpeed;
  if (spacePressed) SwitchToNextPet_();
  // With no cats, index 0 is already out of range (0 >= 0) and the look target stays where it is.
  if (!compositePetViewContainer_ || lookTarget_ == nullptr ||
      index_ >= compositePetViewContainer_->GetPetAmount())
    return;
  const Engine::Vector3 cat =
      compositePetViewContainer_->GetPetOfSlotIndex(index_)->GetTransform()->Position();
  // Covers a share of the remaining distance per frame: at a share of 0.5, 8 units become 4, then
  // 2. The clamp keeps a long frame from carrying the target past the cat, which LerpUnclamped
  // would allow.
  lookTarget_->SetPosition(Engine::Vector3::LerpUnclamped(lookTarget_->Position(), cat,
                                                          std::clamp(lerpSpeed_ * deltaTime, 0.0f, 1.0f)));
}

void IntroCamera::SetParts(Engine::VirtualCamera* camera, std::array<Engine::DollyPath*, 4> paths) {
  camera_ = camera;
  paths_ = paths;
}

// Counts from path 0 but does not put it on the dolly, so the camera must arrive already set to
// its first path.
void IntroCamera::Start() {
  currentDollyIndex_ = 0;
  invoker_.Register("SwitchToNextPath_", [this] { SwitchToNextPath_(); });
}

void IntroCamera::Update() { Ride(GetRuntime().GetTime().DeltaTime()); }

void IntroCamera::Ride(float deltaTime) {
  // Runs first, so a path switch that comes due resets the position before it is checked below.
  invoker_.OnUpdate(deltaTime);
  auto* dolly = camera_ != nullptr ? camera_->GetTrackedDolly() : nullptr;
  if (dolly == nullptr) return;
  if (dolly->pathPosition >= 1) {
    dolly->pathPosition = 1;
    // The flag keeps the frames spent waiting at the end from scheduling the switch again.
    if (!switching_) {
      switching_ = true;
      invoker_.Invoke("SwitchToNextPath_", kSwitchDelay);
    }
    return;
  }
  dolly->pathPosition += kSpeed * deltaTime;
}

void IntroCamera::SwitchToNextPath_() {
  // The old index is the path just finished: 0 leads to paths_[1], 2 to paths_[3]. At 3 the early
  // return leaves switching_ true, so no further switch is scheduled.
  const int before = currentDollyIndex_++;
  if (before >= 3) return;  // rests at the end of the fourth path
  auto* dolly = camera_->GetTrackedDolly();
  dolly->path = paths_[static_cast<std::size_t>(currentDollyIndex_)];
  dolly->pathPosition = 0;
  switching_ = false;
}

namespace {

// A virtual camera riding a two-point path, looking at its own target.
template <typename View>
View* BuildRig(Engine::GameObject& root) {
  auto* view = root.AddComponent<View>();
  auto& path = root.CreateChild("DollyPath");
  auto* dollyPath = path.AddComponent<Engine::DollyPath>();
  dollyPath->SetWaypoints({{-4, 3, -8}, {4, 3, -8}});
  // The templates below look this child up by name, so the strings must stay the same.
  auto& lookTarget = root.CreateChild("lookTarget_");
  auto* camera = root.CreateChild("camera_").AddComponent<Engine::VirtualCamera>();
  camera->AddTrackedDolly().path = dollyPath;
  camera->SetLookAt(&lookTarget.GetTransform());
  return view;
}

}  // namespace

Engine::ObjectTemplate IntroVirtualCameraTemplate() {
  return Engine::ObjectTemplate("IntroVirtualCamera", [](Engine::GameObject& root) {
    auto* view = BuildRig<IntroVirtualCamera>(root);
    auto& cat = root.CreateChild("introCatAnim_");
    auto* anim = cat.AddComponent<IntroCatAnim>();
    auto* timeline = cat.AddComponent<Engine::TimelinePlayer>(5.0f);
    // Stays off until the camera reaches the end of its path, when Ride turns it on through Play.
    timeline->SetEnabled(false);
    // No animator is given here, so Update skips the "Idle" step when the timeline ends.
    anim->SetParts(timeline, nullptr);
    view->SetParts(root.GetComponentInChildren<Engine::VirtualCamera>(true),
                   root.GetTransform().Find("lookTarget_"), anim);
  });
}

Engine::ObjectTemplate RoundaboutCameraTemplate() {
  return Engine::ObjectTemplate("RoundaboutCamera", [](Engine::GameObject& root) {
    auto* view = BuildRig<RoundaboutCamera>(root);
    // A developer's show camera: below the room's own cameras.
    root.GetComponentInChildren<Engine::VirtualCamera>(true)->SetPriority(0);
    view->SetParts(root.GetComponentInChildren<Engine::VirtualCamera>(true),
                   root.GetTransform().Find("lookTarget_"));
  });
}

}  // namespace GameLogic::PetRoomSystem
