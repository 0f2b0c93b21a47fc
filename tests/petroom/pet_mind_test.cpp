// The room cats' mind: next actions by personality, collisions, forced moves and the dock places.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "facilities/views/facility_view.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/docks/pet_dock_trigger_view.h"
#include "petroom/mind/pet_interactive_handler.h"
#include "support/captured_log.h"
#include "support/room_cats.h"

namespace {

using namespace GameLogic::PetRoomSystem;
using Engine::Vector3;
using GameLogic::FacilitySystem::FacilityAnimEvent;
using GameLogic::FacilitySystem::FacilityView;

// Read from a default setting, so the expectations follow the tuned speeds instead of repeating
// their numbers.
const float kWalkFaceSpeed = PetActivitySetting{}.walkFaceSpeed_;
const float kRunFaceSpeed = PetActivitySetting{}.runFaceSpeed_;

// Holds a room of cats and reads each cat's course through its view: the point it faces and its
// turning speed show which move the mind chose. The runtime is declared before the room, so it is
// destroyed after it.
struct PetMindTest : ::testing::Test {
  // May be called again within a test: the new room is built in the same runtime before the old
  // one is destroyed, and pet then moves to the new cat of slot 0.
  void Make(int cats) {
    room = std::make_unique<TestSupport::RoomCats>(runtime, cats);
    pet = room->container->GetPetOfSlotIndex(0);
  }
  PetView& View(const std::shared_ptr<PetPresenter>& p) const { return *p->GetPetView(); }
  Vector3 Target(const std::shared_ptr<PetPresenter>& p) const {
    return View(p).GetFaceTarget().LookTarget();
  }
  float FaceSpeed(const std::shared_ptr<PetPresenter>& p) const {
    return View(p).GetFaceTarget().FaceSpeed();
  }
  // The height given to the targets that the mind works out itself, whatever the height of the cat
  // or of what it hit.
  float BoundaryY() const { return room->areas->GetBoundary(0)->GetBoundaryPositionY(); }

  Engine::Runtime runtime;
  std::unique_ptr<TestSupport::RoomCats> room;
  std::shared_ptr<PetPresenter> pet;
};

TEST_F(PetMindTest, WalkingOnlyCatsOnlyWalkAndIdlingOnlyCatsIdleForTheActionsLengths) {
  Make(1);
  // All the weight is on walking, so each choice in these 60 seconds must be a walk. An ActionID
  // of 0 means no idle action was started.
  pet->SetPersonality({0, 1, 0});
  auto* animator = pet->GetAnimatorView()->GetAnimator();
  for (int frame = 0; frame < 600; ++frame) {
    pet->OnUpdate(0.1f);
    ASSERT_EQ(FaceSpeed(pet), kWalkFaceSpeed) << frame;
    ASSERT_EQ(animator->GetInteger("ActionID"), 0) << frame;
  }

  // Now all the weight is on idling. A walk under way may still finish first, so the resting place
  // is taken at the first idle start and not here.
  pet->SetPersonality({0, 0, 1});
  std::vector<float> starts;
  Vector3 resting;
  int previous = 0;
  for (int frame = 0; frame < 1500; ++frame) {
    pet->OnUpdate(0.1f);
    const int action = animator->GetInteger("ActionID");
    // A start is the change from 0 to an action id. This works for back-to-back actions because
    // the id is cleared soon after each start, long before the action itself ends.
    if (action != 0 && previous == 0) {
      starts.push_back(frame * 0.1f);
      if (starts.size() == 1) resting = pet->GetTransform()->Position();
    }
    if (!starts.empty()) {
      ASSERT_TRUE(pet->GetTransform()->Position() == resting) << "idles in place";
    }
    previous = action;
  }
  // 150 seconds are simulated. Even if each action took the longest 33.3 seconds, four starts need
  // about 100, which leaves 50 for the last walk.
  ASSERT_GE(starts.size(), 4u);
  for (std::size_t i = 1; i < starts.size(); ++i) {
    // One idle follows the other without a pause, so the gap between two starts is the length of
    // the first.
    const float length = starts[i] - starts[i - 1];
    // Starts are seen on frames 0.1 apart, so a gap may be off by about one frame. The margin of
    // 0.15 allows for that and still keeps 13.3 and 15 apart.
    const bool known = std::fabs(length - 15) < 0.15f || std::fabs(length - 13.3f) < 0.15f ||
                       std::fabs(length - 33.3f) < 0.15f;
    EXPECT_TRUE(known) << length;
  }
}

TEST_F(PetMindTest, CollisionsGiveWayByTheSituationsOrder) {
  // Each component of a 0.75 long step at 45 degrees: 0.75 * 0.7071 is about 0.53.
  const float run = 0.75f * std::sqrt(0.5f);
  // Ignored and Release both leave the cat's target and situation alone. They differ in that
  // Release raises the collision event, which is counted below.
  enum class Outcome { Ignored, WalkAway, RunAway, Release };
  struct Case {
    const char* what;
    PetMovingSituation own;
    PetMovingSituation other;
    bool tracing;
    Outcome outcome;
  };
  const Case cases[] = {
      {"two free cats", PetMovingSituation::RandomMoving, PetMovingSituation::RandomMoving, false,
       Outcome::WalkAway},
      {"a free cat hit by a touched one", PetMovingSituation::RandomMoving, PetMovingSituation::Touching,
       false, Outcome::WalkAway},
      {"a touched cat hitting a free one", PetMovingSituation::Touching, PetMovingSituation::RandomMoving,
       false, Outcome::Ignored},
      {"a facility", PetMovingSituation::Touching, PetMovingSituation::Facility, false, Outcome::RunAway},
      {"two cats running to facilities", PetMovingSituation::RunToFacility, PetMovingSituation::RunToFacility,
       false, Outcome::Release},
      {"a cat following a target", PetMovingSituation::RandomMoving, PetMovingSituation::Facility, true,
       Outcome::Ignored},
  };
  // Each case gets a room of its own, so no target or situation carries over from the case before.
  for (const auto& c : cases) {
    Make(1);
    int released = 0;
    pet->RegisterOnPetCollisionTriggered([&] { ++released; });
    auto& dock = runtime.CreateObject("Dock");
    if (c.tracing) pet->TraceDock(&dock.GetTransform());
    pet->GetTransform()->SetPosition({1, 0, 0});
    pet->GetTransform()->SetRotation(Engine::Quaternion::Identity());
    pet->SetPetMovingSituation(c.own);
    // Taken after the setup, since tracing and placing the cat could change the target too.
    const Vector3 before = Target(pet);
    // The cat stands at x = 1 and the other at x = 2. Walking away goes as far to the opposite
    // side, 1 - (2 - 1) = 0, which is the target expected below.
    pet->GetPersonalityHandler().OnCollisionWithOtherPet(c.other, {2, 0, 0});
    switch (c.outcome) {
      case Outcome::Ignored:
      case Outcome::Release:
        EXPECT_TRUE(Target(pet) == before) << c.what;
        EXPECT_EQ(pet->GetPetMovingSituation(), c.own) << c.what;
        break;
      case Outcome::WalkAway:
        EXPECT_TRUE(Target(pet) == Vector3(0, BoundaryY(), 0)) << c.what;
        EXPECT_EQ(FaceSpeed(pet), kWalkFaceSpeed) << c.what;
        EXPECT_EQ(pet->GetPetMovingSituation(), PetMovingSituation::RandomMoving) << c.what;
        break;
      case Outcome::RunAway:
        // Reflected about the line to the facility, 0.75 from the cat, not straight away from it.
        EXPECT_TRUE(Target(pet) == Vector3(1 + run, BoundaryY(), run)) << c.what;
        EXPECT_EQ(FaceSpeed(pet), kRunFaceSpeed) << c.what;
        EXPECT_EQ(pet->GetPetMovingSituation(), PetMovingSituation::RandomMoving) << c.what;
        break;
    }
    EXPECT_EQ(released, c.outcome == Outcome::Release ? 1 : 0) << c.what;
  }
}

TEST_F(PetMindTest, ForcedMovesSetTheSituationAndAFacilityCatTakesNoActionOfItsOwn) {
  Make(1);
  auto& dock = runtime.CreateObject("Dock");
  dock.GetTransform().SetPosition({2, 0, 1});
  struct Case {
    const char* what;
    // The moves run in turn on one cat. The dock has to come last, because its target and camera
    // are checked after the loop.
    std::function<void()> move;
    PetMovingSituation situation;
  };
  auto& mind = pet->GetPersonalityHandler();
  const Case cases[] = {
      {"walk", [&] { mind.ForceWalk(); }, PetMovingSituation::RandomMoving},
      {"run", [&] { mind.ForceRun(); }, PetMovingSituation::RandomMoving},
      {"stop", [&] { mind.ForceStop(); }, PetMovingSituation::Facility},
      {"to a dock", [&] { mind.RunToDockTransform(&dock.GetTransform()); },
       PetMovingSituation::RunToFacility},
  };
  for (const auto& c : cases) {
    c.move();
    EXPECT_EQ(pet->GetPetMovingSituation(), c.situation) << c.what;
    // The physics view holds the situation as well, so each move has to reach both places.
    EXPECT_EQ(View(pet).GetPhysicsView()->GetPetMovingSituation(), c.situation) << c.what;
  }
  EXPECT_TRUE(Target(pet) == dock.GetTransform().Position());
  EXPECT_EQ(View(pet).GetCameraTransform(), &dock.GetTransform());

  // Stopped: it stands where it is for good.
  mind.ForceStop();
  const Vector3 still = pet->GetTransform()->Position();
  // 50 seconds, longer than the longest idle action, so a next action of the cat's own would have
  // had time to begin.
  for (int frame = 0; frame < 100; ++frame) pet->OnUpdate(0.5f);
  EXPECT_TRUE(pet->GetTransform()->Position() == still);
}

// One dock place at (2, 0, 1), turned by 90 degrees. A cat that enters runs to the dock, stands
// by, turns to the dock's rotation and then counts as arrived; from there the facility's animation
// plays and its end lets the cat go. The handlers record each report in the fields below.
struct DockPlaceTest : PetMindTest {
  void SetUp() override {
    Make(2);
    // Reset here because one test calls SetUp again for each of its cases.
    standBy = 0;
    dock = &runtime.CreateObject("Dock").GetTransform();
    dock->SetPosition({2, 0, 1});
    dock->SetEulerAngles({0, 90, 0});
    auto& facility = runtime.CreateObject("Facility");
    facilityView = facility.AddComponent<FacilityView>();
    anim = facility.AddComponent<FacilityAnimEvent>();
    trigger = facility.CreateChild("Trigger").AddComponent<PetDockTriggerView>();
    trigger->SetParts(facilityView, nullptr);
    // Index 1 is the place's number: it comes back in the end event and selects the cat's view in
    // the facility's animation.
    place = std::make_unique<PetInteractiveHandler>(1, trigger);
    place->SetDockTransform(dock);
    place->SetFacilityAnimator(anim);
    place->RegisterOnPetStandByEvent([this] { ++standBy; });
    place->RegisterOnFacilityAnimEndEvent([this](int index, std::shared_ptr<PetPresenter> cat) {
      // Gives "1:Pet0" for a release with a cat and "1:none" for one without.
      ends.push_back(std::to_string(index) + (cat ? ":" + cat->GetPetName() : ":none"));
    });
    place->RegisterOnSwitchPetArea([this](std::shared_ptr<PetPresenter> cat) { switched = cat; });
  }
  // Frames until the place reports its cat arrived (or a bound is reached).
  int UntilArrived(const std::function<void()>& onStandBy = [] {}) {
    bool told = false;
    for (int frame = 0; frame < 2000; ++frame) {
      pet->OnUpdate(1.0f / 30);
      if (!told && pet->IsStandByForInteraction()) {
        told = true;
        onStandBy();
      }
      if (place->IsPetArrivedDock()) return frame;
    }
    return -1;
  }
  Engine::Transform* dock = nullptr;
  FacilityView* facilityView = nullptr;
  FacilityAnimEvent* anim = nullptr;
  PetDockTriggerView* trigger = nullptr;
  std::unique_ptr<PetInteractiveHandler> place;
  int standBy = 0;
  std::vector<std::string> ends;
  std::shared_ptr<PetPresenter> switched;
};

TEST_F(DockPlaceTest, ACatRunsInTurnsIntoTheDockPlaysAndIsLetGo) {
  place->OnPetEnter(pet, false);
  EXPECT_EQ(pet->GetPetMovingSituation(), PetMovingSituation::RunToFacility);
  EXPECT_TRUE(pet->IsInteractiveFacility());
  EXPECT_EQ(trigger->GetCurrentTriggerPetView(), pet->GetPetView());
  ASSERT_GE(UntilArrived(), 0);
  EXPECT_EQ(standBy, 1);
  // While docked the cat is a child of the dock, and its position must match exactly. The turn is
  // allowed a tenth of a degree.
  EXPECT_EQ(pet->GetTransform()->Parent(), dock);
  EXPECT_TRUE(pet->GetTransform()->Position() == dock->Position());
  EXPECT_LT(Engine::Quaternion::Angle(pet->GetTransform()->Rotation(), dock->Rotation()), 0.1f);

  // Hands the cat's animator view to the facility's animation under the place's index.
  place->MoveByPath();
  EXPECT_EQ(anim->GetCurrentPetView(1), pet->GetAnimatorView());
  // Closed by hand so that the loop at the end proves the release opens the colliders again.
  pet->ClosePetColliders();
  // The end of the animation drives the whole release: the area switch, the end event, the emptied
  // place and trigger, and the cat back under the table and moving freely.
  anim->OnAnimEnd();
  EXPECT_EQ(switched, pet);
  EXPECT_EQ(ends, (std::vector<std::string>{"1:Pet0"}));
  EXPECT_EQ(anim->GetCurrentPetView(1), nullptr);
  EXPECT_FALSE(place->IsPlayingPetExist());
  EXPECT_FALSE(place->IsPetStandBy());
  EXPECT_EQ(trigger->GetCurrentTriggerPetView(), nullptr);
  EXPECT_FALSE(pet->IsStandByForInteraction());
  EXPECT_FALSE(pet->IsInteractiveFacility());
  EXPECT_EQ(pet->GetTransform()->Parent(), &room->table->GetTransform());
  EXPECT_EQ(View(pet).GetCameraTransform(), nullptr);
  EXPECT_EQ(pet->GetPetMovingSituation(), PetMovingSituation::RandomMoving);
  for (auto* collider : View(pet).GetPetColliders()) EXPECT_TRUE(collider->IsEnabled());
}

TEST_F(DockPlaceTest, TheTurnCountsEachLocalAngleByItsDistanceToZero) {
  struct Case {
    float dockTurnedMeanwhile;
    int warnings;
  };
  // The dock turns by this much after the cat's turn began: the cat ends that far off (359.5 counts 0.5).
  for (const Case c : {Case{0.5f, 0}, Case{-0.5f, 0}, Case{5, 1}}) {
    SetUp();
    // The runtime and its console outlive each SetUp, so warnings from the last case would be
    // counted again.
    runtime.GetConsole().Clear();
    place->OnPetEnter(pet, false);
    // The cat's turn still aims at 90 degrees. With the dock at 90.5 the cat ends at a local -0.5,
    // which reads as 359.5; taken as it stands, that would count as far off and warn.
    ASSERT_GE(UntilArrived([&] { dock->SetEulerAngles({0, 90 + c.dockTurnedMeanwhile, 0}); }), 0);
    int warnings = 0;
    // rfind from position 0 tests whether the line starts with the prefix, and the result adds 0
    // or 1.
    for (const auto& line : runtime.GetConsole().Lines()) warnings += line.text.rfind("CatRot : ", 0) == 0;
    EXPECT_EQ(warnings, c.warnings) << c.dockTurnedMeanwhile;
    // A warning does not stop the docking: the cat 5 degrees off is reported once like the others.
    EXPECT_EQ(standBy, 1);
  }
}

TEST_F(DockPlaceTest, ACatShortOfItsPlaceIsSentAgainWithAWarning) {
  // Created before the cat enters, so that it is in place for any warning of the run.
  TestSupport::CapturedLog log;
  place->OnPetEnter(pet, false);
  // Starts the run towards the first dock position, so the move below comes too late for it.
  pet->OnUpdate(0.1f);
  dock->SetPosition({1, 0, 2});  // moved while the cat runs
  ASSERT_GE(UntilArrived(), 0);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Warn, "DockPos : (2.00, 0.00, 1.00)CatPos : (2.00, 0.00, 1.00)"),
            0);
  // The cat reaches (2, 0, 1), finds the dock at (1, 0, 2), warns once and runs again. The second
  // run arrives without another warning.
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Warn, "DockPos : (1.00, 0.00, 2.00)CatPos : (2.00, 0.00, 1.00)"),
            1);
  EXPECT_TRUE(pet->GetTransform()->Position() == dock->Position());
}

TEST_F(DockPlaceTest, APlaceRefusesARunningOrDockedCatAndASecondCat) {
  auto other = room->container->GetPetOfSlotIndex(1);
  // Each refusal is tried with the others ruled out: first a cat on its way to a facility, then
  // one standing by, then a free cat at a place already taken.
  other->SetPetMovingSituation(PetMovingSituation::RunToFacility);
  place->OnPetEnter(other, false);
  EXPECT_FALSE(place->IsPlayingPetExist()) << "already running to a facility";
  other->SetPetMovingSituation(PetMovingSituation::RandomMoving);
  other->StandByForInteraction();
  place->OnPetEnter(other, false);
  EXPECT_FALSE(place->IsPlayingPetExist()) << "standing by at a dock";
  // Ends the standing by, so that the last refusal can come from nothing but the taken place.
  other->SetFree();
  place->OnPetEnter(pet, false);
  place->OnPetEnter(other, false);
  EXPECT_EQ(place->GetCurrentPresenter(), pet) << "the place is taken";
  EXPECT_EQ(other->GetPetMovingSituation(), PetMovingSituation::RandomMoving);

  // An empty fill is taken and arrived at once; its release reports no cat.
  PetInteractiveHandler empty(0, trigger);
  empty.SetFacilityAnimator(anim);
  std::vector<int> released;
  empty.RegisterOnFacilityAnimEndEvent(
      [&](int index, std::shared_ptr<PetPresenter> cat) { released.push_back(cat ? 100 : index); });
  empty.FillPetEnter();
  EXPECT_TRUE(empty.IsPetStandBy());
  EXPECT_TRUE(empty.IsPetArrivedDock());
  empty.OnFacilityRelease();
  EXPECT_EQ(released, std::vector<int>{0});
  // The trigger object goes off while the cats play and on again.
  place->DisableFacilityTrigger();
  EXPECT_FALSE(trigger->GetGameObject().ActiveSelf());
  place->EnableFacilityTrigger();
  EXPECT_TRUE(trigger->GetGameObject().ActiveSelf());
}

TEST_F(DockPlaceTest, ATouchedCatRunningToItsDockStillDocksButThenTakesNoActionOfItsOwn) {
  place->OnPetEnter(pet, false);
  View(pet).GetTouchColliderView()->InvokePlayerTouchPetEvent();
  // The touch replaces RunToFacility, but the run under way is not cancelled: the cat still
  // reaches the dock and is reported once.
  EXPECT_EQ(pet->GetPetMovingSituation(), PetMovingSituation::Facility);
  ASSERT_GE(UntilArrived(), 0);
  EXPECT_EQ(standBy, 1);
}

}  // namespace
