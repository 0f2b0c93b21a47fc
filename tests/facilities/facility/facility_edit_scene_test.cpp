// The facility edit mode's developer scene as the runner starts it: no login and no server, its own root,
// two canvases and full bags; an area's touch opens its bag and a bag button places the facility; the keys go
// through the scene's own frame.
#include "facilities/facility/facility_edit_scene.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/runner.h"
#include "engine/camera/camera.h"
#include "engine/container/kernel.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/areas/area_passages.h"
#include "facilities/backgrounds/background_bag.h"
#include "facilities/backgrounds/background_panel.h"
#include "facilities/facility/area_facilities.h"
#include "facilities/facility/area_views.h"
#include "facilities/facility/facility_bag.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/logging/loggers.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "ui/cameras/pet_room_camera.h"
#include "ui/canvases/game_canvas.h"

namespace {

namespace fs = std::filesystem;
using namespace GameLogic::FacilitySystem;
using Engine::KeyCode;

// Starts the whole application on the developer scene and reads it through the runner's container,
// so a test covers the scene's own wiring and not pieces put together by hand.
struct FacilityEditSceneTest : ::testing::Test {
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder. It
    // is wiped before use as well, in case an earlier run ended without its TearDown.
    folder = fs::temp_directory_path() / ("catgame-facility-edit-scene-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    CatGame::RunnerOptions options;
    options.dataFolder = (folder / "data").string();
    options.assetFolder = CatGame::DefaultAssetFolder();
    options.startScene = "FacilityEditMode";
    // The fake clock keeps the run independent of real time; the tests move it on by stepping
    // frames.
    runner = std::make_unique<CatGame::Runner>(options, status, std::make_shared<Engine::FakeClock>());
    // Added before Start, so that errors logged while the scene is being built are caught as well.
    runner->AddLogSink(log);
    runner->Start();
    // One frame runs before the container is fetched, and the tests then look at a scene that has
    // already been stepped.
    Rt().Step();
    kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
  }
  void TearDown() override {
    // The test's own hold on the container is dropped before the runner stops, so that nothing in
    // it is kept alive beyond the runtime it refers to. The folder goes last, once the runner no
    // longer uses it.
    kernel.reset();
    runner->Stop();
    runner.reset();
    fs::remove_all(folder);
  }
  Engine::Runtime& Rt() { return runner->GetRuntime(); }
  template <class T>
  std::shared_ptr<T> Get() {
    return kernel->Get<T>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Rt().Step();
  }
  // One frame with the key down.
  void Press(KeyCode key) {
    // The key stays down for a full step, so the scene has to pick it up in its own update. The
    // second step lets it see the release, without which a second press of the same key would not
    // count as new.
    Rt().GetInput().PressKey(key);
    Rt().Step();
    Rt().GetInput().ReleaseKey(key);
    Rt().Step();
  }
  FacilityAreaButtonTriggerView* AreaButton(int area) {
    return Get<AreaGroupSlot>()->GetFacilityStatusSettingView(area)->GetFacilityAreaButtonTriggerView();
  }
  bool Shown(const std::string& path) {
    // An object can be active itself while a closed parent hides it, so the whole chain of parents
    // is checked.
    Engine::GameObject* object = Rt().Find(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  // The game log's errors, one a line.
  std::string Errors() {
    // Returns the text and not a count, so a failed comparison with the empty string prints the
    // errors themselves.
    std::string errors;
    for (const auto& line : log->Lines())
      if (line.level >= Logging::LogLevelEnum::Error) errors += line.text + "\n";
    return errors;
  }

  fs::path folder;
  std::ostringstream status;
  std::shared_ptr<Logging::MemoryLogger> log = std::make_shared<Logging::MemoryLogger>();
  std::unique_ptr<CatGame::Runner> runner;
  std::shared_ptr<Engine::DI::Kernel> kernel;
};

TEST_F(FacilityEditSceneTest, TheSceneStartsWithItsCanvasesFullBagsOpenAreasAndItsCatsInTheFirstArea) {
  ASSERT_EQ(Rt().GetSceneManager().GetActiveScene().Name(), "FacilityEditMode");
  EXPECT_EQ(Errors(), "");
  auto* root = Rt().FindAny("FacilityTestCompositionRoot")->GetComponent<FacilityTestCompositionRoot>();
  ASSERT_NE(root->GetProcedure(), nullptr);

  // One row for each canvas: the camera it is drawn by, its distance from that camera, its sorting
  // order, and a view that must stand on it.
  struct CanvasRow {
    const char* canvas;
    Engine::Camera* camera;
    float distance;
    int order;
    const char* view;
  };
  Engine::Camera* uiCamera = Get<GameUI::GameCamera>()->GetCamera();
  Engine::Camera* roomCamera = Get<GameUI::PetRoomCamera>()->GetCamera();
  // Without these two checks a canvas that has no camera would equal a null expectation and pass.
  ASSERT_NE(uiCamera, nullptr);
  ASSERT_NE(roomCamera, nullptr);
  for (const CanvasRow& row :
       {CanvasRow{"FacilityEditModeCanvas", uiCamera, 1.0f, 1, "FacilityBagView"},
        CanvasRow{"FacilityEditModeCameraCanvas", roomCamera, 3.01f, 2, "RotateFacilityView"}}) {
    Engine::GameObject* object = Rt().FindAny(row.canvas);
    ASSERT_NE(object, nullptr) << row.canvas;
    auto* canvas = object->GetComponent<Engine::UI::Canvas>();
    EXPECT_EQ(canvas->GetWorldCamera(), row.camera) << row.canvas;
    EXPECT_FLOAT_EQ(canvas->PlaneDistance(), row.distance) << row.canvas;
    EXPECT_EQ(canvas->SortingOrder(), row.order) << row.canvas;
    EXPECT_NE(object->FindChild(row.view), nullptr) << row.canvas;
  }

  for (const auto& entry : Get<FacilityBagPresenter>()->GetBag()) EXPECT_EQ(entry.facilityAmount, 5);
  // Needed beside the loop above, which passes on an empty bag.
  EXPECT_EQ(Get<FacilityBagPresenter>()->GetBag().size(), 6u);
  for (const auto& entry : Get<BackgroundBagPresenter>()->GetBag()) EXPECT_EQ(entry.objectAmount, 10);
  EXPECT_EQ(Get<BackgroundBagPresenter>()->GetBag().size(), 6u);
  // Goes by the group's own number of areas, so areas added later are covered too. An open trigger
  // is not enough by itself: its object must also be active for a touch to reach it.
  for (int area = 0; area < Get<AreaGroupSlot>()->GetFacilityStatusAmount(); ++area) {
    EXPECT_TRUE(AreaButton(area)->IsTriggerOpen()) << area;
    EXPECT_TRUE(AreaButton(area)->GetGameObject().ActiveInHierarchy()) << area;
  }

  auto pets = Get<GameLogic::PetRoomSystem::CompositePetViewContainer>();
  // The expected number is the default in IncreaseCatNPCAmount, so changing that default does not
  // break the test.
  ASSERT_EQ(pets->GetPetAmount(), IncreaseCatNPCAmount{}.catAmount);
  for (const auto& pet : pets->GetAllPetPresenters()) EXPECT_EQ(pet->GetAreaId(), 0);
  // Nothing is asked of a server.
  EXPECT_FALSE(Shown("FacilityBagView/exitButton_"));
}

TEST_F(FacilityEditSceneTest, AnAreasTouchOpensItsBagAndABagButtonPlacesTheFacilityThere) {
  // Pressed directly on the trigger, without a simulated touch; how a touch reaches it is covered
  // by the test of the area views.
  AreaButton(2)->OnPress();
  Frames(30);
  ASSERT_TRUE(Shown("FacilityBagView/exitButton_"));
  EXPECT_TRUE(Get<AreaGroupSlot>()
                  ->GetFacilityStatusSettingView(2)
                  ->GetFacilityAreaView()
                  ->GetFacilityCamera()
                  ->ActiveSelf());
  // Read from the bag and not written as a number, so the test does not depend on which facility
  // comes first. Button 0 stands for entry 0 of the bag.
  const int facility = Get<FacilityBagPresenter>()->GetBag()[0].facilityId;
  ASSERT_EQ(Rt().Extension<Engine::UI::EventSystem>().Click("FacilityBagView/FacilityBagButtonView0"),
            Engine::UI::ClickResult::Clicked);
  Frames(120);
  auto placed = Get<AreaFacilityPresenter>()->GetAreaFacility(2);
  // Asserted first because the lookup can come back empty, and the next line reads through it.
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->facilityId, facility);
  // The bag started with five of each, and the one placed in area 2 has left it.
  EXPECT_EQ(Get<FacilityBagPresenter>()->GetBag()[0].facilityAmount, 4);
  // The exit leaves it there and closes the bag and the area's camera.
  ASSERT_EQ(Rt().Extension<Engine::UI::EventSystem>().Click("FacilityBagView/exitButton_"),
            Engine::UI::ClickResult::Clicked);
  // The closing takes frames too, so the exit button is looked for after them.
  Frames(30);
  EXPECT_FALSE(Shown("FacilityBagView/exitButton_"));
  EXPECT_EQ(Get<AreaFacilityPresenter>()->GetAreaFacility(2)->facilityId, facility);
  EXPECT_EQ(Errors(), "");
}

TEST_F(FacilityEditSceneTest, TheKeysWorkThroughTheScenesOwnFrame) {
  Press(KeyCode::A);
  EXPECT_TRUE(Shown("BackgroundBagView/exitButton_"));
  // The same slot that key A has in the edit mode's own test, reached here through the scene's
  // update.
  EXPECT_EQ(Get<BackgroundPanelHandler>()->GetCurrentSelectedSlotId(), 7);
  Press(KeyCode::H);
  EXPECT_FALSE(AreaButton(0)->GetGameObject().ActiveSelf());
  Press(KeyCode::H);
  EXPECT_TRUE(AreaButton(0)->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(Get<AreaGroupSlot>()->GetBoundary(3)->GetWorldBoundary().size.x, 1);
  Press(KeyCode::Keypad3);
  // That is 360 frames. The boundary is read once the performance is over, when area 3 has gone
  // from width 1 to 6.
  Frames(6 * 60);  // the unlock performance runs out
  EXPECT_FLOAT_EQ(Get<AreaGroupSlot>()->GetBoundary(3)->GetWorldBoundary().size.x, 6);
  // Checked at the end, so that an error logged by any of the keys or during the unlocking fails
  // the test.
  EXPECT_EQ(Errors(), "");
}

}  // namespace
