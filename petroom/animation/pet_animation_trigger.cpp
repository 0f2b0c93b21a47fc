/*
 * Turns a request for a pet motion into animator parameters and a matching face. Motions go
 * through triggers, while actions, touches and facility animations set an integer that stays until
 * its reset method writes 0. Methods that start something clear the motion triggers first, so one
 * still pending cannot take over from the new request. Faces go through the emotion processor,
 * which only records them while it is locked. The animator and the processor must both be set
 * before the first request.
 */
#include "petroom/animation/pet_animation_trigger.h"

#include "engine/animation/animator.h"
#include "framework/exceptions.h"
#include "petroom/animation/change_pet_emotion_processor.h"

namespace GameLogic::PetRoomSystem {

namespace {
using Emotion = FeedRoomPetEmotionType;
constexpr const char* kWrongName = "Blending animation name is wrong, please check name is current.";
// Indexed by id minus 1, in the order of PetAnimationNames, so the two arrays must change
// together: Sleep is id 3 and takes index 2, Sweet.
constexpr std::array<Emotion, 9> kFacilityFaces{Emotion::Normal, Emotion::Sweet,  Emotion::Sweet,
                                                Emotion::Happy,  Emotion::Normal, Emotion::Happy,
                                                Emotion::Shock,  Emotion::Angry,  Emotion::Sweet};
}  // namespace

// Position decides the id sent to the animator, from IdleStand as 1 to FallDownTouchAction as 9,
// so reordering changes both animation and face.
const std::array<std::string, 9>& PetAnimationTrigger::PetAnimationNames() {
  static const std::array<std::string, 9> names{"IdleStand",
                                                "IdleSit",
                                                "Sleep",
                                                "Jump",
                                                "Walk",
                                                "Run",
                                                "ScaredTouchAction",
                                                "AngerTouchAction",
                                                "FallDownTouchAction"};
  return names;
}

// A trigger missing from this list would survive ClearAllTriggers, so a new motion method needs
// its name here too.
const std::array<std::string, 11>& PetAnimationTrigger::MotionTriggers() {
  static const std::array<std::string, 11> triggers{"Run",
                                                    "Walk",
                                                    "Stop",
                                                    "Idle",
                                                    "SitWaiting",
                                                    "TouchingLoop",
                                                    "BubbleGameFailed",
                                                    "TeasingStart",
                                                    "TeasingLoop",
                                                    "CatchingWaiting",
                                                    "CatchingJump"};
  return triggers;
}

// Integer parameters are left alone; ResetAction, ResetTouch and ResetFacilityAnimation handle
// those.
void PetAnimationTrigger::ClearAllTriggers() {
  for (const auto& trigger : MotionTriggers()) petAnimator_->ResetTrigger(trigger);
}

// The method name is also the trigger string through #Name, so renaming a method changes what the
// animator receives.
#define CATGAME_PET_MOTION(Name, Face)                  \
  void PetAnimationTrigger::Name() {                    \
    ClearAllTriggers();                                 \
    petAnimator_->SetTrigger(#Name);                    \
    changePetEmotionProcessor_->ChangePetEmotion(Face); \
  }
CATGAME_PET_MOTION(Idle, Emotion::Sweet)
CATGAME_PET_MOTION(Walk, Emotion::Normal)
CATGAME_PET_MOTION(Run, Emotion::Happy)
CATGAME_PET_MOTION(SitWaiting, Emotion::Normal)
CATGAME_PET_MOTION(TouchingLoop, Emotion::Happy)
CATGAME_PET_MOTION(BubbleGameFailed, Emotion::UnHappy)
CATGAME_PET_MOTION(TeasingStart, Emotion::Bring)
CATGAME_PET_MOTION(TeasingLoop, Emotion::Happy)
CATGAME_PET_MOTION(CatchingWaiting, Emotion::Normal)
CATGAME_PET_MOTION(CatchingJump, Emotion::Giggle)
#undef CATGAME_PET_MOTION

void PetAnimationTrigger::Stop() {
  // Written out by hand because stopping keeps the current face, which the macro would replace.
  ClearAllTriggers();
  petAnimator_->SetTrigger("Stop");
}

// Ids other than 1, 2 and 3 still reach the animator but leave the face unchanged.
void PetAnimationTrigger::PlayActionOf(int actionID) {
  ClearAllTriggers();
  petAnimator_->SetInteger("ActionID", actionID);
  if (actionID == 1) changePetEmotionProcessor_->ChangePetEmotion(Emotion::Normal);
  if (actionID == 2 || actionID == 3) changePetEmotionProcessor_->ChangePetEmotion(Emotion::Happy);
}

void PetAnimationTrigger::ResetAction() { petAnimator_->SetInteger("ActionID", 0); }

void PetAnimationTrigger::Touch(int touchID) {
  ClearAllTriggers();
  petAnimator_->SetInteger("TouchID", touchID);
  constexpr std::array<Emotion, 3> faces{Emotion::Angry, Emotion::Sweet, Emotion::Shock};
  // The range check guards the array index: touch 2 reads faces[1], Sweet, while 0 or 4 changes no
  // face.
  if (touchID >= 1 && touchID <= 3) changePetEmotionProcessor_->ChangePetEmotion(faces[touchID - 1]);
}

void PetAnimationTrigger::ResetTouch() { petAnimator_->SetInteger("TouchID", 0); }

// Returns the index plus 1 so that 0 is free to mean unknown: Walk at index 4 gives 5.
int PetAnimationTrigger::FacilityAnimationId_(const std::string& name) const {
  const auto& names = PetAnimationNames();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i) + 1;
  return 0;
}

// Needs an id from 1 to 9; callers must rule out 0 first, since it would index before the array.
void PetAnimationTrigger::FaceOfFacilityAnimation_(int id) {
  changePetEmotionProcessor_->ChangePetEmotion(kFacilityFaces[static_cast<std::size_t>(id - 1)]);
}

void PetAnimationTrigger::PetAnimation(const std::string& animationName) {
  ClearAllTriggers();
  // The triggers are already cleared by now, so a call with an unknown name still drops pending
  // motions.
  const int id = FacilityAnimationId_(animationName);
  if (id == 0) throw GameFramework::ArgumentException(kWrongName);
  petAnimator_->SetInteger("FacilityAnimationID", id);
  FaceOfFacilityAnimation_(id);
}

void PetAnimationTrigger::ResetFacilityAnimation() { petAnimator_->SetInteger("FacilityAnimationID", 0); }

void PetAnimationTrigger::PlayPetAnimation(const std::string& stateName) {
  ClearAllTriggers();
  petAnimator_->Play(stateName);
  // The state was started by name, so the id serves only to check the name and choose the face.
  const int id = FacilityAnimationId_(stateName);
  if (id == 0) throw GameFramework::ArgumentException(kWrongName);
  FaceOfFacilityAnimation_(id);
}

void PetAnimationTrigger::TriggerPetAnimation(const std::string& triggerName) {
  ClearAllTriggers();
  petAnimator_->SetTrigger(triggerName);
}

}  // namespace GameLogic::PetRoomSystem
