/*
 * Gathers a cat's motion triggers, slot-change animation and face behind one view. Motion calls go
 * to the trigger helper, which asks the emotion processor for the face; face calls go to that
 * processor directly. The order is SetParts, then SetUp, then the requests. The presenter holds
 * only a pointer to a view, so the model can be swapped beneath it.
 */
#pragma once
// What the rest of the game asks of a cat's animator and face; the presenter forwards one to one.
#include <memory>
#include <string>
#include <vector>

#include "petroom/animation/change_pet_emotion_processor.h"
#include "petroom/animation/pet_animation_trigger.h"
#include "petslots/change_pet_slot_animation_processor.h"
#include "ui/widgets/object_view.h"

namespace GameLogic::PetRoomSystem {

// The helpers keep the address of the emotion processor member, so a view must stay in place once
// SetUp has run.
class PetAnimatorView : public GameUI::ObjectView {
 public:
  static constexpr const char* kTouchTag = "Touch";

  // The model's animator, set by its template.
  void SetParts(Engine::Animator* petAnimator) { petAnimator_ = petAnimator; }
  void SetUp() override;
  // Only the slot-change animation needs ticking from here.
  void OnUpdate(float deltaTime) { changePetSlotAnimationProcessor_.OnUpdate(deltaTime); }

  void Idle() { petAnimationTrigger_.Idle(); }
  void Walk() { petAnimationTrigger_.Walk(); }
  void Run() { petAnimationTrigger_.Run(); }
  void Stop() { petAnimationTrigger_.Stop(); }
  void SitWaiting() { petAnimationTrigger_.SitWaiting(); }
  void TouchingLoop() { petAnimationTrigger_.TouchingLoop(); }
  void BubbleGameFailed() { petAnimationTrigger_.BubbleGameFailed(); }
  void TeasingStart() { petAnimationTrigger_.TeasingStart(); }
  void TeasingLoop() { petAnimationTrigger_.TeasingLoop(); }
  void CatchingWaiting() { petAnimationTrigger_.CatchingWaiting(); }
  void CatchingJump() { petAnimationTrigger_.CatchingJump(); }
  // The action id stays set in the animator until ResetAction; Touch and PetAnimation pair with
  // their resets in the same way.
  void PlayActionOf(int actionID) { petAnimationTrigger_.PlayActionOf(actionID); }
  void ResetAction() { petAnimationTrigger_.ResetAction(); }
  void Touch(int touchID) { petAnimationTrigger_.Touch(touchID); }
  void ResetTouch() { petAnimationTrigger_.ResetTouch(); }
  void PetAnimation(const std::string& name) { petAnimationTrigger_.PetAnimation(name); }
  void ResetFacilityAnimation() { petAnimationTrigger_.ResetFacilityAnimation(); }
  void PlayPetAnimation(const std::string& stateName) { petAnimationTrigger_.PlayPetAnimation(stateName); }
  void TriggerPetAnimation(const std::string& triggerName) {
    petAnimationTrigger_.TriggerPetAnimation(triggerName);
  }
  void PlayChangePetSlotAnim();
  // The current state of the first layer carries the touch tag.
  bool IsTriggeredTouch() const;

  void SetPetMaterial(std::vector<std::shared_ptr<PetSkinMaterial>> materials) {
    changePetEmotionProcessor_.SetPetMaterial(std::move(materials));
  }
  void SetPetEmotionTable(PetEmotionSettingTable table) {
    changePetEmotionProcessor_.SetPetEmotionTable(std::move(table));
  }
  // Ignores the lock and leaves the recorded emotion alone, so SetPetCurrentEmotion can bring that
  // one back afterwards.
  void ChangePetEmotionTexture(FeedRoomPetEmotionType type) {
    changePetEmotionProcessor_.ChangePetEmotionTexture(type);
  }
  void LockPetEmotion() { changePetEmotionProcessor_.LockPetEmotion(); }
  // Lifting the lock does not redraw the face. If Happy was requested while locked, it appears
  // only once SetPetCurrentEmotion is called.
  void UnlockPetEmotion() { changePetEmotionProcessor_.UnlockPetEmotion(); }
  void SetPetCurrentEmotion() { changePetEmotionProcessor_.SetPetCurrentEmotion(); }

  Engine::Animator* GetAnimator() const { return petAnimator_; }
  const ChangePetEmotionProcessor& GetEmotionProcessor() const { return changePetEmotionProcessor_; }
  const PetSlotSystem::ChangePetSlotAnimationProcessor& GetChangePetSlotAnimationProcessor() const {
    return changePetSlotAnimationProcessor_;
  }

 private:
  // Declared before the helpers that point to it, so it is destroyed after them.
  ChangePetEmotionProcessor changePetEmotionProcessor_;
  PetSlotSystem::ChangePetSlotAnimationProcessor changePetSlotAnimationProcessor_;
  PetAnimationTrigger petAnimationTrigger_;
  Engine::Animator* petAnimator_ = nullptr;
};

// One per slot, made by the state factory; forwards to the model's animator view of the moment.
class PetAnimatorPresenter {
 public:
  // Must be called before SetUp or View, which dereference the pointer, and again whenever the
  // model's view is replaced.
  void SetAnimatorView(PetAnimatorView* view) { petAnimatorView_ = view; }
  void SetUp() { petAnimatorView_->SetUp(); }
  PetAnimatorView& View() const { return *petAnimatorView_; }

 private:
  PetAnimatorView* petAnimatorView_ = nullptr;
};

}  // namespace GameLogic::PetRoomSystem
