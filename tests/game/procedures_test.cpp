/*
 * Checks the order in which the main loop and the login procedure set up and tick their parts.
 * Recording fakes write each call into one shared CallRecorder, and the tests compare the whole
 * log, so a missing, extra or swapped call fails. The main loop's fixture binds the fakes, loads
 * the scene modules and only then resolves the loop. LoopBase, whose rule is that updates count
 * only after a successful set-up, is tested by itself with a small counting loop.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/localdata/audio_mute_records.h"
#include "framework/procedures/loop_base.h"
#include "game/application/application_quit.h"
#include "game/procedure_module.h"
#include "game/procedures/login_procedure.h"
#include "game/procedures/main_game_loop.h"
#include "game/procedures/network_procedure.h"
#include "network/account/application_pause_focus.h"
#include "network/analytics/switch_analytic_sender_facade.h"
#include "network/login/load_scene_handler.h"
#include "network/login/login_presenter.h"
#include "network/login/login_scene_facade.h"
#include "root_test_support.h"
#include "support/recording_day_clocks.h"
#include "ui/network/network_connection_presenter.h"

namespace {

using Strings = std::vector<std::string>;

// Makes both hooks of LoopBase visible: how often set-up ran and which deltas got through to the
// update hook. With failSetUp on, the set-up hook counts its run and then throws.
class CountingLoop : public GameFramework::LoopBase {
 public:
  bool failSetUp = false;
  int setUps = 0;
  std::vector<float> updates;

 protected:
  void SetUpHook_() override {
    ++setUps;
    if (failSetUp) throw std::runtime_error("set-up failed");
  }
  void UpdateHook_(float deltaTime) override { updates.push_back(deltaTime); }
};

TEST(LoopBase, UpdatesOnlyAfterASetUpThatReturned) {
  CountingLoop loop;
  // This update is dropped, not kept for later: after the set-ups below, the list holds only 0.25
  // and not this 1.
  loop.OnUpdate(1.0f);
  EXPECT_TRUE(loop.updates.empty());

  CountingLoop failing;
  failing.failSetUp = true;
  // The hook's exception passes through SetUp to the caller and leaves the loop not set up, so the
  // next update is dropped as well.
  EXPECT_THROW(failing.SetUp(), std::runtime_error);
  failing.OnUpdate(1.0f);
  EXPECT_TRUE(failing.updates.empty());
  EXPECT_FALSE(failing.IsSetUp());

  loop.SetUp();
  loop.SetUp();  // no guard: the hook runs again
  loop.OnUpdate(0.25f);
  EXPECT_EQ(loop.setUps, 2);
  EXPECT_EQ(loop.updates, std::vector<float>{0.25f});
}

// The main loop resolved the way the main scene does, its features' procedures recording stand-ins.
struct MainGameLoopTest : ::testing::Test {
  // Bindings come first, then the modules, and the loop last, because resolving it builds it from
  // whatever is bound by then.
  void SetUp() override {
    RootTest::BindRecorderAndPanel(kernel, recorder);
    RootTest::BindRecordingToolTips(kernel, recorder);
    // The runtime and the kernel are members of the fixture, so the shared pointers made from them
    // must not delete them.
    kernel.Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    RootTest::BindIdleNetworkRecords(kernel);
    TestSupport::BindRecordingDayClocks(kernel, recorder);
    RootTest::BindMainSceneAnalytics(kernel, recorder);
    RootTest::BindRecordingDefinitionLoader(kernel, recorder);
    RootTest::BindFeatureProcedureFakes(kernel, recorder);
    Engine::GameObject& modules = runtime.CreateObject("Modules");
    auto* events = modules.AddComponent<GameFramework::ApplicationEventModule>();
    events->SetApplicationEventTrigger(GameFramework::ApplicationEventTriggerTemplate());
    events->SetKernel(Engine::DI::NonOwning(&kernel));
    events->Load();
    // This module brings its own bindings for procedures already faked above. The scene builder's
    // and tool tips' fakes carry a condition that is met by every request, so they still win.
    auto* module = modules.AddComponent<GameFramework::ProcedureModule>();
    module->SetKernel(Engine::DI::NonOwning(&kernel));
    module->Load();
    // The helper only adds these modules; loading them is left to this loop, in the returned
    // order. Its record module leaves out the login-time and update-time records, which the event
    // module loaded above already binds.
    for (auto* each : RootTest::AddReaderSwitchModules(runtime, modules)) {
      each->SetKernel(Engine::DI::NonOwning(&kernel));
      each->Load();
    }
    loop = kernel.Get<GameFramework::MainGameLoop>();
  }
  // Declared before the kernel and the loop so that it is destroyed after them: the kernel refers
  // to it without owning it.
  Engine::Runtime runtime;
  Engine::DI::Kernel kernel;
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<GameFramework::MainGameLoop> loop;
};

TEST_F(MainGameLoopTest, SetsUpEveryProcedureInItsFixedOrder) {
  loop->SetUp();
  // GameDefinitionLoader.SetUp is not a step of the loop itself: the slot game's fake runs the
  // loader before recording its own set-up. The first entry is written when the analytics facade
  // hands the real sender to the recording one.
  EXPECT_EQ(recorder->Calls(),
            (Strings{"SwitchAnalyticSenderFacade.SetUp", "SceneBuilderProcedure.SetUp",
                     "GameDefinitionLoader.SetUp", "LittlePirrinGameProcedure.SetUp", "PinBallGameLoop.SetUp",
                     "LoginPresenter.SetUp", "PetRoomSystemProcedure.SetUp", "ToolTipProcedure.SetUp",
                     "IAPSystemProcedure.SetUp", "AdsSystemProcedure.SetUp", "GameSystemProcedure.SetUp"}));
  // The reader switch records nothing; at version 0 it put the records in memory.
  auto audio = std::dynamic_pointer_cast<GameFramework::AudioMuteLocalTxtHolder>(
      kernel.Get<GameFramework::IAudioMuteLocalTxtHolder>());
  ASSERT_NE(audio, nullptr);
  // The holder starts on its file reader, so finding the in-memory one here shows that the switch
  // ran during set-up.
  EXPECT_EQ(audio->Reader(), kernel.Get<GameFramework::AudioMuteLocalTempReader>());
}

TEST_F(MainGameLoopTest, UpdatesInItsOwnOrderWithTheSameDelta) {
  loop->SetUp();
  // The connection panel's delay ends within this frame, so the network procedure's tick shows.
  auto panel = kernel.Get<GameUI::NetworkConnectionPresenter>();
  panel->ShowTouchBlockPanel();
  panel->ShowConnectingAfterAWhile();
  // Drops the set-up calls and whatever the panel recorded just now, leaving one frame's calls to
  // compare.
  recorder->Clear();
  loop->OnUpdate(2.0f);
  // The order differs from set-up: the ads tick before the tool tips here, but are set up after
  // them. Panel.ShowConnectingUI marks the network procedure's place between the two.
  EXPECT_EQ(recorder->Calls(),
            (Strings{"SceneBuilderProcedure.OnUpdate(2)", "LittlePirrinGameProcedure.OnUpdate(2)",
                     "PinBallGameLoop.OnUpdate(2)", "PetRoomSystemProcedure.OnUpdate(2)",
                     "AdsSystemProcedure.OnUpdate(2)", "Panel.ShowConnectingUI",
                     "ToolTipProcedure.OnUpdate(2)", "GameSystemProcedure.OnUpdate(2)"}));
}

TEST_F(MainGameLoopTest, ProceduresAreSingleInstancesOfTheContainer) {
  // A second instance would never have been set up, so its updates would do nothing.
  EXPECT_EQ(kernel.Get<GameFramework::MainGameLoop>(), loop);
  EXPECT_EQ(kernel.Get<GameFramework::NetworkProcedure>(), kernel.Get<GameFramework::NetworkProcedure>());
}

// In the login scene the login procedure ticks the connection panel, after the scene preload.
TEST(LoginProcedure, TicksTheScenePreloadThenTheConnectionPanel) {
  Engine::DI::Kernel kernel;
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  RootTest::BindRecorderAndPanel(kernel, recorder);
  RootTest::BindRecordingLoginServices(kernel, recorder);
  RootTest::BindLoginSceneAnalytics(kernel, recorder);
  auto procedure = kernel.Get<GameFramework::LoginProcedure>();
  procedure->SetUp();
  // The presenter is bound as a single instance, so the panel prepared here is the one the
  // procedure ticks.
  auto panel = kernel.Get<GameUI::NetworkConnectionPresenter>();
  panel->ShowTouchBlockPanel();
  panel->ShowConnectingAfterAWhile();
  recorder->Clear();
  procedure->OnUpdate(2.0f);
  // The 2 in the first entry shows that the frame's delta reaches the scene handler unchanged.
  EXPECT_EQ(recorder->Calls(), (Strings{"LoadSceneHandler.OnUpdate(2)", "Panel.ShowConnectingUI"}));
}

}  // namespace
