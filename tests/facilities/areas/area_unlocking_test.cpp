// Unlocking the room's areas in the running main scene against its embedded server: the login's areas,
// one unlock with its performance on the frame clock, and the unlock steps' timings.
#include "facilities/areas/area_unlocking.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/areas/area_passages.h"
#include "facilities/areas/unlock_area_content.h"
#include "facilities/facility/facility_unlock_handler.h"
#include "framework/exceptions.h"
#include "framework/kernel/kernel_initializer.h"
#include "petroom/docks/pet_dock_trigger_view.h"
#include "support/main_scene_runner.h"
#include "ui/world/effect_players.h"

namespace {

namespace fs = std::filesystem;
using namespace GameLogic::FacilitySystem;
using GameFramework::Cube;

// Runs each fixture test against a freshly started main scene with its embedded server, and moves
// time only by stepping the runtime by hand. An unlock asked of AreaUnLocker is answered some
// frames later; the answer raises the count in UnlockAreaContent, opens the area's box and
// passages and starts a timed performance. The helpers read each of these effects from the live
// scene objects, so a test must step enough frames before it looks. One test feeds
// MoveBoundaryUnLockHandler its time directly, and the last one needs just a bare runtime.
struct AreaUnlockingTest : ::testing::Test {
  void SetUp() override {
    // A failed start returns from SetUp and skips the test body, but TearDown still runs, with
    // kernel null and runner in whatever state the start left it.
    ASSERT_TRUE(TestSupport::StartInMainScene(runner, folder, status));
    Frames(120);
    TestSupport::AnswerDownload(Rt());
    kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
  }
  void TearDown() override {
    // The fixture's share of the kernel goes first, so that it does not outlive the scene that is
    // taken down next.
    kernel.reset();
    TestSupport::StopMainScene(runner, folder);
  }
  Engine::Runtime& Rt() { return runner->GetRuntime(); }
  template <class T>
  std::shared_ptr<T> Get() {
    return kernel->Get<T>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Rt().Step();
  }
  int Unlocked() { return Get<UnlockAreaContent>()->GetLatestUnLockIndex(); }
  // Reads the whole chain of parents: an obstacle under an inactive parent counts as hidden too.
  bool ObstacleShown(int area) {
    return Get<UnlockAreaGroupParkView>()->GetAreaObstacle(area)->GetGameObject().ActiveInHierarchy();
  }
  std::string ObstacleState(int area) {
    auto* animator = Get<UnlockAreaGroupParkView>()
                         ->GetAreaObstacle(area)
                         ->GetGameObject()
                         .GetComponent<Engine::Animator>();
    return animator->GetCurrentAnimatorStateInfo(0).name;
  }
  Cube AreaBox(int area) {
    return Get<AreaGroupSlot>()->GetBoundaries()[static_cast<std::size_t>(area)]->GetWorldBoundary();
  }
  // A passage is open when its trigger's collider is enabled. Passages are numbered separately
  // from areas: 0 leads from the first area into the second and 1 leads back.
  bool PassageOpen(int passage) {
    return Get<AreaGroupSlot>()
        ->GetAllSwitchAreaStatusSettingViews()[static_cast<std::size_t>(passage)]
        ->GetTriggerView()
        ->GetGameObject()
        .GetComponent<Engine::Collider>()
        ->IsEnabled();
  }
  // A block object that is not found counts as not blocking.
  bool Blocked() {
    Engine::GameObject* block = Rt().FindAny("PetRoomBlock");
    return block != nullptr && block->ActiveInHierarchy();
  }
  // Frames until the unlocked count reaches `count`; false when it does not.
  bool UnlockUntil(int count) {
    Get<AreaUnLocker>()->UnLock();
    // The answer takes an unknown number of frames, so the loop polls and stops on the very frame
    // the count is reached. The limit of 120 frames is two seconds at 60 frames a second.
    for (int i = 0; i < 120 && Unlocked() < count; ++i) Rt().Step();
    // Equality, so a count that was already past the target, or jumped over it, fails as well.
    return Unlocked() == count;
  }

  std::unique_ptr<CatGame::Runner> runner;
  std::ostringstream status;
  // The process id keeps test processes that run side by side out of each other's folder; tests
  // within one process use the same path in turn.
  fs::path folder = fs::temp_directory_path() / ("catgame-area-unlocking-" + std::to_string(::getpid()));
  std::shared_ptr<Engine::DI::Kernel> kernel;
};

TEST_F(AreaUnlockingTest, ANewPlayersLoginOpensTheFirstAreaWithoutPerformance) {
  EXPECT_EQ(Unlocked(), 1);
  EXPECT_EQ(Get<FacilityUnlockHandler>()->GetUnlockAreaAmount(), 1);
  EXPECT_FALSE(ObstacleShown(0));
  EXPECT_TRUE(ObstacleShown(1));
  // Each area is 6 wide and area i is centred at 6 * i, so area 0 runs from -3 to 3 and area 1
  // from 3 to 9.
  EXPECT_FLOAT_EQ(AreaBox(0).left(), -3);
  EXPECT_FLOAT_EQ(AreaBox(0).right(), 3);
  // A locked area's box is the 1 by 1 box at the origin.
  EXPECT_FLOAT_EQ(AreaBox(1).size.x, 1);
  EXPECT_FLOAT_EQ(AreaBox(1).pivot.x, 0);
  EXPECT_FALSE(PassageOpen(0));
  EXPECT_FLOAT_EQ(Get<MoveBoundary>()->GetWorldBoundary().right(), 3);
  EXPECT_FALSE(Blocked());
}

TEST_F(AreaUnlockingTest, AnUnlockOpensTheNextAreaAndPlaysItsPerformanceOnTheFrameClock) {
  // Returns on the frame the answer takes effect, so the frame counts below start together with
  // the performance.
  ASSERT_TRUE(UnlockUntil(2));
  EXPECT_EQ(Get<FacilityUnlockHandler>()->GetUnlockAreaAmount(), 2);
  EXPECT_FLOAT_EQ(AreaBox(1).left(), 3);
  EXPECT_FLOAT_EQ(AreaBox(1).right(), 9);
  EXPECT_TRUE(PassageOpen(0)) << "the passage into the new area";
  EXPECT_TRUE(PassageOpen(1)) << "and the one back";
  EXPECT_FALSE(PassageOpen(2));
  // The cats' random places take in the new area.
  EXPECT_FLOAT_EQ(Get<MoveBoundary>()->GetWorldBoundary().left(), -3);
  EXPECT_FLOAT_EQ(Get<MoveBoundary>()->GetWorldBoundary().right(), 9);
  EXPECT_TRUE(Blocked());
  EXPECT_TRUE(ObstacleShown(1));
  EXPECT_NE(ObstacleState(1), "Unlock");
  Frames(170);  // 2.8 s after the answer: all three events fall at 3 s
  EXPECT_NE(ObstacleState(1), "Unlock");
  // 190 frames in all, about 3.2 s, which is just past the events at 3 s.
  Frames(20);
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(ObstacleState(1), "Unlock");
  EXPECT_TRUE(ObstacleShown(1));
  // 260 frames in all, about 4.3 s: the animation began at 3 s and is over at 4 s. Until then the
  // obstacle has to stay visible.
  Frames(70);  // the obstacle's one-second animation
  EXPECT_FALSE(ObstacleShown(1));
  EXPECT_TRUE(ObstacleShown(2));
  // The park's players are held by the camera mover but never played.
  for (auto* player : Get<ParkAnimatorPlayer>()->GetAnimatorPlayers())
    EXPECT_EQ(player->GetGameObject().GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).name,
              "Idle");
}

TEST_F(AreaUnlockingTest, AnAnswerThatDoesNotRaiseTheLevelOpensNothing) {
  Get<UnlockAreaContent>()->UnLockNext();  // the room shows one area more than the server holds
  // The server goes from 1 to 2, which only equals the room's 2, so the answer counts as no
  // advance and starts no performance.
  Get<AreaUnLocker>()->UnLock();
  // Nothing is expected to change, so there is no condition to poll for; a fixed second gives the
  // answer time to arrive.
  Frames(60);
  EXPECT_EQ(Unlocked(), 2);
  EXPECT_EQ(Get<FacilityUnlockHandler>()->GetUnlockAreaAmount(), 1);
  EXPECT_FALSE(Blocked());
  ASSERT_TRUE(UnlockUntil(3));  // the server's level is now past the room's
  EXPECT_EQ(Get<FacilityUnlockHandler>()->GetUnlockAreaAmount(), 3);
}

TEST_F(AreaUnlockingTest, ControlComesBackAtItsOwnDelayBeforeTheHintAndTheObstacle) {
  auto steps = Get<MoveBoundarySettingView>();
  auto shipped = ShippedUnlockSteps(ShippedRoomAreas(), *Get<AreaGroupSlot>());
  // With the shipped delays all three events coincide at 3 s. These values pull them apart, so
  // that the order of control, hint and obstacle can be seen.
  shipped[2].unlockNewAreaDelayData = {1.0f, 2.0f, 0.5f};
  steps->SetAreas(shipped);
  steps->SetFreeCameraMoveSeconds(1.5f);
  auto handler = Get<MoveBoundaryUnLockHandler>();
  int released = 0;
  auto end = handler->RegisterOnUnlockPerformanceEndEvent([&] { ++released; });
  // Goes straight to the handler without a request to the server, so the performance starts at a
  // known moment.
  handler->UnlockArea(2);
  auto guide = [&] {
    Engine::GameObject* view = Rt().FindAny("CatGuideView");
    return view != nullptr && view->ActiveInHierarchy();
  };
  // Time is passed in by hand and the runtime is not stepped. The checks bracket each event:
  // control returns between 1.9 and 2.1 s, the guide shows by 2.6 s and the obstacle starts by 3.6
  // s.
  handler->OnUpdate(1.9f);
  EXPECT_EQ(released, 0);
  EXPECT_TRUE(Blocked());
  handler->OnUpdate(0.2f);  // 2.1 s
  EXPECT_EQ(released, 1);
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(guide());
  EXPECT_NE(ObstacleState(2), "Unlock");
  handler->OnUpdate(0.5f);  // 2.6 s
  EXPECT_TRUE(guide());
  EXPECT_NE(ObstacleState(2), "Unlock");
  handler->OnUpdate(1.0f);  // 3.6 s
  EXPECT_EQ(ObstacleState(2), "Unlock");
  EXPECT_TRUE(ObstacleShown(2));
  handler->OnUpdate(1.0f);  // the obstacle's one-second animation is over
  EXPECT_FALSE(ObstacleShown(2));
}

TEST_F(AreaUnlockingTest, AllAreasOpenAndAFurtherAnswerChangesNothing) {
  // Starts at 2 because the login has already opened the first area; the assertion stops at the
  // first unlock that fails.
  for (int count = 2; count <= 10; ++count) ASSERT_TRUE(UnlockUntil(count)) << count;
  EXPECT_FALSE(Get<UnlockAreaContent>()->CanUnLockNextArea());
  Get<AreaUnLocker>()->UnLock();
  Frames(60);
  EXPECT_EQ(Unlocked(), 10);
  EXPECT_EQ(Get<FacilityUnlockHandler>()->GetUnlockAreaAmount(), 10);
  // The tenth area is centred at 9 * 6 = 54 and reaches 3 further, to 57.
  EXPECT_FLOAT_EQ(Get<MoveBoundary>()->GetWorldBoundary().right(), 57);
}

TEST(ParkAnimatorPlayerTest, ItsTemplateGivesEveryAreaAPlayerAndSetUpChecksThem) {
  Engine::Runtime runtime;
  auto* park = ParkAnimatorPlayerTemplate().Instantiate(runtime).GetComponent<ParkAnimatorPlayer>();
  ASSERT_NE(park, nullptr);
  const auto areas = ShippedRoomAreas();
  // Fatal, because the loop below indexes the players by area.
  ASSERT_EQ(park->GetAnimatorPlayers().size(), areas.size());
  for (std::size_t i = 0; i < areas.size(); ++i) {
    auto* player = park->GetAnimatorPlayers()[i];
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetGameObject().Name(), "AnimatorPlayer" + std::to_string(i));
    EXPECT_NE(player->GetGameObject().GetComponent<Engine::Animator>(), nullptr);
  }
  EXPECT_NO_THROW(park->SetUp());
  auto players = park->GetAnimatorPlayers();
  // The list keeps its full length and only one entry is null, so the throw comes from checking
  // the entries and not from counting them.
  players[3] = nullptr;
  park->SetAnimatorPlayers(players);
  EXPECT_THROW(park->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace
