// Cats playing on a facility in the running pet room: with a cat tower placed in the first area, the room's
// own cats (past the tutorials, whose first one keeps a new cat's body closed) walk into its trigger, dock,
// play a path clip through and walk off again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/facility/area_facilities.h"
#include "facilities/facility/area_views.h"
#include "facilities/views/facility_template_view.h"
#include "facilities/views/facility_view.h"
#include "framework/kernel/kernel_initializer.h"
#include "petroom/docks/pet_dock_trigger_view.h"
#include "petroom/models/pet_behaviour_models.h"
#include "petroom/views/pet_presenter.h"
#include "support/main_scene_runner.h"

namespace {

namespace fs = std::filesystem;
using namespace GameLogic::FacilitySystem;
using GameLogic::PetRoomSystem::PetMovingSituation;

TEST(FacilityRoom, RoomCatsDockOnAPlacedFacilityPlayAClipThroughAndWalkOff) {
  std::unique_ptr<CatGame::Runner> runner;
  std::ostringstream status;
  // The process id keeps test runs that go on at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("catgame-facility-room-" + std::to_string(::getpid()));
  ASSERT_TRUE(TestSupport::StartInMainScene(
      runner, folder, status, nullptr, nullptr,
      {.petLevel = 2, .petIntimacy = 1000, .startPets = {0, 1}, .assetFolder = {}, .startPetApparels = {}}))
      << status.str();
  Engine::Runtime& rt = runner->GetRuntime();
  for (int i = 0; i < 120; ++i) rt.Step();
  TestSupport::AnswerDownload(rt, 240);
  auto kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
  kernel->Get<AreaFacilityInstaller>()->BuildFacility({.AreaID = 0, .SlotID = 0, .ObjectID = 1});
  FacilityStatusSettingView* area = kernel->Get<AreaGroupSlot>()->GetFacilityStatusSettingView(0);
  FacilityView* view = area->GetFacilityView();
  FacilityTemplateView* tower = view->GetFacilityTemplateView();
  ASSERT_NE(tower, nullptr);
  ASSERT_TRUE(view->IsFacilityExist());
  EXPECT_EQ(view->GetTotalPetCount(), 3);

  // Counts the docks in use: an entry without a cat is null and adds nothing.
  auto playing = [&] {
    int cats = 0;
    for (const auto& pet : view->GetPlayingPetPresenters()) cats += pet != nullptr;
    return cats;
  };
  // Steps the room until the condition holds or the frames run out. The condition is checked
  // before each step and once more at the end, so a change in the very last frame still counts.
  // Limits are written as 60 frames times seconds: 60 * 20 is 1200 steps.
  auto until = [&](const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) rt.Step();
    return done();
  };
  // Two minutes of walking at most until a cat walks in.
  ASSERT_TRUE(until([&] { return playing() > 0; }, 60 * 120));
  // Keeps its own copy of the entry, since the view's list is emptied when play ends and the same
  // cat is checked again after that.
  const auto cat = view->GetPlayingPetPresenters()[0];
  EXPECT_EQ(cat->GetPetMovingSituation(), PetMovingSituation::RunToFacility);
  // The trigger is closed as soon as a cat is taken, and opens again once play is over.
  EXPECT_FALSE(area->GetPetDockTriggerView()->GetGameObject().ActiveSelf());
  Engine::Animator* path = tower->GetPetPlayPathAnim();
  // Any state other than Idle means that a path clip has started, which is the sign that the cats
  // have docked.
  ASSERT_TRUE(until([&] { return path->GetCurrentAnimatorStateInfo(0).name != "Idle"; }, 60 * 20));
  EXPECT_TRUE(cat->IsStandByForInteraction()) << "docked";
  // Between one and three cats may have come in, so the number is read here rather than fixed.
  const int cats = playing();
  EXPECT_EQ(view->GetEnterPetAmount(), cats);
  ASSERT_TRUE(until([&] { return playing() == 0; }, 60 * 10));
  EXPECT_EQ(cat->GetPetMovingSituation(), PetMovingSituation::RandomMoving) << "walks off";
  EXPECT_FALSE(cat->IsStandByForInteraction());
  EXPECT_TRUE(area->GetPetDockTriggerView()->GetGameObject().ActiveSelf()) << "open for the next play";

  // Lets go of the kernel before the scene is stopped, so that this test's handle does not outlast
  // the runner. The raw pointers taken from it must not be used from here on.
  kernel.reset();
  TestSupport::StopMainScene(runner, folder);
}

}  // namespace
