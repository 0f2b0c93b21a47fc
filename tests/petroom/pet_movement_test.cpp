/*
 * Tests the parts that move one room cat, each driven by hand through OnUpdate with chosen time
 * steps. Idle actions and turns are checked just before and after the moment they end, and the
 * random generators by the range and counting of their draws. The walking, running and tracing
 * presenters work on one shared transform and face target, so a test can read a destination from
 * the point the cat faces. Seeded random sources make the draws repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "framework/animators/rotation_components.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/movement/area_records.h"
#include "petroom/movement/face_target.h"
#include "petroom/movement/pet_idle_presenter.h"
#include "petroom/movement/pet_moving_presenters.h"
#include "petroom/movement/pet_rotating.h"
#include "petroom/movement/random_action_id_generator.h"
#include "petroom/movement/random_position_generator.h"
#include "petroom/movement/trace_target_presenter.h"

namespace {

using namespace GameLogic::PetRoomSystem;
using Engine::Quaternion;
using Engine::Vector3;

// An idle presenter over an animator with a single ActionID parameter. Setting that parameter is
// how an action starts, and completed_ counts the actions that ran to their end.
class IdleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& cat = runtime_.CreateObject("Model");
    Engine::AnimatorSettings settings;
    settings.layers.push_back({"Base Layer", {{"Base", 1}}});
    settings.parameters.push_back({"ActionID", Engine::AnimatorParameterType::Int});
    animator_ = cat.AddComponent<Engine::Animator>(settings);
    auto* view = cat.AddComponent<PetAnimatorView>();
    // The view gets its animator before its own SetUp, and is complete before the idle presenter
    // receives it.
    view->SetParts(animator_);
    view->SetUp();
    idle_.SetUp();
    idle_.SetAnimatorView(view);
    idle_.RegisterOnIdleComplete([this] { ++completed_; });
  }
  Engine::Runtime runtime_;
  Engine::Animator* animator_ = nullptr;
  PetIdlePresenter idle_{std::make_shared<Engine::Random>(7)};
  int completed_ = 0;
};

TEST_F(IdleFixture, EachActionKeepsTheCatForItsLoopTimeAndClearsItsIdAfterHalfASecond) {
  struct Case {
    int action;
    float loopTime;
  } cases[] = {{1, 15.0f}, {2, 13.3f}, {3, 33.3f}};
  for (const auto& c : cases) {
    completed_ = 0;
    idle_.DoRandomIdleAction(c.action);
    EXPECT_EQ(animator_->GetInteger("ActionID"), c.action);
    // Two steps of 0.25 reach the half second at which the id is cleared, while the action itself
    // goes on.
    idle_.OnUpdate(0.25f);
    EXPECT_EQ(animator_->GetInteger("ActionID"), c.action);
    idle_.OnUpdate(0.25f);
    EXPECT_EQ(animator_->GetInteger("ActionID"), 0) << c.action;
    // Brings the total to 0.01 before the loop time, and the next step to 0.01 after it: for
    // action 1 that is 14.99 and then 15.01 seconds.
    idle_.OnUpdate(c.loopTime - 0.5f - 0.01f);
    EXPECT_EQ(completed_, 0) << c.action;
    idle_.OnUpdate(0.02f);
    EXPECT_EQ(completed_, 1) << c.action;
  }
}

TEST_F(IdleFixture, RandomActionsAreOnlyStandSitOrSleep) {
  // Four places, so that ids 1 to 3 index directly; place 0 stays unused.
  std::vector<int> seen(4, 0);
  for (int i = 0; i < 200; ++i) {
    idle_.DoRandomIdleAction(PetIdlePresenter::kRandomAction);
    const int id = animator_->GetInteger("ActionID");
    ASSERT_GE(id, 1);
    ASSERT_LE(id, 3);
    ++seen[static_cast<std::size_t>(id)];
    // Ends the action before the next draw, so no timer carries over from one round to the next.
    idle_.Stop();
  }
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);
}

TEST_F(IdleFixture, StopCancelsBothTimersAndClearsTheIdAtOnce) {
  idle_.DoRandomIdleAction(2);
  idle_.Stop();
  EXPECT_EQ(animator_->GetInteger("ActionID"), 0);
  // A value set by hand shows whether the reset timer still runs: it would turn the 5 into 0
  // during the long update below.
  animator_->SetInteger("ActionID", 5);
  idle_.OnUpdate(100);
  EXPECT_EQ(animator_->GetInteger("ActionID"), 5) << "the reset timer was cancelled";
  EXPECT_EQ(completed_, 0);
}

TEST(PetRotatingTest, TurnEndsAtTheUpdateWhereProgressReachesOneExactlyOnTheTarget) {
  Engine::Runtime runtime;
  auto& cat = runtime.CreateObject("Cat");
  PetRotatingPresenter rotating;
  int ended = 0;
  const Quaternion target = Quaternion::Euler(0, 170, 0);
  rotating.SetRotateTransform(&cat.GetTransform());
  // Progress grows by rate times time: two updates of 0.2 at rate 2 give 0.4 and 0.8, so the turn
  // is still open after them.
  rotating.SetRotatingRate(2);
  rotating.SetTargetQuaternion(target);
  rotating.RegisterOnRotateEndEvent([&] { ++ended; });
  rotating.StartRotating();
  rotating.OnUpdate(0.2f);
  rotating.OnUpdate(0.2f);
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(cat.GetTransform().Rotation() == target);
  rotating.OnUpdate(0.2f);  // 1.2 of progress
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(rotating.IsRotating());
  // Compared exactly: the progress of 1.2 must neither overshoot the target nor leave a rounding
  // error.
  EXPECT_TRUE(cat.GetTransform().Rotation() == target);
  rotating.OnUpdate(1);
  EXPECT_EQ(ended, 1) << "no update after the end";

  // Progress starts from 0 again for the next turn.
  rotating.SetTargetQuaternion(Quaternion::Identity());
  rotating.StartRotating();
  rotating.OnUpdate(0.25f);
  EXPECT_EQ(ended, 1);
  // Two steps of 0.5 bring progress to exactly 1, which already ends the turn. Progress left over
  // from the first turn would have ended it one update earlier.
  rotating.OnUpdate(0.25f);
  EXPECT_EQ(ended, 2);
  EXPECT_TRUE(cat.GetTransform().Rotation() == Quaternion::Identity());
}

// Records the order of draws and counts.
class WatchedLots : public GameFramework::Lottery::LotContainer {
 public:
  // Keeps a reference to the caller's log, so that vector must outlive the container.
  WatchedLots(std::vector<std::string>& log, std::shared_ptr<Engine::Random> random)
      : LotContainer({1, 2, 3}, std::move(random)), log_(log) {}
  // The real draw still decides. The entry is written after it because it needs the drawn id.
  int Draw() override {
    const int id = LotContainer::Draw();
    log_.push_back("Draw " + std::to_string(id));
    return id;
  }
  void AddCount(int index, int amount) override {
    log_.push_back("AddCount " + std::to_string(index) + " " + std::to_string(amount));
    LotContainer::AddCount(index, amount);
  }

 private:
  std::vector<std::string>& log_;
};

TEST(RandomActionIDGeneratorTest, EveryDrawIsCountedOnce) {
  auto random = std::make_shared<Engine::Random>(3);
  std::vector<std::string> log;
  RandomActionIDGenerator generator(random);
  // The generator takes ownership of the container, so the test keeps the log outside to read it
  // later.
  generator.SetLotContainer(std::make_unique<WatchedLots>(log, random));
  const int first = generator.GenerateActionID();
  const int second = generator.GenerateActionID();
  // Each draw must be followed by one count of 1 for the id just returned. A missing, doubled or
  // misplaced count changes the list.
  EXPECT_EQ(log, (std::vector<std::string>{
                     "Draw " + std::to_string(first), "AddCount " + std::to_string(first) + " 1",
                     "Draw " + std::to_string(second), "AddCount " + std::to_string(second) + " 1"}));

  // The weights are indexed by action id, so {0, 0, 5} leaves id 2 as the sole possible draw.
  generator.SetActionProbability({0, 0, 5});
  for (int i = 0; i < 10; ++i) EXPECT_EQ(generator.GenerateActionID(), 2) << "only idle has weight";
}

TEST(RandomPositionGeneratorTest, PointsLieInTheBoxAtItsCentreHeight) {
  RandomPositionGenerator generator(std::make_shared<Engine::Random>(11));
  // The range is a centre and a full size: x runs from 2 - 2 to 2 + 2 and z from -4 - 1 to -4 + 1.
  // The box is 3 high, yet y stays at the centre's 1.5.
  generator.SetRange({{2, 1.5f, -4}, {4, 3, 2}});
  for (int i = 0; i < 100; ++i) {
    const Vector3 p = generator.GetPosition();
    EXPECT_GE(p.x, 0.0f);
    EXPECT_LE(p.x, 4.0f);
    EXPECT_GE(p.z, -5.0f);
    EXPECT_LE(p.z, -3.0f);
    EXPECT_EQ(p.y, 1.5f);
  }
}

TEST(FaceTargetTest, TurnsTowardsThePointOrCopiesATransform) {
  Engine::Runtime runtime;
  auto& cat = runtime.CreateObject("Cat");
  auto& dock = runtime.CreateObject("Dock");
  FaceTarget face;
  face.SetTransform(&cat.GetTransform());
  EXPECT_EQ(face.FaceSpeed(), 1.0f);

  // A point at the cat's own position gives no direction, so the rotation must stay as it was.
  face.SetFaceTarget({0, 0, 0});  // where the cat stands
  face.OnUpdate(1);
  EXPECT_TRUE(cat.GetTransform().Rotation() == Quaternion::Identity());

  // Looking along +x is a turn of 90 degrees. Speed 2 times 0.25 seconds covers half of what is
  // left, which is 45.
  face.SetFaceTarget({5, 0, 0});
  face.SetFaceSpeed(2);
  face.OnUpdate(0.25f);  // halfway
  EXPECT_NEAR(Quaternion::Angle(cat.GetTransform().Rotation(), Quaternion::Identity()), 45.0f, 0.01f);
  face.OnUpdate(0.5f);  // the fraction is held to 1
  EXPECT_TRUE(cat.GetTransform().Rotation() == Quaternion::Euler(0, 90, 0));

  dock.GetTransform().SetRotation(Quaternion::Euler(0, 200, 0));
  // A transform takes precedence over the point and its rotation is copied at once, whatever the
  // face speed: 0.01 seconds are enough.
  face.SetFaceTransform(&dock.GetTransform());
  face.OnUpdate(0.01f);
  EXPECT_TRUE(cat.GetTransform().Rotation() == Quaternion::Euler(0, 200, 0));
  // Null ends the copying. The earlier point was kept, so the cat turns back to it.
  face.SetFaceTransform(nullptr);
  face.OnUpdate(1);
  EXPECT_TRUE(cat.GetTransform().Rotation() == Quaternion::Euler(0, 90, 0)) << "back to the point";
}

// A walking and a running presenter share one cat: the same transform, face target, writer and
// settings. Each has its own end counter, and headTurns_ records every switching of the head turn.
class MovingFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& cat = runtime_.CreateObject("Cat");
    Engine::AnimatorSettings settings;
    settings.layers.push_back({"Base Layer", {{"Base", 1}, {"WalkState", 1}, {"RunState", 1}}});
    // Each trigger leads to a state named after it, so the state's name tells which animation was
    // asked for.
    for (const char* t : {"Walk", "Run"}) {
      settings.parameters.push_back({t, Engine::AnimatorParameterType::Trigger});
      settings.transitions.push_back({0, "", t, std::string(t) + "State"});
    }
    animator_ = cat.AddComponent<Engine::Animator>(settings);
    auto* view = cat.AddComponent<PetAnimatorView>();
    view->SetParts(animator_);
    view->SetUp();
    writer_ = cat.AddComponent<GameFramework::Animators::StraightWriter>();
    transform_ = &cat.GetTransform();
    face_.SetTransform(transform_);
    PetMovingParts parts{transform_,
                         &face_,
                         &setting_,
                         writer_,
                         [view] { return view; },
                         [this](bool on) { headTurns_.push_back(on); }};
    walking_.SetParts(parts);
    running_.SetParts(parts);
    walking_.RegisterAnimEndEvent([this] { ++walked_; });
    running_.RegisterAnimEndEvent([this] { ++ran_; });
  }
  std::string State() {
    // Advancing by 0 lets the animator take a pending trigger without any time passing.
    animator_->Advance(0);
    return animator_->GetCurrentAnimatorStateInfo(0).name;
  }

  Engine::Runtime runtime_;
  Engine::Animator* animator_ = nullptr;
  GameFramework::Animators::StraightWriter* writer_ = nullptr;
  Engine::Transform* transform_ = nullptr;
  FaceTarget face_;
  PetActivitySetting setting_;
  PetWalkingPresenter walking_{std::make_shared<Engine::Random>(5)};
  PetRunningPresenter running_{std::make_shared<Engine::Random>(6)};
  std::vector<bool> headTurns_;
  int walked_ = 0;
  int ran_ = 0;
};

TEST_F(MovingFixture, AWalkToWhereTheCatStandsEndsOnTheSecondUpdate) {
  transform_->SetPosition({1, 0, 1});
  walking_.WalkToPosition({1, 0, 1});
  // Even with no way to go, the end is not reported on the first update. It comes on the second,
  // and a further update does not repeat it.
  walking_.OnUpdate(0.016f);
  EXPECT_EQ(walked_, 0);
  walking_.OnUpdate(0.016f);
  EXPECT_EQ(walked_, 1);
  walking_.OnUpdate(0.016f);
  EXPECT_EQ(walked_, 1);
}

TEST_F(MovingFixture, WalkAndRunUseTheirSpeedsTurnRatesAndAnimations) {
  walking_.WalkToPosition({0, 0, 10});
  EXPECT_EQ(State(), "WalkState");
  EXPECT_EQ(face_.FaceSpeed(), 2.0f);
  EXPECT_TRUE(face_.LookTarget() == Vector3(0, 0, 10));
  EXPECT_TRUE(writer_->Destination() == Vector3(0, 0, 10));
  // 2 seconds at 0.5 per second cover 1 of the 10 units, so the walk is still open when the run
  // begins.
  walking_.OnUpdate(2);
  EXPECT_TRUE(transform_->Position() == Vector3(0, 0, 1)) << "0.5 per second";

  running_.RunToPosition({0, 2, 1});  // climbs in a straight line
  EXPECT_EQ(State(), "RunState");
  EXPECT_EQ(face_.FaceSpeed(), 4.0f);
  // 0.4 seconds at 2.5 per second cover 1 unit, straight up from (0, 0, 1), since the target
  // differs in height alone.
  running_.OnUpdate(0.4f);
  EXPECT_TRUE(transform_->Position() == Vector3(0, 1, 1)) << "2.5 per second";
  running_.Stop();
  running_.OnUpdate(1);
  EXPECT_TRUE(transform_->Position() == Vector3(0, 1, 1));
  EXPECT_EQ(ran_, 0) << "a stop runs no end";
  // Moves to a given point leave the head turn alone; random ones switch it, as the next test
  // shows.
  EXPECT_TRUE(headTurns_.empty());
}

TEST_F(MovingFixture, RandomDestinationsSwitchTheHeadTurnOffAndLieInTheRange) {
  // Centre and full size again: the walk may end between -1 and 1 in x and z, and the run between
  // 9 and 11. The two ranges do not overlap, so a mixed-up range would show.
  walking_.SetWalkingRange({{0, 0.5f, 0}, {2, 1, 2}});
  running_.SetRunningRange({{10, 0, 10}, {2, 1, 2}});
  walking_.WalkToRandomPosition();
  const Vector3 walkTo = face_.LookTarget();
  EXPECT_LE(std::abs(walkTo.x), 1.0f);
  EXPECT_LE(std::abs(walkTo.z), 1.0f);
  EXPECT_EQ(walkTo.y, 0.5f);
  running_.RunToRandomPosition();
  EXPECT_GE(face_.LookTarget().x, 9.0f);
  // One false from the random walk and one from the random run.
  EXPECT_EQ(headTurns_, (std::vector<bool>{false, false}));
}

TEST_F(MovingFixture, TracingKeepsTheCatOnTheTargetUntilReleased) {
  auto& dock = runtime_.CreateObject("Dock");
  TraceTargetPresenter trace;
  // The animator view getter is left null, which holds as long as tracing plays no animation of
  // its own.
  trace.SetParts(
      {transform_, &face_, &setting_, writer_, nullptr, [this](bool on) { headTurns_.push_back(on); }});
  EXPECT_FALSE(trace.IsChasing());
  trace.TraceTarget(&dock.GetTransform());
  EXPECT_TRUE(trace.IsChasing());
  EXPECT_EQ(headTurns_, (std::vector<bool>{false}));
  // Moved after the tracing began, so the cat must read the dock's position on each update. It is
  // there within 0.016 seconds, far faster than any walk or run.
  dock.GetTransform().SetPosition({3, 1, 2});
  trace.OnUpdate(0.016f);
  EXPECT_TRUE(transform_->Position() == Vector3(3, 1, 2));
  // Null releases the cat where it is: the dock's next move no longer carries it along.
  trace.TraceTarget(nullptr);
  EXPECT_FALSE(trace.IsChasing());
  dock.GetTransform().SetPosition({0, 0, 0});
  trace.OnUpdate(0.016f);
  EXPECT_TRUE(transform_->Position() == Vector3(3, 1, 2));
}

}  // namespace
