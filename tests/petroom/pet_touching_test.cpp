// Touching the room cats: the reactions and their timings, the touch ray, the double tap, the facility docks'
// triggers and the cats' contacts.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "facilities/views/facility_view.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_players.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/docks/pet_dock_trigger_handler.h"
#include "petroom/docks/pet_dock_trigger_view.h"
#include "petroom/touch/double_click_detector.h"
#include "petroom/touch/select_pet_touch.h"
#include "petroom/touching/touch_ray_cast.h"
#include "support/facility_fakes.h"
#include "support/room_cats.h"
#include "ui/cameras/pet_room_camera.h"

namespace {

using namespace GameLogic::PetRoomSystem;
using Engine::Vector3;
using GameLogic::FacilitySystem::FacilityAmountProbability;
using TestSupport::RecordingFacilityView;
using Strings = std::vector<std::string>;
using namespace GameFramework::Audio;

// Fixture for the touch tests: a runtime, a recording sound source and a room of three cats, with
// `pet` being the cat in slot 0. Members are destroyed in reverse order, so `runtime` stays first:
// the source and the cats' views live on its objects and must not outlive it.
struct TouchingTest : ::testing::Test {
  TouchingTest() {
    auto& soundObject = runtime.CreateObject("SoundPlayer");
    source = soundObject.AddComponent<Engine::AudioSource>();
    auto* player = soundObject.AddComponent<SoundPlayer>(source);
    std::vector<AudioClipData> clips;
    // One clip is made for each shipped name, so a test can tell by name which cry was played.
    for (auto name : SoundClipNames())
      clips.push_back(
          {std::string(name), std::make_shared<Engine::AudioClip>(Engine::AudioClip{std::string(name), 2})});
    // The shared pointer has an empty owner and so never deletes the player, which belongs to its
    // runtime object. A normal shared pointer here would delete it a second time.
    sound = std::make_shared<GameSoundPlayer>(std::shared_ptr<SoundPlayer>(std::shared_ptr<void>{}, player),
                                              std::make_shared<SoundPackage>(std::move(clips)));
    room = std::make_unique<TestSupport::RoomCats>(runtime, 3, ShippedPetPersonalities(), PetRootTemplate(),
                                                   ShippedPetRarityTemplateDefinitions(), 7, sound);
    pet = room->container->GetPetOfSlotIndex(0);
  }
  // Returns the one-shots started since the last call, then stops the source so that the next call
  // reports only newer ones. Tests also call it for that clearing alone, just before the step they
  // measure.
  Strings Heard() {
    Strings heard = source->PlayingOneShots();
    source->Stop();
    return heard;
  }
  // Raises the touch event straight on the cat's touch collider view. No camera, input or ray is
  // involved, so a failure here points to the reaction and not to the picking.
  void Touch(const std::shared_ptr<PetPresenter>& cat) {
    cat->GetPetView()->GetTouchColliderView()->InvokePlayerTouchPetEvent();
  }

  Engine::Runtime runtime;
  Engine::AudioSource* source = nullptr;
  std::shared_ptr<GameSoundPlayer> sound;
  std::unique_ptr<TestSupport::RoomCats> room;
  std::shared_ptr<PetPresenter> pet;
};

TEST_F(TouchingTest, EachTouchAnimationPlaysItsFaceAndSoundThenSendsTheCatOffAndEnds) {
  // What one touch animation should do. `reaction` is the time in seconds until the cat is
  // RandomMoving again, and `end` the time until its touching animation is over. In the three rows
  // the end comes half a second after the reaction, for example 2.767 and 3.267.
  struct Row {
    FeedRoomPetEmotionType face;
    const char* sound;
    float reaction;
    float end;
    float faceSpeedAfter;  // walking or running off
  };
  // Keyed by the animator's TouchID. The cat walks off after 1 and 2 but runs off after 3, which
  // is why that row expects the running face speed.
  const std::map<int, Row> table = {
      {1,
       {FeedRoomPetEmotionType::Angry, "Sound_CatShout1", 2.767f, 3.267f,
        PetActivitySetting{}.walkFaceSpeed_}},
      {2,
       {FeedRoomPetEmotionType::Sweet, "Sound_CatShout2", 2.9f, 3.4f, PetActivitySetting{}.walkFaceSpeed_}},
      {3,
       {FeedRoomPetEmotionType::Shock, "Sound_CatShout3", 0.767f, 1.267f,
        PetActivitySetting{}.runFaceSpeed_}},
  };
  auto* animator = pet->GetAnimatorView()->GetAnimator();
  std::map<int, int> seen;
  const float dt = 1.0f / 100;
  // The animation is drawn at random, so the cat is touched until each of the three has been seen,
  // at most 12 times. A repeated draw is simply checked again.
  for (int touch = 0; touch < 12 && seen.size() < 3; ++touch) {
    Heard();
    Touch(pet);
    const int id = animator->GetInteger("TouchID");
    // Stops the test on an unknown id, because `table.at` below would throw.
    ASSERT_TRUE(table.count(id)) << id;
    const Row& row = table.at(id);
    ++seen[id];
    EXPECT_EQ(pet->GetPetMovingSituation(), PetMovingSituation::Touching);
    EXPECT_EQ(pet->GetAnimatorView()->GetEmotionProcessor().CurrentEmotion(), row.face) << id;
    EXPECT_EQ(Heard(), Strings{row.sound}) << id;
    EXPECT_EQ(pet->GetPetView()->GetFaceTarget().FaceSpeed(), TouchingRotateSpeed{}.touchingRotateSpeed);
    // -1 means not reached yet. If an animation never ends, the five second limit leaves the loop
    // with -1 still in place and the EXPECT_NEAR lines fail instead of the test hanging.
    float t = 0, reaction = -1, end = -1;
    while (end < 0 && t < 5) {
      pet->OnUpdate(dt);
      t += dt;
      // Only the first frame back in RandomMoving counts, and the face speed is checked in that
      // same frame, before later movement can change it.
      if (reaction < 0 && pet->GetPetMovingSituation() == PetMovingSituation::RandomMoving) {
        reaction = t;
        EXPECT_EQ(pet->GetPetView()->GetFaceTarget().FaceSpeed(), row.faceSpeedAfter) << id;
      }
      // The loop runs on until the animation is over, not just until the cat moves off, because a
      // cat that is still being touched would ignore the next Touch.
      if (!pet->GetTouchingPresenter().IsPetInTouchingAnimation()) end = t;
    }
    // Times are seen only at whole steps of 0.01 s, so one and a half steps are allowed. 0.767 is
    // first passed at step 77, where t is about 0.77.
    EXPECT_NEAR(reaction, row.reaction, dt * 1.5f) << id;
    EXPECT_NEAR(end, row.end, dt * 1.5f) << id;
  }
  EXPECT_EQ(seen.size(), 3u) << "the seed draws all three";
}

TEST_F(TouchingTest, ASecondTapWhileTouchedChangesNothing) {
  Touch(pet);
  auto* animator = pet->GetAnimatorView()->GetAnimator();
  const int id = animator->GetInteger("TouchID");
  Heard();
  // 0.2 s is well short of the quickest reaction, 0.767 s, so the cat is certainly still being
  // touched at the second tap.
  pet->OnUpdate(0.2f);
  Touch(pet);
  EXPECT_TRUE(Heard().empty());
  EXPECT_EQ(animator->GetInteger("TouchID"), id);
  EXPECT_EQ(pet->GetPetMovingSituation(), PetMovingSituation::Touching);
}

// A cat running to a facility or staying at one gets no touch animation. It shows a notice and a
// locked angry face for one second and keeps its Facility situation afterwards.
TEST_F(TouchingTest, AtAFacilityATouchShowsAnAngryFaceLockedForASecond) {
  auto* face = &pet->GetAnimatorView()->GetEmotionProcessor();
  pet->SetPetMovingSituation(PetMovingSituation::RunToFacility);
  Heard();
  Touch(pet);
  EXPECT_EQ(pet->GetPetMovingSituation(), PetMovingSituation::Facility);
  EXPECT_TRUE(pet->GetPetView()->IsNoticeShown());
  EXPECT_TRUE(face->IsLocked());
  EXPECT_EQ(Heard(), Strings{"Sound_CatShout1"}) << "before any touch animation";
  pet->GetAnimatorView()->Walk();  // recorded, not shown
  // 0.99 s stays just inside the lock, and the next 0.02 s brings the total to 1.01 s, just past
  // it.
  pet->OnUpdate(0.99f);
  EXPECT_TRUE(pet->GetTouchingPresenter().IsPetInTouchingAnimation());
  pet->OnUpdate(0.02f);
  EXPECT_FALSE(pet->GetTouchingPresenter().IsPetInTouchingAnimation());
  EXPECT_FALSE(face->IsLocked());
  EXPECT_EQ(pet->GetPetMovingSituation(), PetMovingSituation::Facility) << "no walking off";

  // Later facility touches play the sound of the last touch animation.
  pet->SetPetMovingSituation(PetMovingSituation::RandomMoving);
  Touch(pet);
  const int id = pet->GetAnimatorView()->GetAnimator()->GetInteger("TouchID");
  // Four seconds in one update outlast the longest touch animation, 3.4 s, so the cat is free
  // again before it is put back at the facility.
  pet->OnUpdate(4);
  pet->SetPetMovingSituation(PetMovingSituation::Facility);
  Heard();
  Touch(pet);
  EXPECT_EQ(Heard(), Strings{"Sound_CatShout" + std::to_string(id)});
}

// A room camera at (0, 1, -10) looking along z on an 800 by 600 screen, and the touch ray over it.
struct TouchRayTest : TouchingTest {
  TouchRayTest() {
    runtime.GetDevice().SetScreenSize(800, 600);
    camera = GameUI::PetRoomCameraTemplate().Instantiate(runtime).GetComponent<GameUI::PetRoomCamera>();
    camera->SetUp();
    camera->GetTransform().SetPosition({0, 0.4f, -10});
    ray = TouchRayCastTemplate().Instantiate(runtime).GetComponent<TouchRayCast>();
    ray->camera_ = Engine::DI::NonOwning(camera);
    ray->SetUp();
    for (int slot = 0; slot < 3; ++slot) {
      auto cat = room->container->GetPetOfSlotIndex(slot);
      // The cats are halted and placed at x = -3, 0 and 3 for slots 0, 1 and 2. A wandering cat
      // would leave the screen point worked out for it.
      cat->ForceStop();
      cat->GetTransform()->SetPosition({slot * 3.0f - 3, 0, 0});
      cat->GetTransform()->SetRotation(Engine::Quaternion::Identity());
    }
  }
  // The screen point of cat slot's touch volume.
  Vector3 PointOf(int slot) {
    // The point is taken from the collider's present transform, so call this after the cat has
    // been placed and not before.
    auto* view = room->container->GetPetOfSlotIndex(slot)->GetPetView()->GetTouchColliderView();
    return camera->GetCamera()->WorldToScreenPoint(view->GetTransform().TransformPoint({0, 0.4f, 0}));
  }
  bool Touched(int slot) {
    return room->container->GetPetOfSlotIndex(slot)->GetTouchingPresenter().IsPetInTouchingAnimation();
  }
  // One frame of play. The ray has to read the input before EndFrame closes the frame, or it would
  // miss a press made just before this call.
  void Frame() {
    ray->OnUpdate();
    runtime.GetInput().EndFrame();
  }
  GameUI::PetRoomCamera* camera = nullptr;
  TouchRayCast* ray = nullptr;
};

TEST_F(TouchRayTest, APressOfTheMouseOrOfOneFingerTouchesTheCatUnderIt) {
  auto& input = runtime.GetInput();
  // Keeps a first finger from also counting as the mouse, so that the mouse and touch paths are
  // tested apart.
  input.SetMouseMirrorsFirstTouch(false);
  input.SetMousePosition(PointOf(0));
  input.PressMouseButton(0);
  Frame();
  EXPECT_FALSE(Touched(0)) << "off until the room opens touch";
  input.ReleaseMouseButton(0);
  Frame();

  // The same press at the same place now counts, which shows that the inactive ray was the only
  // thing holding it back.
  ray->EnableRayActive();
  input.PressMouseButton(0);
  Frame();
  EXPECT_TRUE(Touched(0));
  input.ReleaseMouseButton(0);
  Frame();
  Frame();
  EXPECT_FALSE(Touched(1)) << "a held button touches no more";

  const Vector3 p1 = PointOf(1);
  // Each finger is on a cat of its own, so either one alone would have hit. Neither cat reacts
  // while two fingers are down.
  input.BeginTouch(0, {p1.x, p1.y});
  input.BeginTouch(1, {PointOf(2).x, PointOf(2).y});
  Frame();
  EXPECT_FALSE(Touched(1)) << "two fingers";
  EXPECT_FALSE(Touched(2));
  input.EndTouch(0);
  input.EndTouch(1);
  Frame();
  input.BeginTouch(0, {p1.x, p1.y});
  Frame();
  EXPECT_TRUE(Touched(1));
  input.EndTouch(0);
  Frame();
  input.BeginTouch(0, {400, 590});  // beside every cat
  Frame();
  // Cat 2 is the only useful witness here. Cats 0 and 1 are still in their touching animations, as
  // no cat is updated in this test.
  EXPECT_FALSE(Touched(2));
}

// Pairs of releases are judged by the time counted since the remembered one. A completed pair is
// used up, and the event goes to the target of its second release.
TEST_F(TouchRayTest, SelectPetTouchRaisesADoubleTapForTwoReleasesWithinHalfASecond) {
  SelectPetTouch select(Engine::DI::NonOwning(camera));
  std::vector<std::string> taps;
  auto petTaps = select.RegisterOnDoubleClickPetEvent(
      [&](Engine::Transform& t) { taps.push_back("pet " + t.GetGameObject().Name()); });
  auto facilityTaps = select.RegisterOnDoubleClickFacilityEvent(
      [&](Engine::Transform& t) { taps.push_back("facility " + t.GetGameObject().Name()); });
  auto& facility = runtime.CreateObject("Slide");
  facility.SetTag("Facility");
  facility.GetTransform().SetPosition({0, 3, 0});
  facility.AddComponent<Engine::BoxCollider>();
  auto& input = runtime.GetInput();
  // One tap, with the finger going down in a frame of length 0 and up in a frame of length dt. The
  // release is judged before its own dt is added, so dt lengthens the gap to the following
  // release, not the gap before it.
  auto release = [&](Vector3 at, float dt) {
    input.BeginTouch(0, {at.x, at.y});
    select.OnUpdate(0);
    input.EndFrame();
    input.EndTouch(0);
    select.OnUpdate(dt);
    input.EndFrame();
  };
  const Vector3 cat = PointOf(1);
  release(cat, 0.2f);
  EXPECT_TRUE(taps.empty());
  release(cat, 0.2f);
  // The transform handed over is that of the touch collider's object, not of the cat's root.
  EXPECT_EQ(taps, Strings{"pet petTouchColliderView_"});
  release(cat, 0.2f);
  EXPECT_EQ(taps.size(), 1u) << "a third release starts a new pair";
  // This still completes a pair although its frame lasts 0.6 s: only the 0.2 s of the release
  // before it has been counted by then.
  release(cat, 0.6f);
  EXPECT_EQ(taps.size(), 2u);
  // Here the 0.6 s follows a newly remembered tap and expires it. The next release therefore finds
  // nothing to pair with and is remembered itself, with 0.1 s counted.
  release(cat, 0.6f);  // the remembered tap is forgotten after half a second
  release(cat, 0.1f);
  EXPECT_EQ(taps.size(), 2u);
  const Vector3 slide = camera->GetCamera()->WorldToScreenPoint({0, 3, 0});
  // Completes the pair begun on the cat by the release before it, so the two taps of a pair need
  // not hit the same object.
  release(slide, 0.1f);
  EXPECT_EQ(taps.back(), "facility Slide") << "the second tap's target is raised";
  release({10, 10, 0}, 0.1f);
  release({10, 10, 0}, 0.1f);
  EXPECT_EQ(taps.size(), 3u) << "nothing hit";
}

TEST(DoubleClickDetector, TwoClicksWithinASecond) {
  DoubleClickDetector detector;
  int doubles = 0;
  detector.RegisterOnDoubleClickEvent([&] { ++doubles; });
  detector.Click();
  // 0.9 s is inside the limit and the second click makes a pair. That pair is used up, so the
  // click after it starts afresh.
  detector.OnUpdate(0.9f);
  detector.Click();
  EXPECT_EQ(doubles, 1);
  detector.Click();
  // A gap of exactly one second is already too long.
  detector.OnUpdate(1.0f);
  detector.Click();
  EXPECT_EQ(doubles, 1) << "the first click was forgotten";
}

// Adds a facility with a dock trigger in a child object, wired to the room's cats through the
// handler and the setter. The facility records the calls it receives, so tests can read what the
// trigger asked of it.
struct DockTriggerTest : TouchingTest {
  DockTriggerTest() {
    auto& object = runtime.CreateObject("Facility");
    facility = object.AddComponent<RecordingFacilityView>();
    auto& triggerObject = object.CreateChild("DockTrigger");
    auto* volume = triggerObject.AddComponent<Engine::BoxCollider>();
    volume->SetIsTrigger(true);
    trigger = triggerObject.AddComponent<PetDockTriggerView>();
    trigger->SetParts(facility, volume);
    handler = std::make_shared<PetDockTriggerHandler>(std::make_shared<IdlePetGetter>(room->container),
                                                      room->random);
    setter = std::make_unique<PetDockTriggerSetter>(room->container,
                                                    std::vector<PetDockTriggerView*>{trigger}, handler);
    setter->SetUp();
  }
  // A body collider of the cat, which is what the dock triggers react to. The touch collider is a
  // separate one.
  Engine::Collider& Body(int slot) {
    return *room->container->GetPetOfSlotIndex(slot)->GetPetView()->GetPetColliders().front();
  }
  RecordingFacilityView* facility = nullptr;
  PetDockTriggerView* trigger = nullptr;
  std::shared_ptr<PetDockTriggerHandler> handler;
  std::unique_ptr<PetDockTriggerSetter> setter;
};

// Table entries asking for more cats than the entering one plus the idle ones of its area are
// dropped, and the count is drawn from the rest. With one companion at most two cats can go in, so
// an entry for three would not be eligible.
TEST_F(DockTriggerTest, TheFacilityTakesAsManyCatsAsItsTableAndTheIdleCatsOfTheAreaAllow) {
  auto& other = runtime.CreateObject("Area3");
  // Area 3 gets a boundary so that cats can be moved there, out of the facility's reach.
  room->areas->SetBoundary(3, other.AddComponent<GameLogic::FacilitySystem::MoveBoundary>());
  struct Case {
    const char* what;
    std::vector<FacilityAmountProbability> table;
    int companionsInArea;  // of slots 1 and 2
    // The call expected from this entry, or an empty string when the facility should not be
    // called.
    std::string calls;
    int taken;
  };
  const Case cases[] = {
      {"no companion: the first entry alone is eligible", {{1, 0.5f}, {2, 0.5f}}, 0, "OnMultiPetEnter(1)", 1},
      {"no entry the cats can fill", {{2, 1}}, 0, "", 0},
      {"one idle companion", {{2, 1}}, 1, "OnMultiPetEnter(2)", 2},
      {"all weights zero: the first eligible", {{2, 0}, {3, 0}}, 2, "OnMultiPetEnter(2)", 2},
      {"other areas are never chosen", {{3, 1}}, 0, "", 0},
  };
  for (const auto& c : cases) {
    facility->SetDockProbabilities(c.table);
    for (int slot = 1; slot <= 2; ++slot)
      room->container->GetPetOfSlotIndex(slot)->SetAreaData(slot <= c.companionsInArea ? 0 : 3);
    // Calls pile up over the cases. Comparing the sizes keeps a call from an earlier case from
    // passing as a new one.
    const auto before = facility->Calls().size();
    trigger->OnTriggerEnter(Body(0));
    // The entering cat is recorded even when no table entry fits and nobody is taken.
    EXPECT_EQ(trigger->GetCurrentTriggerPetView(), pet->GetPetView()) << c.what;
    const std::string call = facility->Calls().size() > before ? facility->Calls().back() : "";
    EXPECT_EQ(call, c.calls) << c.what;
    if (c.taken > 0) {
      const auto& group = facility->GetPlayingPetPresenters();
      ASSERT_EQ(static_cast<int>(group.size()), c.taken) << c.what;
      EXPECT_EQ(group.front(), pet) << "the entering cat first";
      for (const auto& member : group)
        for (auto* collider : member->GetPetView()->GetPetColliders()) EXPECT_FALSE(collider->IsEnabled());
      EXPECT_TRUE(pet->GetPetView()->GetTouchColliderView()->GetCollider()->IsEnabled()) << "touch stays on";
      // Cats that were taken have their body colliders switched off. They are opened again so that
      // the next case starts from the same state.
      for (const auto& member : group) member->OpenPetColliders();
    }
  }
}

TEST_F(DockTriggerTest, DrawnCountsFollowTheRenormalisedWeightsOfTheEligibleEntries) {
  // With at most two cats the entry for five drops out despite its large weight. The weights 1 and
  // 3 remain, out of a sum of 4, which gives shares of 0.25 and 0.75.
  const std::vector<FacilityAmountProbability> table{{1, 1}, {2, 3}, {5, 100}};
  std::map<int, int> counts;
  for (int draw = 0; draw < 4000; ++draw) ++counts[*handler->DrawCatAmount(table, 2)];
  EXPECT_EQ(counts.count(5), 0u);
  EXPECT_NEAR(counts[1] / 4000.0, 0.25, 0.03);
  EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.03);
  // With no cats at all no entry is eligible, and the result is an empty optional rather than a
  // count of 0.
  EXPECT_FALSE(handler->DrawCatAmount(table, 0).has_value());
}

TEST_F(DockTriggerTest, EntriesOfNonCatsOrIntoAnEmptyOrClosedAreaAreIgnored) {
  facility->SetDockProbabilities({{1, 1}});
  auto& ball = runtime.CreateObject("Ball");
  auto* ballCollider = ball.AddComponent<Engine::SphereCollider>();
  // A cat is recorded beforehand, so the null checked below proves that the ball's entry cleared
  // it.
  trigger->SetCurrentTriggeredPet(pet->GetPetView());
  trigger->OnTriggerEnter(*ballCollider);
  EXPECT_EQ(trigger->GetCurrentTriggerPetView(), nullptr) << "a non-cat entry clears the recorded cat";
  EXPECT_TRUE(facility->Calls().empty());
  trigger->ForceCloseAreaTrigger();
  trigger->OnTriggerEnter(Body(0));
  EXPECT_EQ(trigger->GetCurrentTriggerPetView(), nullptr);
  // The trigger is opened again, which leaves the absent facility as the sole reason for ignoring
  // the next entry.
  trigger->ForceOpenAreaTrigger();
  facility->SetFacilityExist(false);
  trigger->OnTriggerEnter(Body(0));
  EXPECT_EQ(trigger->GetCurrentTriggerPetView(), nullptr);
  EXPECT_TRUE(facility->Calls().empty());
  // A real walk-in through the physics step.
  facility->SetFacilityExist(true);
  // The ball and the other two cats are moved far from the trigger at the origin, so that cat 0
  // alone is inside it when physics steps.
  ball.GetTransform().SetPosition({50, 0, 0});
  for (int slot = 1; slot <= 2; ++slot)
    room->container->GetPetOfSlotIndex(slot)->GetTransform()->SetPosition({50, 0, 9.0f * slot});
  pet->GetTransform()->SetPosition({0, 0, 0});
  runtime.Step(1.0f / 60);
  EXPECT_EQ(facility->Calls(), Strings{"OnMultiPetEnter(1)"});
}

// When a running cat meets another running cat, each facility with a recorded cat gets a release,
// whichever cat it recorded. Facility 1 has no record and is left alone.
TEST_F(DockTriggerTest, TwoCatsRunningToFacilitiesReleaseEveryFacilityRecordingACat) {
  std::vector<RecordingFacilityView*> facilities;
  std::vector<PetDockTriggerView*> triggers;
  for (int i = 0; i < 3; ++i) {
    auto& object = runtime.CreateObject("Area" + std::to_string(i));
    facilities.push_back(object.AddComponent<RecordingFacilityView>());
    triggers.push_back(object.AddComponent<PetDockTriggerView>());
    // These triggers need no volume because the recorded cats are set by hand.
    triggers.back()->SetParts(facilities.back(), nullptr);
  }
  PetMutualTriggerSetter mutual(room->container, triggers);
  mutual.SetUp();
  auto cat = [&](int slot) { return room->container->GetPetOfSlotIndex(slot); };
  triggers[0]->SetCurrentTriggeredPet(cat(2)->GetPetView());
  triggers[2]->SetCurrentTriggeredPet(cat(0)->GetPetView());
  cat(0)->SetPetMovingSituation(PetMovingSituation::RunToFacility);
  // The collision passes on the other cat's situation and a point, but not which cat it was.
  // Facility 0, holding cat 2, is released all the same.
  cat(0)->GetPersonalityHandler().OnCollisionWithOtherPet(PetMovingSituation::RunToFacility, {1, 0, 0});
  EXPECT_EQ(facilities[0]->Calls(), Strings{"OnPetRelease"});
  EXPECT_TRUE(facilities[1]->Calls().empty());
  EXPECT_EQ(facilities[2]->Calls(), Strings{"OnPetRelease"});
}

// The contact callbacks are called directly, without a physics step. The ground is ignored both as
// a collision and as a trigger, and so is an untagged object that is no cat.
TEST_F(TouchingTest, ContactsReportOtherCatsAndFacilitiesButNotTheGround) {
  auto* physics = pet->GetPetView()->GetPhysicsView();
  std::vector<std::string> seen;
  physics->RegisterOnCollisionWithOtherPetEvent([&](PetMovingSituation situation, Vector3 at) {
    // Each report is written as situation number, @ and whole x. The touched cat at x = 4 gives
    // "1@4" and the facility at x = 7 gives "3@7", so the text shows both what was met and where.
    seen.push_back(std::to_string(static_cast<int>(situation)) + "@" +
                   std::to_string(static_cast<int>(at.x)));
  });
  auto other = room->container->GetPetOfSlotIndex(1);
  // Gives the other cat a situation that can be recognised in the report, which carries that cat's
  // situation.
  other->SetPetMovingSituation(PetMovingSituation::Touching);
  other->GetTransform()->SetPosition({4, 0, 0});
  auto& ground = runtime.CreateObject("Ground");
  ground.SetTag("Ground");
  auto* groundCollider = ground.AddComponent<Engine::BoxCollider>();
  auto& slide = runtime.CreateObject("Slide");
  slide.SetTag("Facility");
  slide.GetTransform().SetPosition({7, 0, 0});
  auto* slideCollider = slide.AddComponent<Engine::BoxCollider>();
  auto& lamp = runtime.CreateObject("Lamp");
  auto* lampCollider = lamp.AddComponent<Engine::BoxCollider>();

  physics->OnCollisionEnter(*groundCollider);
  physics->OnTriggerEnter(*groundCollider);
  physics->OnCollisionEnter(*lampCollider);
  physics->OnCollisionEnter(*other->GetPetView()->GetPetColliders().front());
  physics->OnTriggerEnter(*slideCollider);
  EXPECT_EQ(seen, (Strings{"1@4", "3@7"}));
}

}  // namespace
