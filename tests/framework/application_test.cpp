/*
 * Exercises the application-level components against real runtimes: time scale, the exit dialog,
 * quit events, the frame counter and scene switching. The dialog and quit tests load a scene
 * module into a container first and then fetch presenters and views from it, so bindings, module
 * load and set-up have to run in that order. Input comes from simulated clicks, Runtime::Quit or
 * Step, and results are read from the runtime or from counters raised by registered actions.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "framework/application/developer_components.h"
#include "framework/application/exit_game.h"
#include "framework/application/time_scale.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "framework/localization/localization_text_handler.h"
#include "game/application/application_quit.h"
#include "network/account/application_pause_focus.h"
#include "petroom/pet_room_model.h"
#include "petslots/select_pet_content.h"

namespace application_test {

// Two stops followed by one start must give a scale of 1. A console that counted its stops would
// still be at 0 after the single start.
TEST(TimeScaleConsole, LastCallWinsWithoutCounting) {
  Engine::Runtime runtime;
  GameFramework::TimeScaleConsole console(Engine::DI::NonOwning(&runtime));
  console.StopTime();
  console.StopTime();
  EXPECT_EQ(runtime.GetTime().TimeScale(), 0.0f);
  console.StartTime();
  EXPECT_EQ(runtime.GetTime().TimeScale(), 1.0f);
}

// The exit dialog as a running scene would have it, with the module loaded and both view and
// presenter set up before each test body.
struct ExitGameTest : ::testing::Test {
  void SetUp() override {
    // The runtime is bound before the module loads, so that whatever the module binds or creates
    // can resolve it.
    kernel.Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    auto* module = runtime.CreateObject("Modules").AddComponent<GameFramework::ExitGameModule>();
    module->SetExitGameView(GameFramework::ExitGameViewTemplate());  // as the main scene places it
    module->SetKernel(Engine::DI::NonOwning(&kernel));
    module->Load();
    presenter = kernel.Get<GameFramework::ExitGamePresenter>();
    // The cast gives null if the interface is bound to another view type, which the assertion
    // below catches before the pointer is used. The temporary shared pointer ends with this
    // statement, so the raw pointer relies on the view being kept alive elsewhere.
    view = dynamic_cast<GameFramework::ExitGameView*>(kernel.Get<GameFramework::IExitGameView>().get());
    ASSERT_NE(view, nullptr);
    view->SetUp();
    presenter->SetUp();
  }
  // Members are destroyed in reverse order: the presenter reference goes first, then the kernel,
  // then the runtime, which the kernel holds only through a non-owning pointer.
  Engine::Runtime runtime;
  Engine::DI::Kernel kernel;
  std::shared_ptr<GameFramework::ExitGamePresenter> presenter;
  GameFramework::ExitGameView* view = nullptr;
};

TEST_F(ExitGameTest, HiddenFromSetUpWithTheExitGameText) {
  // Set-up itself hides the dialog, as no test has called Hide at this point.
  EXPECT_FALSE(view->IsActive());
  EXPECT_EQ(runtime.FindAny("ExitGameView/textContent_")->GetComponent<Engine::UI::Text>()->GetText(),
            "ExitGame");
  presenter->Show();
  EXPECT_TRUE(view->IsActive());
}

TEST_F(ExitGameTest, CancelRunsTheActionEachTimeAndHidesConfirmQuits) {
  int cancels = 0;
  // The subscription is kept in a local so that the registration lasts for the whole test. Two
  // cancels must count as two, which shows that hiding the dialog doesn't drop the action.
  auto cancelSubscription = presenter->RegisterClickCancelButtonEvent([&] { ++cancels; });
  auto& events = runtime.Extension<Engine::UI::EventSystem>();
  presenter->Show();
  EXPECT_EQ(events.Click("ExitGameView/cancelButton_"), Engine::UI::ClickResult::Clicked);
  presenter->Show();
  events.Click("ExitGameView/cancelButton_");
  EXPECT_EQ(cancels, 2);
  EXPECT_FALSE(view->IsActive());
  EXPECT_NE(events.Click("ExitGameView/confirmButton_"), Engine::UI::ClickResult::Clicked);  // hidden
  // The click on the hidden confirm button must leave no trace. The quit may only be requested by
  // the click that follows the next Show.
  EXPECT_FALSE(runtime.QuitRequested());
  presenter->Show();
  events.Click("ExitGameView/confirmButton_");
  EXPECT_TRUE(runtime.QuitRequested());
}

TEST(ExitGameView, SetUpWithoutItsRectangleRaisesNullReference) {
  Engine::Runtime runtime;
  // The component is added to a bare object, without the template that would give it its rectangle
  // and child controls.
  auto* view = runtime.CreateObject("ExitGameView").AddComponent<GameFramework::ExitGameView>();
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);
}

// The application-event module loaded into a container of its own.
struct ApplicationEventScene {
  // The container is filled before the module loads. Both members are declared below but are
  // already constructed when this body runs.
  ApplicationEventScene() {
    kernel.Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    kernel.Bind<GameFramework::ApplicationFolders>().ToConstant(
        std::make_shared<GameFramework::ApplicationFolders>());
    kernel.Bind<GameLogic::PetSlotSystem::ISelectPetContent>()
        .To<GameLogic::PetSlotSystem::SelectPetContent>();
    // The room model is one shared instance per container, while the pet content above is bound
    // with no scope given.
    kernel.Bind<GameLogic::PetRoomSystem::IPetRoomModel>()
        .To<GameLogic::PetRoomSystem::PetRoomModel>()
        .InSingletonScope();
    auto* module = runtime.CreateObject("Modules").AddComponent<GameFramework::ApplicationEventModule>();
    module->SetApplicationEventTrigger(GameFramework::ApplicationEventTriggerTemplate());
    module->SetKernel(Engine::DI::NonOwning(&kernel));
    module->Load();
  }
  Engine::Runtime runtime;
  Engine::DI::Kernel kernel;
};

TEST(ApplicationQuitHolder, QuitReachesTheSharedTriggerAndRunsNoGameCode) {
  ApplicationEventScene scene;
  auto& runtime = scene.runtime;
  auto& kernel = scene.kernel;
  kernel.Get<GameFramework::ApplicationQuitHolder>()->SetUp();
  // The trigger object has to be in the scene by now, because the engine's quit is delivered to
  // scene objects. No action is registered here, and the quit must still complete.
  EXPECT_NE(runtime.Find("ApplicationEventTrigger"), nullptr);
  runtime.Quit();
  EXPECT_TRUE(runtime.HasQuit());
}

TEST(ApplicationQuitPresenter, TheEnginesQuitRunsTheRegisteredAction) {
  ApplicationEventScene scene;
  auto& runtime = scene.runtime;
  auto& kernel = scene.kernel;
  int quits = 0;
  auto quitSubscription =
      kernel.Get<GameFramework::ApplicationQuitPresenter>()->RegisterOnApplicationQuitEvent([&] { ++quits; });
  // An ordinary frame must not fire the action. After Quit the count is read with no Step between,
  // so the action has to run within the Quit call.
  runtime.Step();
  EXPECT_EQ(quits, 0);
  runtime.Quit();
  EXPECT_EQ(quits, 1);
}

TEST(FPSDisplayer, CountsFramesOverWindowsOfUnscaledTime) {
  Engine::Runtime runtime;
  auto* display = runtime.CreateObject("FPS").AddComponent<GameFramework::FPSDisplayer>();
  // Scaled time stands still at zero, so a counter that used it would never fill a window.
  runtime.GetTime().SetTimeScale(0.0f);
  for (int i = 0; i < 4; ++i) runtime.Step(0.1f);  // Start runs in the first frame, updates follow
  for (int i = 0; i < 4; ++i) runtime.Step(0.1f);
  // Frames of 0.1 seconds give 1 / 0.1 = 10 frames a second. The tolerance absorbs the rounding
  // from adding up 0.1.
  EXPECT_NEAR(display->Fps(), 10.0f, 0.01f);
  EXPECT_EQ(display->TextColour(), GameFramework::FPSDisplayer::Colour::Yellow);
}

}  // namespace application_test

namespace application_test {

// A tool scene holding a switcher that keeps "Keep" and moves on to "Main", unless told not to.
TEST(EditorSceneSwitcher, KeepsItsObjectsAndSwitchesUnlessToldNotTo) {
  // Each pass builds a runtime of its own. Unless told otherwise, the switcher ends in Main, its
  // own object is gone and Keep is marked as kept; with the flag set, the scene stays Tool and
  // Keep is left unmarked.
  for (bool doNotSwitch : {false, true}) {
    Engine::Runtime runtime;
    auto& scenes = runtime.GetSceneManager();
    scenes.Register("Main", [](Engine::Runtime& r) { r.CreateObject("MainRoot"); });
    // The flag is captured by value, since the scene manager stores this function and runs it
    // later, on LoadScene.
    scenes.Register("Tool", [doNotSwitch](Engine::Runtime& r) {
      Engine::GameObject& keep = r.CreateObject("Keep");
      auto* switcher = r.CreateObject("Switcher").AddComponent<GameFramework::EditorSceneSwitcher>();
      // Both settings are made while the scene is being built, ahead of the Step in which the
      // switcher acts on them.
      switcher->DoNotSwitchScene = doNotSwitch;
      switcher->SetRetainObjects({&keep});
    });
    scenes.LoadScene("Tool");
    runtime.Step();
    EXPECT_EQ(scenes.GetActiveScene().Name(), doNotSwitch ? "Tool" : "Main");
    EXPECT_EQ(runtime.Find("Switcher") != nullptr, doNotSwitch);
    // Keep must be found in both cases. The assertion also guards the dereference on the next
    // line.
    ASSERT_NE(runtime.Find("Keep"), nullptr);
    EXPECT_EQ(runtime.Find("Keep")->IsKeptAcrossLoads(), !doNotSwitch);
  }
}

TEST(GameSceneLoader, LoadsItsTargetSceneInSingleMode) {
  Engine::Runtime runtime;
  auto& scenes = runtime.GetSceneManager();
  scenes.Register("Main", [](Engine::Runtime& r) { r.CreateObject("MainRoot"); });
  scenes.Register("Other", [](Engine::Runtime& r) { r.CreateObject("OtherRoot"); });
  scenes.LoadScene("Main");
  auto* loader = runtime.CreateObject("Loader").AddComponent<GameFramework::GameSceneLoader>();
  // Main is the default target, so the test changes it to a second scene to show that Load reads
  // the field when it is called.
  EXPECT_EQ(loader->targetScene, "Main");
  loader->targetScene = "Other";
  loader->Load();
  runtime.Step();
  EXPECT_EQ(scenes.GetActiveScene().Name(), "Other");
  // The root of the old scene must be gone. An additive load would leave both roots in place.
  EXPECT_EQ(runtime.Find("MainRoot"), nullptr);
}

}  // namespace application_test
