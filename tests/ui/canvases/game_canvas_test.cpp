/*
 * Checks how the interface's canvas and camera pass their settings on to the engine's components,
 * and how a view is placed on a canvas. The wrappers are set up first and linked afterwards, and
 * the results are read from the engine components on the same objects. Placing a view attaches it
 * to the canvas and sets it up in one call, or throws and leaves it unattached if it is no screen
 * view.
 */
#include "ui/canvases/game_canvas.h"

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "framework/exceptions.h"

namespace {

using GameUI::CullingMaskOf;

TEST(GameCamera, CullingMaskSumsLayerBitsAndAnUnknownNameAddsBit31) {
  struct Case {
    std::vector<std::string> names;
    int mask;
  };
  // Default, UI and Pet are layers 0, 5 and 9, so their sum is 1 + 32 + 512 = 545. Naming UI twice
  // gives 32 + 32 = 64, which is the bit of layer 6. The cast is needed because 0x80000000 does
  // not fit a positive int.
  const Case cases[] = {
      {{"UI"}, 1 << 5},
      {{"Default", "UI", "Pet"}, 1 | (1 << 5) | (1 << 9)},
      {{"NoSuchLayer"}, static_cast<int>(0x80000000u)},
      {{"UI", "UI"}, 1 << 6},  // a sum, not an OR
      {{}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(CullingMaskOf(c.names), c.mask) << c.names.size();
}

TEST(GameCanvas, ConfiguresItsCanvasFromTheCamerasOfTheirTemplates) {
  Engine::Runtime runtime;
  auto& canvasObject = GameUI::GameCanvasTemplate().Instantiate(runtime);
  auto& cameraObject = GameUI::GameCameraTemplate().Instantiate(runtime);
  auto* canvas = canvasObject.GetComponent<GameUI::GameCanvas>();
  auto* camera = cameraObject.GetComponent<GameUI::GameCamera>();
  canvas->SetUp();
  camera->SetUp();
  // The canvas is given the wrapper but must end up with the engine camera found on the same
  // object, as the first check below shows.
  canvas->SetGameCamera(*camera);
  canvas->SetCanvasDistance(50);
  canvas->SetOrderInLayer(3);
  canvas->SetCanvasName("LoginCanvas");
  canvas->SetCanvasRenderMode(Engine::UI::RenderMode::ScreenSpaceCamera);
  camera->SetDepth(2);
  camera->CloseAudioListener();

  const auto* engineCanvas = canvasObject.GetComponent<Engine::UI::Canvas>();
  EXPECT_EQ(engineCanvas->GetWorldCamera(), cameraObject.GetComponent<Engine::Camera>());
  EXPECT_EQ(engineCanvas->PlaneDistance(), 50);
  EXPECT_EQ(engineCanvas->SortingOrder(), 3);
  EXPECT_EQ(engineCanvas->Name(), "LoginCanvas");
  EXPECT_EQ(engineCanvas->GetRenderMode(), Engine::UI::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(camera->GetCamera()->Depth(), 2);
  // Closing the listener switches the component off but leaves it on the object, so it can still
  // be fetched here.
  EXPECT_FALSE(cameraObject.GetComponent<Engine::AudioListener>()->IsEnabled());
}

TEST(GameCamera, ClosingAMissingAudioListenerDoesNothing) {
  Engine::Runtime runtime;
  auto& object = runtime.CreateObject("Camera");
  // The object is built by hand with only a camera, as the template would bring a listener along.
  // The size set after the call shows that the camera still works.
  object.AddComponent<Engine::Camera>();
  auto* camera = object.AddComponent<GameUI::GameCamera>();
  camera->SetUp();
  camera->CloseAudioListener();
  camera->SetOrthographicSize(7);
  EXPECT_EQ(object.GetComponent<Engine::Camera>()->OrthographicSize(), 7);
}

// A view that is no screen view, and one that counts its set-ups.
class WorldView : public GameFramework::SceneObjectViewBase {
 protected:
  void SetUpHook_() override {}
};
class CountingScreenView : public GameFramework::ScreenViewBase {
 public:
  int setUps = 0;

 protected:
  void SetUpHook_() override { ++setUps; }
};

TEST(AddViewAndSetUp, PlacesAScreenViewKeepingItsLocalValuesAndRefusesOthersNamingTheCaller) {
  Engine::Runtime runtime;
  auto* canvas =
      GameUI::GameCanvasTemplate().InstantiateAs<GameUI::GameCanvas>(runtime.CreateObject("Scene"));
  // The canvas stands away from the origin, so keeping the view's local position differs from
  // keeping its place in the world.
  canvas->GetTransform().SetPosition({5, 0, 0});
  auto* view = runtime.CreateObject("View").AddComponent<CountingScreenView>();
  view->GetTransform().SetLocalPosition({1, 2, 0});
  GameUI::AddViewAndSetUp(*canvas, view);
  EXPECT_EQ(view->GetGameObject().Parent(), &canvas->GetGameObject());
  EXPECT_EQ(view->GetTransform().LocalPosition(), Engine::Vector3(1, 2, 0));
  EXPECT_EQ(view->setUps, 1);

  auto* world = runtime.CreateObject("World").AddComponent<WorldView>();
  // The message has to be inspected as well as the type, hence a try block. FAIL returns from the
  // test if nothing is thrown.
  try {
    GameUI::AddViewAndSetUp(*canvas, world);
    FAIL() << "a view that is no screen view must not be placed";
  } catch (const GameFramework::NullReferenceException& e) {
    // GoogleTest compiles the body of a TEST into a method called TestBody, so that is the
    // caller's name the message must carry.
    EXPECT_NE(std::string(e.what()).find("->TestBody"), std::string::npos) << e.what();
  }
  // The refusal must come before the view is attached, so it still has no parent.
  EXPECT_EQ(world->GetGameObject().Parent(), nullptr);
}

}  // namespace
