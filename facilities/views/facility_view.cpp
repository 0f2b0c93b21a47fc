/*
 * Runs a facility's use by a group of cats, from docking to release. SetParts makes one handler
 * per possible cat, and the dock points, template view and event receiver are attached afterwards.
 * OnMultiPetEnter hands the cats to the handlers. Once every dock reports its arrival,
 * OnPetStandBy_ selects a path clip and sends the cats along it. The clip's events come back
 * through FacilityAnimEvent, which passes them to the animators of the cats in its slots.
 */
#include "facilities/views/facility_view.h"

#include <fmt/format.h>

#include <map>
#include <string>

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "facilities/views/facility_template_view.h"
#include "framework/logging/game_logger.h"
#include "framework/toolkit/object_checker.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/docks/pet_dock_trigger_view.h"
#include "petroom/mind/pet_interactive_handler.h"
#include "petroom/views/pet_presenter.h"

namespace GameLogic::FacilitySystem {

// Registered once under an id, so OnPetStandBy_ can start the delayed reset by that id.
FacilityView::FacilityView() {
  invoker_.Register(kResetActionId_, [this] { ResetActionId_(); });
}

FacilityView::~FacilityView() = default;

// Must come before SetDockTransform and SetFacilityAnimView, which pass their data only to
// handlers that already exist. Without a trigger view no handlers are made, and the facility can
// take no cats.
void FacilityView::SetParts(Parts parts) {
  parts_ = std::move(parts);
  SetUpHook_();
  parts_.areaMarkObject->SetActive(false);
  // A facility that leads to another area starts with its triggers inactive, and it counts as
  // existing only if it has a trigger view.
  if (parts_.runToOtherArea) {
    for (auto* trigger : parts_.petDockTriggerViews) trigger->SetTriggerActive(false);
    isFacilityExist_ = !parts_.petDockTriggerViews.empty();
  }
  if (parts_.petDockTriggerViews.empty()) return;
  // All handlers share the first trigger view, and their index tells them apart. It is also the
  // slot in petInteractiveHandler_ and the number OnDockReleased_ gets back.
  PetRoomSystem::PetDockTriggerView* trigger = parts_.petDockTriggerViews.front();
  for (int i = 0; i < kMaximumPetAmount; ++i) {
    auto handler = std::make_unique<PetRoomSystem::PetInteractiveHandler>(i, trigger);
    // The docks live as long as the view.
    handler->RegisterOnPetStandByEvent([this] { OnPetStandBy_(); });
    handler->RegisterOnFacilityAnimEndEvent(
        [this](int index, const std::shared_ptr<PetRoomSystem::PetPresenter>&) { OnDockReleased_(index); });
    handler->RegisterOnSwitchPetArea(
        [this](const std::shared_ptr<PetRoomSystem::PetPresenter>& pet) { OnSwitchPetArea_(pet); });
    petInteractiveHandler_[static_cast<std::size_t>(i)] = std::move(handler);
  }
  // Comes last, when the handlers and their callbacks are in place. This switches the trigger's
  // object, which is separate from the SetTriggerActive call above.
  trigger->GetGameObject().SetActive(true);
}

void FacilityView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckListNull(parts_.petDockTriggerViews);
  GameFramework::ObjectChecker::CheckNull(parts_.areaMarkObject);
}

// Null is allowed and detaches the template. Setting the same view again is harmless, as its SetUp
// does its work only once.
void FacilityView::SetFacilityTemplateView(FacilityTemplateView* templateView) {
  facilityTemplateView_ = templateView;
  if (facilityTemplateView_ != nullptr) facilityTemplateView_->SetUp();
}

// Dock i belongs to handler i, so docks beyond the number of handlers are cut off before the list
// is indexed below.
void FacilityView::SetDockTransform(std::vector<Engine::Transform*> docks) {
  if (docks.size() > static_cast<std::size_t>(kMaximumPetAmount)) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             fmt::format("{} has {} dock points, at most {} are used", GetGameObject().Name(),
                                         docks.size(), kMaximumPetAmount));
    docks.resize(kMaximumPetAmount);
  }
  docks_ = std::move(docks);
  for (std::size_t i = 0; i < docks_.size(); ++i)
    if (petInteractiveHandler_[i]) petInteractiveHandler_[i]->SetDockTransform(docks_[i]);
  // Bounds the loops for entering and standing by, so handlers without a dock are not waited for.
  totalPetCount_ = static_cast<int>(docks_.size());
}

// Handlers made later do not get the receiver, so this has to follow SetParts.
void FacilityView::SetFacilityAnimView(FacilityAnimEvent* animEvent) {
  animEvent_ = animEvent;
  for (auto& handler : petInteractiveHandler_)
    if (handler) handler->SetFacilityAnimator(animEvent);
}

void FacilityView::OpenTrigger() {
  if (!parts_.petDockTriggerViews.empty())
    parts_.petDockTriggerViews.front()->GetGameObject().SetActive(true);
}

const std::vector<FacilityAmountProbability>& FacilityView::GetDockProbabilities() const {
  // Static, so the returned reference stays valid when there is no template view.
  static const std::vector<FacilityAmountProbability> kNone;
  return facilityTemplateView_ != nullptr ? facilityTemplateView_->GetPathAmountProbabilities() : kNone;
}

// Every handler lets go of its former cat before the new group is placed. With two docks and one
// cat, handler 0 takes the cat and handler 1 is filled without one. Each dock needs its handler,
// so SetParts with a trigger view must have run.
void FacilityView::OnMultiPetEnter(
    const std::vector<std::shared_ptr<PetRoomSystem::PetPresenter>>& petPresenters) {
  // Set before any cat enters, because OnPetStandBy_ chooses the path by this number.
  enterPetAmount_ = static_cast<int>(petPresenters.size());
  for (auto& handler : petInteractiveHandler_)
    if (handler) handler->OnFacilityRelease();
  for (int i = 0; i < totalPetCount_; ++i) {
    auto& handler = *petInteractiveHandler_[static_cast<std::size_t>(i)];
    if (i < enterPetAmount_) {
      handler.OnPetEnter(petPresenters[static_cast<std::size_t>(i)], parts_.runToOtherArea);
    } else {
      handler.FillPetEnter();
    }
    // No other cat enters while these play.
    handler.DisableFacilityTrigger();
  }
}

// Called for each arrival, but only a call that finds all docks reached goes on. With two docks,
// the first arrival returns in the loop while the other dock is still open.
void FacilityView::OnPetStandBy_() {
  for (int i = 0; i < totalPetCount_; ++i)
    if (!petInteractiveHandler_[static_cast<std::size_t>(i)]->IsPetArrivedDock()) return;
  if (facilityTemplateView_ == nullptr || animEvent_ == nullptr) return;
  if (facilityTemplateView_->GetPathsCatDictionary().count(enterPetAmount_) == 0) {
    // Nothing to play for that many cats (logged at set-up): the cats go instead of waiting docked.
    OnPetRelease();
    return;
  }
  // The draw goes by the cats that entered, not by the docks: one cat on a two-dock facility gets
  // a one-cat path.
  if (Engine::Animator* path = facilityTemplateView_->GetPetPlayPathAnim())
    path->SetInteger("ActionID", facilityTemplateView_->GetRandomAnimationIndex(enterPetAmount_));
  for (int i = 0; i < totalPetCount_; ++i) {
    auto& handler = *petInteractiveHandler_[static_cast<std::size_t>(i)];
    if (handler.IsPlayingPetExist()) {
      handler.MoveByPath();
    } else {
      handler.FillByPath();
    }
  }
  // The id is held for a moment so the animator can act on it, then cleared so the clip does not
  // start again when the animator is back in "Idle".
  invoker_.Invoke(kResetActionId_, kActionIdHoldSeconds);
}

// Runs after a delay, so the facility may have been switched off or lost its template in the
// meantime; both are looked up afresh.
void FacilityView::ResetActionId_() {
  if (!GetGameObject().ActiveInHierarchy() || facilityTemplateView_ == nullptr) return;
  if (Engine::Animator* path = facilityTemplateView_->GetPetPlayPathAnim()) path->SetInteger("ActionID", 0);
}

// The delayed reset advances only here.
void FacilityView::Update() { invoker_.OnUpdate(GetRuntime().GetTime().DeltaTime()); }

// Opens the trigger again for the one dock that was released, and not while the facility is
// inactive.
void FacilityView::OnDockReleased_(int index) {
  if (GetGameObject().ActiveInHierarchy())
    petInteractiveHandler_[static_cast<std::size_t>(index)]->EnableFacilityTrigger();
}

void FacilityView::OnSwitchPetArea_(const std::shared_ptr<PetRoomSystem::PetPresenter>& pet) {
  if (parts_.runToOtherArea && pet) pet->SetAreaData(parts_.otherAreaId);
}

// Also the way out when no path fits the cat count. It covers all handlers, with or without a
// dock, and then puts the path animator back to its start.
void FacilityView::OnPetRelease() {
  for (auto& handler : petInteractiveHandler_)
    if (handler) handler->OnFacilityRelease();
  enterPetAmount_ = 0;
  if (facilityTemplateView_ != nullptr) facilityTemplateView_->InitializeFacilityAnimator();
}

// One entry per handler slot, null where the handler is missing, so an index in the result is also
// the slot. Callers must expect nulls.
std::vector<std::shared_ptr<PetRoomSystem::PetPresenter>> FacilityView::GetPlayingPetPresenters() const {
  std::vector<std::shared_ptr<PetRoomSystem::PetPresenter>> pets;
  for (const auto& handler : petInteractiveHandler_)
    pets.push_back(handler ? handler->GetCurrentPresenter() : nullptr);
  return pets;
}

void FacilityView::SetAreaMarkActive(bool active) {
  if (parts_.areaMarkObject != nullptr) parts_.areaMarkObject->SetActive(active);
}

// An index outside the slots is ignored, and null empties a slot. The view is held as a plain
// pointer, so its slot must be emptied or replaced before the view goes away.
void FacilityAnimEvent::SetCurrentPetView(int index, PetRoomSystem::PetAnimatorView* petView) {
  if (index >= 0 && index < kPetAmount) currentPetViews_[static_cast<std::size_t>(index)] = petView;
}

// Null stands for both an empty slot and an index out of range. The play, trigger and blend
// methods rely on this to skip absent cats.
PetRoomSystem::PetAnimatorView* FacilityAnimEvent::GetCurrentPetView(int index) const {
  return index >= 0 && index < kPetAmount ? currentPetViews_[static_cast<std::size_t>(index)] : nullptr;
}

void FacilityAnimEvent::PlayPetAnim_(int index, const std::string& state) {
  if (auto* pet = GetCurrentPetView(index)) pet->PlayPetAnimation(state);
}

void FacilityAnimEvent::TriggerPetAnim_(int index, const std::string& trigger) {
  if (auto* pet = GetCurrentPetView(index)) pet->TriggerPetAnimation(trigger);
}

void FacilityAnimEvent::BlendingPetAnim_(int index, const std::string& action) {
  auto* pet = GetCurrentPetView(index);
  if (pet == nullptr) return;
  pet->PetAnimation(action);
  // Each blend resets its own cat; a cat gone by then is left alone.
  eventInvoker_.Invoke(GameFramework::Timer::Action([this, index] {
                         if (auto* still = GetCurrentPetView(index)) still->ResetFacilityAnimation();
                       }),
                       resetActionDelayTime_);
}

// Slot 1 is the second cat. A clip with events for it, played with only one cat, gives a warning
// and the event is dropped.
bool FacilityAnimEvent::HasSecondPet_() {
  if (GetCurrentPetView(1) != nullptr) return true;
  GetRuntime().GetConsole().LogWarning(
      "Facility is over setting pet animation, please remove animation event from facility.");
  return false;
}

void FacilityAnimEvent::PlayPet1Anim(const std::string& state) {
  if (HasSecondPet_()) PlayPetAnim_(1, state);
}
void FacilityAnimEvent::TriggerPet1Anim(const std::string& trigger) {
  if (HasSecondPet_()) TriggerPetAnim_(1, trigger);
}
void FacilityAnimEvent::BlendingPet1Anim(const std::string& action) {
  if (HasSecondPet_()) BlendingPetAnim_(1, action);
}

// Goes through every slot and silently skips empty ones, unlike the Pet1 events, which warn.
void FacilityAnimEvent::PlayAllPetAnim(const std::string& state) {
  for (int i = 0; i < kPetAmount; ++i) PlayPetAnim_(i, state);
}

void FacilityAnimEvent::TriggerAllPetAnim(const std::string& trigger) {
  for (int i = 0; i < kPetAmount; ++i) TriggerPetAnim_(i, trigger);
}

void FacilityAnimEvent::OnAnimEnd() {
  // Walking the copy keeps the loop valid if the list grows; an action added meanwhile first runs
  // at the next end.
  const auto actions = onAnimEnd_;  // an action may register more
  for (const auto& action : actions) action();
}

// Maps an event's function name to a method: "PlayPet1Anim" with the text "Sit" calls
// PlayPet1Anim("Sit"). The names must match exactly, so renaming a method here does not rename it
// in the clips.
bool FacilityAnimEvent::ReceiveAnimationEvent(const Engine::AnimationEvent& event) {
  using Text = void (FacilityAnimEvent::*)(const std::string&);
  static const std::map<std::string, Text> kTextEvents = {
      {"PlayPet0Anim", &FacilityAnimEvent::PlayPet0Anim},
      {"TriggerPet0Anim", &FacilityAnimEvent::TriggerPet0Anim},
      {"BlendingPet0Anim", &FacilityAnimEvent::BlendingPet0Anim},
      {"PlayPet1Anim", &FacilityAnimEvent::PlayPet1Anim},
      {"TriggerPet1Anim", &FacilityAnimEvent::TriggerPet1Anim},
      {"BlendingPet1Anim", &FacilityAnimEvent::BlendingPet1Anim},
      {"PlayAllPetAnim", &FacilityAnimEvent::PlayAllPetAnim},
      {"TriggerAllPetAnim", &FacilityAnimEvent::TriggerAllPetAnim},
  };
  if (auto text = kTextEvents.find(event.functionName); text != kTextEvents.end()) {
    (this->*text->second)(event.stringParameter);
  } else if (event.functionName == "PlayPetAnimByIndex") {
    // The ByIndex events take their slot from the integer parameter and the state or trigger from
    // the text.
    PlayPetAnimByIndex(event.intParameter, event.stringParameter);
  } else if (event.functionName == "TriggerPetAnimByIndex") {
    TriggerPetAnimByIndex(event.intParameter, event.stringParameter);
  } else if (event.functionName == "OnAnimEnd") {
    OnAnimEnd();
  } else {
    // Tells the caller that the name is unknown here and nothing was run.
    return false;
  }
  return true;
}

// Drives the delayed resets of blended animations, which would otherwise never come due.
void FacilityAnimEvent::Update() { eventInvoker_.OnUpdate(GetRuntime().GetTime().DeltaTime()); }

}  // namespace GameLogic::FacilitySystem
