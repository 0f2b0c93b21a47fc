// The room's show cameras: the intro ride and its cat, the roaming camera, the four-path ride.
#include "petroom/intro/intro_cameras.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/timeline_player.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "support/room_cats.h"

namespace {

using namespace GameLogic::PetRoomSystem;

// Showing the camera starts the ride, and the end of the ride starts the cat's timeline, so the
// two events must arrive in that order.
TEST(IntroVirtualCamera, RidesTenSecondsThenPlaysTheIntroCatUntilItsTimelineEnds) {
  Engine::Runtime runtime;
  auto* intro = IntroVirtualCameraTemplate().Instantiate(runtime).GetComponent<IntroVirtualCamera>();
  intro->SetUp();
  EXPECT_FALSE(intro->GetGameObject().ActiveSelf()) << "hidden at set-up";
  std::vector<float> events;
  float now = 0;
  // One list holds both kinds of event, told apart by sign: a finished path is stored as plus the
  // time, a finished animation as minus it. A run might give 10 and then -15.
  intro->RegisterOnPathFinishedEvent([&] { events.push_back(now); });
  intro->RegisterOnIntroAnimEndEvent([&] { events.push_back(-now); });
  runtime.Step(1);
  EXPECT_TRUE(events.empty()) << "no ride while hidden";
  intro->Show();
  auto* timeline = intro->GetGameObject().GetComponentInChildren<Engine::TimelinePlayer>(true);
  for (int second = 1; second <= 20; ++second) {
    // Set before the step, so an event raised during it is stamped with the second it completes.
    now = static_cast<float>(second);
    runtime.Step(1);
  }
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], 10) << "the dolly at the default speed";
  // Negating restores the time. A range of 14 to 16 allows the timeline 4 to 6 seconds after the
  // ride's 10.
  EXPECT_GE(-events[1], 14) << "then the timeline's length";
  EXPECT_LE(-events[1], 16);
  EXPECT_FALSE(timeline->IsEnabled());
}

TEST(RoundaboutCamera, SpaceStepsThroughSlotsZeroToEightOrTheRoomsSlotsAndGlidesToTheCat) {
  struct Case {
    int slots;
    std::vector<int> indexes;
  };
  // The index starts at 0, so the first press shows slot 1. With 20 slots it still wraps after 8,
  // while with 3 slots it wraps after 2.
  for (const Case& c : {Case{20, {1, 2, 3, 4, 5, 6, 7, 8, 0, 1}}, Case{3, {1, 2, 0, 1}}}) {
    Engine::Runtime runtime;
    TestSupport::RoomCats room(runtime, c.slots);
    auto* camera = RoundaboutCameraTemplate().Instantiate(runtime).GetComponent<RoundaboutCamera>();
    camera->compositePetViewContainer_ = room.container;
    std::vector<int> seen;
    for (std::size_t i = 0; i < c.indexes.size(); ++i) {
      // The zero frame time leaves only the key press to act on.
      camera->Roam(0, true);
      seen.push_back(camera->Index());
    }
    EXPECT_EQ(seen, c.indexes) << c.slots;
  }
  Engine::Runtime runtime;
  TestSupport::RoomCats room(runtime, 2);
  auto& object = RoundaboutCameraTemplate().Instantiate(runtime);
  auto* camera = object.GetComponent<RoundaboutCamera>();
  camera->compositePetViewContainer_ = room.container;
  // The cat stands 4 units away, so a frame of 0.25 s at speed 1 moves the look target 4 * 0.25 =
  // 1 unit.
  room.container->GetPetOfSlotIndex(0)->GetTransform()->SetPosition({4, 0, 0});
  auto* look = object.GetTransform().Find("lookTarget_");
  look->SetPosition({0, 0, 0});
  camera->Roam(0.25f, false);
  EXPECT_TRUE(look->Position() == Engine::Vector3(1, 0, 0)) << "a quarter of the way at lerp speed 1";
  auto* dolly = object.GetComponentInChildren<Engine::VirtualCamera>(true)->GetTrackedDolly();
  // Scaling by the frame time of 0.25 would have given 0.025 instead.
  EXPECT_FLOAT_EQ(dolly->pathPosition, 0.1f) << "per frame, whatever the frame time";
}

TEST(IntroCamera, SwitchesPathThreeTimesThenRestsAtTheEndOfTheFourth) {
  Engine::Runtime runtime;
  auto& object = runtime.CreateObject("IntroCamera");
  auto* camera = object.CreateChild("camera_").AddComponent<Engine::VirtualCamera>();
  std::array<Engine::DollyPath*, 4> paths{};
  for (auto& path : paths) path = object.CreateChild("path").AddComponent<Engine::DollyPath>();
  camera->AddTrackedDolly().path = paths[0];
  auto* intro = object.AddComponent<IntroCamera>();
  intro->SetParts(camera, paths);
  // Starting with the first path keeps back() valid and means that only changes of path are
  // appended.
  std::vector<Engine::DollyPath*> rides{paths[0]};
  // The 120 half-second frames cover 60 s, long enough for the four rides and for a wrong return
  // to the first path to show.
  for (int frame = 0; frame < 120; ++frame) {
    runtime.Step(0.5f);
    if (camera->GetTrackedDolly()->path != rides.back()) rides.push_back(camera->GetTrackedDolly()->path);
  }
  EXPECT_EQ(rides, (std::vector<Engine::DollyPath*>{paths[0], paths[1], paths[2], paths[3]}));
  EXPECT_EQ(camera->GetTrackedDolly()->pathPosition, 1);
  // The index ends one past the last path, 3, while the dolly stays on that path.
  EXPECT_EQ(intro->CurrentDollyIndex(), 4);
}

}  // namespace
