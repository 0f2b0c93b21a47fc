// The apparel room's developer scene: the panel and the backdrop shown on their canvases, both drawn by the
// apparel camera as in the game, and the stage cat ticked but never turned.
#include "apparel/testing/apparel_room_test_scene.h"

#include <gtest/gtest.h>

#include "apparel/views/apparel_room_pets.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "framework/kernel/kernel_initializer.h"
#include "ui/canvases/game_canvas.h"

namespace {

namespace Apparel = GameLogic::ApparelSystem;
using GameFramework::KernelInitializer;

// The constructor builds the whole scene the way a running one is built: kernel, object tree,
// EndBuild, one frame. Each test gets its own runtime and finds the objects by name.
struct ApparelRoomTestScene : ::testing::Test {
  ApparelRoomTestScene() {
    // The initializer is shared by the whole process. It runs here and again in the destructor, so
    // this scene and whatever test follows both begin after a fresh initialization.
    KernelInitializer::GetInstance().InitialKernel();
    runtime.BeginBuild();
    Engine::GameObject& root = runtime.CreateObject("ApparelRoomTestCompositionRoot");
    Engine::GameObject& modules = root.CreateChild("Modules");
    modules.AddComponent<Apparel::ApparelRoomEditModeModule>();
    modules.AddComponent<Apparel::ApparelRoomEditModeUIModule>();
    modules.AddComponent<Apparel::ApparelRoomTestModule>();
    // The composition root is added once its three modules hang below it, and all of that happens
    // before EndBuild is given the tree.
    scene = root.AddComponent<Apparel::ApparelRoomTestCompositionRoot>();
    runtime.EndBuild({&root});
    // One frame passes, so the tests look at a scene that has already been stepped.
    runtime.Step(1.0f / 60.0f);
  }
  ~ApparelRoomTestScene() override { KernelInitializer::GetInstance().InitialKernel(); }
  // The result is dereferenced at once, so the name must exist in the scene.
  Engine::GameObject& Object(const std::string& name) { return *runtime.FindAny(name); }

  Engine::Runtime runtime;
  Apparel::ApparelRoomTestCompositionRoot* scene = nullptr;
};

TEST_F(ApparelRoomTestScene, ThePanelAndTheBackdropAreShownOnTheApparelCamerasCanvases) {
  ASSERT_NE(scene->GetProcedure(), nullptr);
  Engine::Camera* camera = Object("demonstrationCamera_").GetComponent<Engine::Camera>();
  EXPECT_TRUE(Object("demonstrationCamera_").ActiveInHierarchy());
  struct Row {
    const char* canvas;
    const char* view;
    float distance;
  };
  // The panel's plane lies nearer to the camera, 0.31 against 2 for the backdrop. Both canvases
  // have sorting order 0, so the distance is what tells them apart.
  for (const Row& row : {Row{"ApparelCanvas", "ApparelUIView", 0.31f},
                         Row{"ApparelBackgroundCanvas", "ApparelUIBackgroundView", 2}}) {
    Engine::GameObject& canvasObject = Object(row.canvas);
    auto* canvas = canvasObject.GetComponent<Engine::UI::Canvas>();
    // Pointers are compared: both canvases must use this very camera, not one with equal settings.
    EXPECT_EQ(canvas->GetWorldCamera(), camera) << row.canvas;
    EXPECT_FLOAT_EQ(canvas->PlaneDistance(), row.distance) << row.canvas;
    EXPECT_EQ(canvas->SortingOrder(), 0) << row.canvas;
    EXPECT_TRUE(canvasObject.FindChild(row.view)->ActiveSelf()) << row.canvas;
  }
}

TEST_F(ApparelRoomTestScene, ThePanelsButtonsDoNothingAndTheStageCatIsNeverTurned) {
  auto& events = runtime.Extension<Engine::UI::EventSystem>();
  events.Click("ApparelPanelButtonView3");
  events.Click("backButton_");
  // A reaction put off to the next frame would have happened by the time the panel is checked.
  runtime.Step(1.0f / 60.0f);
  EXPECT_TRUE(Object("ApparelUIView").ActiveSelf());
  for (auto* rotate :
       Object("ApparelRoomPetView").GetComponentsInChildren<Apparel::RotatePetTriggerObject>(true))
    EXPECT_FALSE(rotate->IsPlayerEnableRotatePet());
}

}  // namespace
