#include "facilities/views/facility_view.h"

#include <map>
#include <string>

#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "petroom/animation/pet_animator_view.h"

namespace GameLogic::FacilitySystem {

void FacilityView::OnMultiPetEnter(
    const std::vector<std::shared_ptr<PetRoomSystem::PetPresenter>>& petPresenters) {
  calls_.push_back("OnMultiPetEnter(" + std::to_string(petPresenters.size()) + ")");
  playing_ = petPresenters;
}

void FacilityAnimEvent::SetCurrentPetView(int index, PetRoomSystem::PetAnimatorView* petView) {
  if (index >= 0 && index < kPetAmount) currentPetViews_[static_cast<std::size_t>(index)] = petView;
}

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

void FacilityAnimEvent::PlayAllPetAnim(const std::string& state) {
  for (int i = 0; i < kPetAmount; ++i) PlayPetAnim_(i, state);
}

void FacilityAnimEvent::TriggerAllPetAnim(const std::string& trigger) {
  for (int i = 0; i < kPetAmount; ++i) TriggerPetAnim_(i, trigger);
}

void FacilityAnimEvent::OnAnimEnd() {
  const auto actions = onAnimEnd_;  // an action may register more
  for (const auto& action : actions) action();
}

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
    PlayPetAnimByIndex(event.intParameter, event.stringParameter);
  } else if (event.functionName == "TriggerPetAnimByIndex") {
    TriggerPetAnimByIndex(event.intParameter, event.stringParameter);
  } else if (event.functionName == "OnAnimEnd") {
    OnAnimEnd();
  } else {
    return false;
  }
  return true;
}

void FacilityAnimEvent::Update() { eventInvoker_.OnUpdate(GetRuntime().GetTime().DeltaTime()); }

}  // namespace GameLogic::FacilitySystem
