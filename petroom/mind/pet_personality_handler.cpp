/*
 * Chooses a cat's moves and drives the presenters in parts_ that carry them out. A finished walk,
 * run or idle calls OnDestinationReached_, which stops the motion, may draw the next action and
 * reports an awaited dock arrival, so the moves chain themselves once SetUp has started the first
 * walk. Collisions, forced moves and dock runs break into this chain and record a new moving
 * situation. That situation, kept in movingSituationModel, ranks cats in a collision and decides
 * whether a new action may be drawn. SetPetView must supply a view before SetUp.
 */
#include "petroom/mind/pet_personality_handler.h"

#include "engine/core/transform.h"
#include "facilities/areas/area_group_slot.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/movement/pet_idle_presenter.h"
#include "petroom/movement/pet_moving_presenters.h"
#include "petroom/movement/pet_rotating.h"
#include "petroom/movement/random_action_id_generator.h"
#include "petroom/movement/random_position_generator.h"
#include "petroom/movement/trace_target_presenter.h"
#include "petroom/views/pet_view.h"
#include "petroom/widgets/show_notice_presenter.h"

namespace GameLogic::PetRoomSystem {

namespace {
// The values follow the order in which SetPersonality lists the probabilities, so both must change
// together.
enum NextAction { kRun = 0, kWalk = 1, kIdle = 2 };
}  // namespace

PetPersonalityHandler::PetPersonalityHandler(PetPersonalityParts parts) : parts_(std::move(parts)) {
  if (parts_.moveBoundary != nullptr) SetMoveBoundary(parts_.moveBoundary);
}

// Must run again after a view swap, because the presenters hold pointers into the view they were
// given. The lambda fetches the animator view anew at each call, whereas the idle presenter gets
// the one that exists now.
void PetPersonalityHandler::PointMovesAtView_() {
  PetView* view = petView_;
  PetMovingParts moving;
  moving.transform = &view->GetTransform();
  moving.faceTarget = &view->GetFaceTarget();
  moving.activitySetting = &view->GetActivitySetting();
  moving.straightWriter = view->GetStraightWriter();
  moving.animatorView = [view] { return view->GetAnimatorView(); };
  moving.activeHeadTurn = [view](bool on) { view->ActiveFaceTarget(on); };
  parts_.traceTarget->SetParts(moving);
  parts_.walking->SetParts(moving);
  parts_.running->SetParts(moving);
  parts_.idle->SetAnimatorView(view->GetAnimatorView());
  parts_.showNotice->SetView(view);
  parts_.rotating->SetRotateTransform(&view->GetTransform());
}

void PetPersonalityHandler::SetUp() {
  PointMovesAtView_();
  if (parts_.moveBoundary != nullptr) SetMoveBoundary(parts_.moveBoundary);
  // The handler and its parts live as long as the cat.
  parts_.walking->RegisterAnimEndEvent([this] { OnDestinationReached_(); });
  parts_.running->RegisterAnimEndEvent([this] { OnDestinationReached_(); });
  parts_.idle->SetUp();
  parts_.idle->RegisterOnIdleComplete([this] { OnDestinationReached_(); });
  parts_.showNotice->SetRunningPresenter(parts_.running);
  parts_.showNotice->SetWalkingPresenter(parts_.walking);
  parts_.rotating->SetRotatingRate(parts_.arriveDockPointSetting.arriveDockPointRotationSpeed);
  // Started last, with the end callbacks in place, since the end of this walk is what draws the
  // next action.
  WalkToRandomPosition_();
}

void PetPersonalityHandler::SetPersonality(const PetPersonality& personality) {
  personality_ = personality;
  parts_.randomActionId->SetActionProbability(
      {personality.runningProbability, personality.walkingProbability, personality.idlingProbability});
}

void PetPersonalityHandler::SetPetView(PetView* view) {
  petView_ = view;
  // Before the moving presenters exist the view is only stored, and SetUp wires it later.
  if (view != nullptr && parts_.walking) PointMovesAtView_();
}

// The box is read once in this call, so a boundary that moves or changes size must be set again.
// Null is stored too, but leaves the ranges given earlier in place.
void PetPersonalityHandler::SetMoveBoundary(FacilitySystem::MoveBoundary* boundary) {
  parts_.moveBoundary = boundary;
  if (boundary == nullptr) return;
  const GameFramework::Cube box = boundary->GetWorldBoundary();
  if (parts_.randomPosition) parts_.randomPosition->SetRange(box);
  if (parts_.walking) parts_.walking->SetWalkingRange(box);
  if (parts_.running) parts_.running->SetRunningRange(box);
}

void PetPersonalityHandler::OnUpdate(float deltaTime) {
  parts_.walking->OnUpdate(deltaTime);
  parts_.running->OnUpdate(deltaTime);
  parts_.traceTarget->OnUpdate(deltaTime);
  parts_.showNotice->OnUpdate(deltaTime);
  parts_.idle->OnUpdate(deltaTime);
  parts_.rotating->OnUpdate(deltaTime);
}

// Called before a new move so that an earlier walk, run or idle does not go on beside it. Tracing,
// turning and the notice are not stopped here.
void PetPersonalityHandler::StopAllMotion_() {
  if (auto* animator = petView_->GetAnimatorView()) animator->Stop();
  parts_.walking->Stop();
  parts_.running->Stop();
  parts_.idle->Stop();
}

void PetPersonalityHandler::OnDestinationReached_() {
  StopAllMotion_();
  // A cat that follows a target or is in the Facility situation gets no new walk, run or idle; it
  // stays stopped until another call moves it or its target leads it.
  const bool mayAct = !IsTracingTarget() && GetPetMovingSituation() != PetMovingSituation::Facility;
  if (!petView_->HasCameraFrontTransform() && mayAct) {
    switch (parts_.randomActionId->GenerateActionID()) {
      case kRun:
        RunToRandomPosition_();
        break;
      case kWalk:
        WalkToRandomPosition_();
        break;
      default:
        parts_.idle->DoRandomIdleAction(PetIdlePresenter::kRandomAction);
        break;
    }
  }
  // A cat running to a dock tells the dock it arrived.
  parts_.personalityModel->CheckOnBlendMovingDockEndEvent();
}

void PetPersonalityHandler::WalkToRandomPosition_() { parts_.walking->WalkToRandomPosition(); }
void PetPersonalityHandler::RunToRandomPosition_() { parts_.running->RunToRandomPosition(); }

void PetPersonalityHandler::TraceTarget(Engine::Transform* target, bool canMoveToDestination) {
  StopAllMotion_();
  parts_.traceTarget->TraceTarget(target);
  // The target is handed over first, so the tracing check in OnDestinationReached_ sees the new
  // state: a cat already chasing draws no action, one that was just released does.
  if (canMoveToDestination) OnDestinationReached_();
}

bool PetPersonalityHandler::IsTracingTarget() const { return parts_.traceTarget->IsChasing(); }

void PetPersonalityHandler::OnCollisionWithOtherPet(PetMovingSituation petMovingSituation,
                                                    Engine::Vector3 otherPetPosition) {
  if (IsTracingTarget()) return;
  // Handled before the ranks because a facility is answered with a run, not a walk.
  if (petMovingSituation == PetMovingSituation::Facility) {
    RunToReversePosition_(otherPetPosition);
    return;
  }
  const PetMovingSituation own = GetPetMovingSituation();
  // The enum's order is the rank, and the lower or equal side gives way. A cat in Touching (1)
  // ignores one in RandomMoving (0) but walks away from one in RunToFacility (2).
  if (static_cast<int>(petMovingSituation) < static_cast<int>(own)) return;
  // Two cats both heading for a facility are not sent away here; the registered collision callback
  // takes over and the situation stays as it is.
  if (petMovingSituation == PetMovingSituation::RunToFacility && own == PetMovingSituation::RunToFacility) {
    parts_.movingSituationModel->TriggerOnPetCollision();
    return;
  }
  WalkToReversePosition_(otherPetPosition);
}

void PetPersonalityHandler::RunToReversePosition_(Engine::Vector3 otherPosition) {
  StopAllMotion_();
  const Engine::Transform& transform = petView_->GetTransform();
  const Engine::Vector3 position = transform.Position();
  // The position minus the forward direction, as the cats have always turned.
  const Engine::Vector3 d = (position - transform.Rotation() * Engine::Vector3::Forward()).Normalized();
  const Engine::Vector3 n = (otherPosition - position).Normalized();
  // Mirrors d about the line to the other. For a cat at the origin with forward (0, 0, 1) and the
  // other at (0, 0, 1), d is (0, 0, -1) and the dot product -1, so r is (0, 0, 1) and the target
  // lies at z = -0.75, away from the other.
  const Engine::Vector3 r = d - n * (2 * Engine::Vector3::Dot(d, n));
  Engine::Vector3 target = position - Engine::Vector3(r.x, 0, r.z) * kRunAwayDistance;
  target.y = parts_.moveBoundary->GetBoundaryPositionY();
  parts_.running->RunToPosition(target);
  // The dock trigger is left as it is, so a cat pushed off a dock run still runs the dock callback
  // when a later move ends.
  SetPetMovingSituation(PetMovingSituation::RandomMoving);
}

void PetPersonalityHandler::WalkToReversePosition_(Engine::Vector3 otherPosition) {
  StopAllMotion_();
  const Engine::Vector3 position = petView_->GetTransform().Position();
  // The other's position mirrored through the cat: with the cat at x = 2 and the other at x = 3
  // the target is x = 1, so a wider gap gives a longer walk.
  Engine::Vector3 target = position + (position - otherPosition);
  target.y = parts_.moveBoundary->GetBoundaryPositionY();
  parts_.walking->WalkToPosition(target);
  SetPetMovingSituation(PetMovingSituation::RandomMoving);
}

void PetPersonalityHandler::ForceWalk() {
  StopAllMotion_();
  WalkToRandomPosition_();
  SetPetMovingSituation(PetMovingSituation::RandomMoving);
}

void PetPersonalityHandler::ForceRun() {
  StopAllMotion_();
  RunToRandomPosition_();
  SetPetMovingSituation(PetMovingSituation::RandomMoving);
}

// The Facility situation keeps OnDestinationReached_ from drawing a new action. ForceWalk and
// ForceRun lift this by setting RandomMoving.
void PetPersonalityHandler::ForceStop() {
  StopAllMotion_();
  SetPetMovingSituation(PetMovingSituation::Facility);
}

void PetPersonalityHandler::RunToDockTransform(Engine::Transform* dock) {
  StopAllMotion_();
  petView_->SetCameraTransform(dock);
  parts_.running->RunToPosition(dock->Position());
  // Lets the next finished move run the dock callback. The model closes the trigger before the
  // action, so an action that starts another dock run leaves it open for that run.
  parts_.personalityModel->OpenTrigger();
  SetPetMovingSituation(PetMovingSituation::RunToFacility);
}

void PetPersonalityHandler::ShowNoticeInFacility() {
  parts_.showNotice->ShowNotice();
  SetPetMovingSituation(PetMovingSituation::Facility);
}

// Unlike the facility variant this also halts the cat. Touching outranks RandomMoving, so the
// halted cat does not give way to a wandering one.
void PetPersonalityHandler::ShowNoticeInRandomWalk() {
  parts_.showNotice->ShowNotice();
  SetPetMovingSituation(PetMovingSituation::Touching);
  parts_.showNotice->StopInPlace();
  StopAllMotion_();
}

PetMovingSituation PetPersonalityHandler::GetPetMovingSituation() const {
  return parts_.movingSituationModel->GetPetMovingSituation();
}

void PetPersonalityHandler::SetPetMovingSituation(PetMovingSituation situation) {
  parts_.movingSituationModel->SetPetMovingSituation(situation);
}

Engine::Vector3 PetPersonalityHandler::GetPetRandomPosition() { return parts_.randomPosition->GetPosition(); }

void PetPersonalityHandler::StartRotating() { parts_.rotating->StartRotating(); }
void PetPersonalityHandler::SetPetTransform(Engine::Transform* transform) {
  parts_.rotating->SetRotateTransform(transform);
}
void PetPersonalityHandler::SetTargetQuaternion(Engine::Quaternion target) {
  parts_.rotating->SetTargetQuaternion(target);
}
void PetPersonalityHandler::RegisterOnRotateEndEvent(std::function<void()> action) {
  parts_.rotating->RegisterOnRotateEndEvent(std::move(action));
}
void PetPersonalityHandler::RegisterOnBlendingDockEndEvent(std::function<void()> action) {
  parts_.personalityModel->RegisterOnBlendMovingDockEndEvent(std::move(action));
}
// Closes the trigger and drops the callback, so a cat released before arriving no longer reports
// to its dock. The next report needs a new registration and a new dock run.
void PetPersonalityHandler::ReleaseBlendingDockEvent() {
  parts_.personalityModel->ReleaseBlendingDockEvent();
}
void PetPersonalityHandler::RegisterOnNoticeEffectHideEvent(std::function<void()> action) {
  parts_.showNotice->RegisterOnNoticeEffectHideEvent(std::move(action));
}

void PetPersonalityHandler::RegisterOnSetPetMovingSituation(std::function<void(PetMovingSituation)> action) {
  // The callback is stored inside the model itself, so it captures a plain pointer; a shared one
  // would make the model keep itself alive.
  auto* model = parts_.movingSituationModel.get();
  model->RegisterOnSetPetMovingSituation(
      [model, action = std::move(action)] { action(model->GetPetMovingSituation()); });
}

void PetPersonalityHandler::RegisterOnPetCollisionTriggered(std::function<void()> action) {
  parts_.movingSituationModel->RegisterOnPetCollisionTriggered(std::move(action));
}

}  // namespace GameLogic::PetRoomSystem
