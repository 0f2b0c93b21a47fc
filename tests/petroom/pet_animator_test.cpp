/*
 * Drives a cat's animator view, its face textures and its head turning on a small hand-built
 * animator. A request to the view clears pending motion triggers, then sets a trigger or an
 * integer or plays a state, and most requests also pick a face. The emotion processor turns that
 * choice into a texture from a table and puts it on the skin materials, unless a lock makes it
 * record the emotion for later. The tests advance the animator by zero time to see which
 * transition wins, and read the face back from the material.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "framework/exceptions.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/animation/pet_face.h"
#include "petroom/animation/pet_skin_material.h"
#include "support/thrown_message.h"

namespace {

using namespace GameLogic::PetRoomSystem;
using Emotion = FeedRoomPetEmotionType;

// A state per motion trigger, reached from any state in clearing order (so a trigger left set ahead of the
// requested one would win), plus a touch state and the facility states.
Engine::AnimatorSettings CatAnimator() {
  Engine::AnimatorSettings settings;
  Engine::AnimatorLayerSettings layer;
  layer.states.push_back({"Base", 1, "", true});
  // No transition leads here, so a test has to play this state by name. Its tag is what the view's
  // touch check looks for.
  layer.states.push_back({"TouchReaction", 2.667f, PetAnimatorView::kTouchTag});
  for (const auto& trigger : PetAnimationTrigger::MotionTriggers()) {
    // The suffix keeps a motion state apart from a facility state with the same base name: trigger
    // Walk leads to WalkState, while the facility animation Walk plays the state Walk.
    layer.states.push_back({trigger + "State", 1});
    settings.transitions.push_back({0, "", trigger, trigger + "State"});
    settings.parameters.push_back({trigger, Engine::AnimatorParameterType::Trigger});
  }
  // Facility states have no transitions into them; they are reached by being played directly.
  for (const auto& name : PetAnimationTrigger::PetAnimationNames()) layer.states.push_back({name, 1});
  layer.states.push_back({"Other", 1});
  settings.layers.push_back(layer);
  // No transition reads these integers, so setting one never moves the animator and a test can
  // check the value alone.
  for (const char* integer : {"ActionID", "TouchID", "FacilityAnimationID"})
    settings.parameters.push_back({integer, Engine::AnimatorParameterType::Int});
  settings.parameters.push_back({"Custom", Engine::AnimatorParameterType::Trigger});
  // Added after the motion transitions, so a motion trigger left pending would win over this one.
  settings.transitions.push_back({0, "", "Custom", "Other"});
  return settings;
}

PetEmotionSettingTable Faces() {
  // The table is looked up by position, so the order of the nine textures has to match the emotion
  // values. Each texture is named after its emotion, which lets a test compare names.
  return PetEmotionSettingTable({PetTexture("angry"), PetTexture("bring"), PetTexture("happy"),
                                 PetTexture("normal"), PetTexture("sad"), PetTexture("shock"),
                                 PetTexture("sweet"), PetTexture("unhappy"), PetTexture("giggle")});
}

// The animator and view are real components on one object, with the presenter attached before any
// request is made.
class PetAnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& cat = runtime_.CreateObject("Model");
    animator_ = cat.AddComponent<Engine::Animator>(CatAnimator());
    view_ = cat.AddComponent<PetAnimatorView>();
    view_->SetParts(animator_);
    presenter_.SetAnimatorView(view_);
    presenter_.SetUp();
    // Two materials are handed over because a face change has to reach all of them, not just the
    // first.
    view_->SetPetMaterial({skin_, eyes_});
    view_->SetPetEmotionTable(Faces());
  }
  std::string Face() const { return skin_->GetTexture("_FaceTex").Name(); }
  std::string State() const { return animator_->GetCurrentAnimatorStateInfo(0).name; }
  // Leaves all motion triggers pending, so a request that forgot to clear them would end up in the
  // wrong state.
  void SetEveryTrigger() {
    for (const auto& t : PetAnimationTrigger::MotionTriggers()) animator_->SetTrigger(t);
  }

  Engine::Runtime runtime_;
  Engine::Animator* animator_ = nullptr;
  PetAnimatorView* view_ = nullptr;
  PetAnimatorPresenter presenter_;
  std::shared_ptr<PetSkinMaterial> skin_ = std::make_shared<PetSkinMaterial>();
  std::shared_ptr<PetSkinMaterial> eyes_ = std::make_shared<PetSkinMaterial>();
};

TEST_F(PetAnimatorTest, EachMotionClearsTheOtherTriggersSetsItsOwnAndShowsItsFace) {
  struct Case {
    std::function<void(PetAnimatorView&)> request;
    const char* state;
    const char* face;  // "" = unchanged
  } cases[] = {
      {[](PetAnimatorView& v) { v.Idle(); }, "IdleState", "sweet"},
      {[](PetAnimatorView& v) { v.Walk(); }, "WalkState", "normal"},
      {[](PetAnimatorView& v) { v.Run(); }, "RunState", "happy"},
      {[](PetAnimatorView& v) { v.Stop(); }, "StopState", ""},
      {[](PetAnimatorView& v) { v.SitWaiting(); }, "SitWaitingState", "normal"},
      {[](PetAnimatorView& v) { v.TouchingLoop(); }, "TouchingLoopState", "happy"},
      {[](PetAnimatorView& v) { v.BubbleGameFailed(); }, "BubbleGameFailedState", "unhappy"},
      {[](PetAnimatorView& v) { v.TeasingStart(); }, "TeasingStartState", "bring"},
      {[](PetAnimatorView& v) { v.TeasingLoop(); }, "TeasingLoopState", "happy"},
      {[](PetAnimatorView& v) { v.CatchingWaiting(); }, "CatchingWaitingState", "normal"},
      {[](PetAnimatorView& v) { v.CatchingJump(); }, "CatchingJumpState", "giggle"},
  };
  for (const auto& c : cases) {
    // Sad is the face of none of the requests, so it shows up as the unchanged face for Stop,
    // whose expected face is empty.
    view_->ChangePetEmotionTexture(Emotion::Sad);
    SetEveryTrigger();
    c.request(*view_);
    // Zero time is enough for the pending trigger to be taken, and no state plays on towards its
    // end.
    animator_->Advance(0);
    EXPECT_EQ(State(), c.state);
    EXPECT_EQ(Face(), *c.face ? c.face : "sad") << c.state;
    EXPECT_EQ(eyes_->GetTexture("_FaceTex"), skin_->GetTexture("_FaceTex")) << "every skin material";
  }
}

TEST_F(PetAnimatorTest, IntegerRequestsSetTheirIdAndFace) {
  struct Case {
    std::function<void(PetAnimatorView&)> request;
    const char* integer;
    int value;
    const char* face;  // "" = unchanged
  } cases[] = {
      {[](PetAnimatorView& v) { v.PlayActionOf(1); }, "ActionID", 1, "normal"},
      {[](PetAnimatorView& v) { v.PlayActionOf(2); }, "ActionID", 2, "happy"},
      {[](PetAnimatorView& v) { v.PlayActionOf(3); }, "ActionID", 3, "happy"},
      {[](PetAnimatorView& v) { v.PlayActionOf(4); }, "ActionID", 4, ""},
      {[](PetAnimatorView& v) { v.Touch(1); }, "TouchID", 1, "angry"},
      {[](PetAnimatorView& v) { v.Touch(2); }, "TouchID", 2, "sweet"},
      {[](PetAnimatorView& v) { v.Touch(3); }, "TouchID", 3, "shock"},
      {[](PetAnimatorView& v) { v.Touch(0); }, "TouchID", 0, ""},
      {[](PetAnimatorView& v) { v.PetAnimation("IdleStand"); }, "FacilityAnimationID", 1, "normal"},
      {[](PetAnimatorView& v) { v.PetAnimation("IdleSit"); }, "FacilityAnimationID", 2, "sweet"},
      {[](PetAnimatorView& v) { v.PetAnimation("Sleep"); }, "FacilityAnimationID", 3, "sweet"},
      {[](PetAnimatorView& v) { v.PetAnimation("Jump"); }, "FacilityAnimationID", 4, "happy"},
      {[](PetAnimatorView& v) { v.PetAnimation("Walk"); }, "FacilityAnimationID", 5, "normal"},
      {[](PetAnimatorView& v) { v.PetAnimation("Run"); }, "FacilityAnimationID", 6, "happy"},
      {[](PetAnimatorView& v) { v.PetAnimation("ScaredTouchAction"); }, "FacilityAnimationID", 7, "shock"},
      {[](PetAnimatorView& v) { v.PetAnimation("AngerTouchAction"); }, "FacilityAnimationID", 8, "angry"},
      {[](PetAnimatorView& v) { v.PetAnimation("FallDownTouchAction"); }, "FacilityAnimationID", 9, "sweet"},
  };
  for (const auto& c : cases) {
    view_->ChangePetEmotionTexture(Emotion::Sad);
    SetEveryTrigger();
    c.request(*view_);
    animator_->Advance(0);
    // All motion triggers were set just before the request, so staying in Base proves that the
    // integer requests clear them as well.
    EXPECT_EQ(State(), "Base") << c.integer << c.value << ": triggers cleared";
    EXPECT_EQ(animator_->GetInteger(c.integer), c.value);
    EXPECT_EQ(Face(), *c.face ? c.face : "sad") << c.integer << c.value;
  }
  view_->ResetAction();
  view_->ResetTouch();
  // The last row left this integer at 9, and the reset has to bring it back to 0.
  view_->ResetFacilityAnimation();
  for (const char* integer : {"ActionID", "TouchID", "FacilityAnimationID"})
    EXPECT_EQ(animator_->GetInteger(integer), 0) << integer;
}

// Resets touch the integers alone. The pending Walk survives all three and still fires on the next
// advance, unlike with the motion and integer requests, which clear triggers first.
TEST_F(PetAnimatorTest, ResetsLeaveTheTriggersSet) {
  animator_->SetTrigger("Walk");
  view_->ResetAction();
  view_->ResetTouch();
  view_->ResetFacilityAnimation();
  animator_->Advance(0);
  EXPECT_EQ(State(), "WalkState");
}

TEST_F(PetAnimatorTest, PlayedAndTriggeredFacilityAnimations) {
  view_->ChangePetEmotionTexture(Emotion::Sad);
  // Playing by name switches the state at once, so no advance is needed before it is checked.
  view_->PlayPetAnimation("IdleSit");
  EXPECT_EQ(State(), "IdleSit");
  EXPECT_EQ(Face(), "sweet");

  SetEveryTrigger();
  // The animator still holds all the motion triggers, whose transitions come before Custom, so
  // reaching Other shows that they were cleared.
  view_->TriggerPetAnimation("Custom");
  animator_->Advance(0);
  EXPECT_EQ(State(), "Other");
  EXPECT_EQ(Face(), "sweet") << "a free trigger keeps the face";
}

TEST_F(PetAnimatorTest, UnknownFacilityAnimationIsRejected) {
  const std::string wrong = "Blending animation name is wrong, please check name is current.";
  // The value 4 is a marker: if the name were checked after the integer was written, it would have
  // changed.
  animator_->SetInteger("FacilityAnimationID", 4);
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentException>([&] { view_->PetAnimation("Dance"); }), wrong);
  EXPECT_EQ(animator_->GetInteger("FacilityAnimationID"), 4) << "rejected before the id is set";

  view_->ChangePetEmotionTexture(Emotion::Sad);
  // Other exists in the animator but is not a facility name, so the state starts and the face
  // lookup then throws. Callers that catch this are left with the new state and the old face.
  EXPECT_EQ(ThrownMessage<GameFramework::ArgumentException>([&] { view_->PlayPetAnimation("Other"); }),
            wrong);
  EXPECT_EQ(State(), "Other") << "rejected after the state started";
  EXPECT_EQ(Face(), "sad");
}

TEST_F(PetAnimatorTest, LockRecordsTheLatestEmotionAndShowsItOnRequest) {
  view_->Walk();
  view_->LockPetEmotion();
  // While locked, Run still records Happy but leaves the face of Walk on show.
  view_->Run();
  EXPECT_EQ(Face(), "normal");
  // A direct change bypasses the lock and the record, so the recorded emotion and the visible face
  // differ from here on.
  view_->ChangePetEmotionTexture(Emotion::Angry);
  EXPECT_EQ(Face(), "angry") << "shown directly despite the lock";
  EXPECT_EQ(view_->GetEmotionProcessor().CurrentEmotion(), Emotion::Happy) << "not recorded";
  view_->UnlockPetEmotion();
  // Shows the recorded Happy in place of the angry face that was set directly.
  view_->SetPetCurrentEmotion();
  EXPECT_EQ(Face(), "happy");
}

TEST_F(PetAnimatorTest, TouchTagAndChangeOfPetAnimation) {
  EXPECT_FALSE(view_->IsTriggeredTouch());
  animator_->Play("TouchReaction");
  EXPECT_TRUE(view_->IsTriggeredTouch());

  // Left pending, this trigger would take the animator to RunState on the advance below.
  animator_->SetTrigger("Run");
  view_->PlayChangePetSlotAnim();
  // The joining faces run on the view's update. With both lasting 0 s, a single update of 0.5 s
  // passes through them and ends on Sweet.
  view_->OnUpdate(0.5f);
  animator_->Advance(0);
  EXPECT_EQ(State(), "TouchReaction") << "triggers cleared first";
  EXPECT_EQ(view_->GetEmotionProcessor().CurrentEmotion(), Emotion::Sweet)
      << "both joining faces played: this animator has neither clip, so each lasts 0 s";
}

TEST(ChangePetEmotionProcessorTest, AnEmotionOutsideTheTableIsRejectedWithoutChangingTheFace) {
  ChangePetEmotionProcessor processor;
  auto skin = std::make_shared<PetSkinMaterial>();
  processor.SetPetMaterial({skin});
  processor.SetPetEmotionTable(Faces());
  // A known face has to be in place first, so that the check after the throw can tell it was kept.
  processor.ChangePetEmotion(Emotion::Shock);
  // The table has nine entries at positions 0 to 8, so 9 is the first value outside it.
  EXPECT_THROW(processor.ChangePetEmotion(static_cast<Emotion>(9)),
               GameFramework::ArgumentOutOfRangeException);
  EXPECT_EQ(skin->GetTexture("_FaceTex").Name(), "shock");
}

TEST(PetFaceTest, TurnsTheHeadBySignedAngleOnlyWhileActive) {
  Engine::Runtime runtime;
  auto& body = runtime.CreateObject("Body");
  auto& bone = runtime.CreateObject("Head", &body);
  auto& target = runtime.CreateObject("Target");
  auto* face = body.AddComponent<PetFace>();
  face->SetParts(&bone.GetTransform(), &body.GetTransform());
  face->SetTargetTransform(&target.GetTransform());
  struct Case {
    Engine::Vector3 target;
    float angle;
  } cases[] = {{{1, 5, 1}, -45}, {{-1, 0, 1}, 45}, {{0, 0, 3}, 0}, {{0, -2, -3}, 180}};
  face->OnUpdate();
  EXPECT_TRUE(bone.GetTransform().LocalRotation() == Engine::Quaternion::Identity()) << "inactive";
  face->SetActive(true);
  for (const auto& c : cases) {
    target.GetTransform().SetPosition(c.target);
    face->OnUpdate();
    // The rotation is set afresh on each update, not added to the last one: after -45 the next
    // target gives exactly 45. The angle goes on the bone's local x axis.
    EXPECT_TRUE(bone.GetTransform().LocalRotation() == Engine::Quaternion::Euler(c.angle, 0, 0)) << c.angle;
  }
}

}  // namespace
