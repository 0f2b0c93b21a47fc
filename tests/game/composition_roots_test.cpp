/*
 * Starts the login and main composition roots on a real runtime with recording fakes and checks
 * the order of what happens, above all when a step fails. Each test builds a root with its modules
 * below it; creating the root loads the modules into the container held by KernelInitializer, and
 * stepping the runtime then drives the procedures. The fakes write to one shared recorder, so its
 * list shows the order across all of them. The two roots differ on failure: the login root's
 * errors end up in the engine console, the main root's in the log sink. KernelInitializer is a
 * single shared instance, so its state is not tied to one test's objects.
 */
#include "game/composition_roots.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/exceptions.h"
#include "framework/kernel/module_manager.h"
#include "framework/timer/time_event.h"
#include "game/application/application_quit.h"
#include "game/procedure_module.h"
#include "game/procedures/login_procedure.h"
#include "game/procedures/main_game_loop.h"
#include "network/analytics/switch_sender_analytic_facade.h"
#include "network/login/load_scene_handler.h"
#include "network/login/login_scene_facade.h"
#include "root_test_support.h"
#include "shop/definitions/purchase_limit_setting_table.h"
#include "shop/store_goods_module.h"
#include "support/recording_day_clocks.h"
#include "ui/network/network_connection_presenter.h"
#include "ui/network/network_connection_setter.h"
#include "ui/tool_tip_procedure.h"

namespace {

using GameFramework::KernelInitializer;
using TestSupport::CallRecorder;
using Strings = std::vector<std::string>;

// A module that records its load and whether it had the container by then.
class RecordingModule : public GameFramework::SceneModule {
 public:
  RecordingModule(std::string name, std::shared_ptr<CallRecorder> recorder)
      : name_(std::move(name)), recorder_(std::move(recorder)) {}
  // The suffix appears only if the container was not handed over before Load, so a plain "Load A"
  // in a test also proves that order.
  void Load() override { recorder_->Record("Load " + name_ + (kernel_ ? "" : " without kernel")); }

 private:
  std::string name_;
  std::shared_ptr<CallRecorder> recorder_;
};

class RecordingRoot : public GameFramework::CompositionRootBase {
 public:
  explicit RecordingRoot(std::shared_ptr<CallRecorder> recorder) : recorder_(std::move(recorder)) {}

 protected:
  // Both hooks only record, which makes their place around the module loads visible in the list.
  void BeforeModuleLoad_() override { recorder_->Record("BeforeModuleLoad_"); }
  void OnModuleLoaded_() override { recorder_->Record("OnModuleLoaded_"); }

 private:
  std::shared_ptr<CallRecorder> recorder_;
};

struct CompositionRootTest : ::testing::Test, RootTest::RootFixture {
  // Builds the subtree first, so that the root's creation sees every module under it.
  template <class Fill>
  Engine::GameObject& Build(Fill fill) {
    runtime.BeginBuild();
    Engine::GameObject& root = runtime.CreateObject("Root");
    fill(root);
    runtime.EndBuild({&root});
    return root;
  }
  Engine::Runtime runtime;
};

TEST_F(CompositionRootTest, CollectsActiveModulesDepthFirstAndLoadsThemBetweenTheHooks) {
  Build([&](Engine::GameObject& root) {
    root.AddComponent<RecordingRoot>(recorder);
    root.AddComponent<RecordingModule>("A", recorder);
    Engine::GameObject& first = root.CreateChild("First");
    first.AddComponent<RecordingModule>("B", recorder);
    first.CreateChild("Deep").AddComponent<RecordingModule>("C", recorder);
    Engine::GameObject& off = root.CreateChild("Off");
    off.AddComponent<RecordingModule>("inactive", recorder);
    // Switched off while the build is still open, so the module below is already inactive when the
    // root collects its modules.
    off.SetActive(false);
    root.CreateChild("Last").AddComponent<RecordingModule>("D", recorder);
  });
  // A sits on the root itself and comes first; C, nested below First, comes before D, because a
  // branch is finished before the next sibling begins.
  EXPECT_EQ(recorder->Calls(),
            (Strings{"BeforeModuleLoad_", "Load A", "Load B", "Load C", "Load D", "OnModuleLoaded_"}));
  EXPECT_TRUE(KernelInitializer::GetInstance().IsModuleLoaded());
}

// The login scene's bindings until its own module exists.
class LoginTestModule : public GameFramework::SceneModule {
 public:
  explicit LoginTestModule(std::shared_ptr<CallRecorder> recorder) : recorder_(std::move(recorder)) {}
  void Load() override {
    RootTest::BindRecorderAndPanel(*kernel_, recorder_);
    // A singleton scope gives one procedure per container, however often it is asked for.
    kernel_->Bind<GameFramework::LoginProcedure>().ToSelf().InSingletonScope();
    RootTest::BindRecordingLoginServices(*kernel_, recorder_);
    RootTest::BindLoginSceneAnalytics(*kernel_, recorder_);
  }

 private:
  std::shared_ptr<CallRecorder> recorder_;
};

TEST_F(CompositionRootTest, LoginRootSetsUpPreloadsMainAndHandsOverWithANewContainer) {
  GameFramework::LoginCompositionRoot* loginRoot = nullptr;
  Build([&](Engine::GameObject& root) {
    loginRoot = root.AddComponent<GameFramework::LoginCompositionRoot>();
    root.AddComponent<LoginTestModule>(recorder);
  });
  EXPECT_TRUE(runtime.GetTime().NeverSleep());
  // Set-up has already run by the end of the build, before any frame.
  EXPECT_EQ(recorder->Calls(), (Strings{"LoginSceneFacade.SetUp", "SwitchSenderAnalyticFacade.SetUp"}));
  recorder->Clear();
  // The first step begins the preloading of the main scene and then runs the first update, in that
  // order.
  runtime.Step(0.5f);
  EXPECT_EQ(recorder->Calls(),
            (Strings{"LoadSceneHandler.LoadGameScene(Main)", "LoadSceneHandler.OnUpdate(0.5)"}));

  // Keeping this pointer holds the old container in memory after it is replaced, so the test can
  // still ask whether it was disposed and compare it with the new one.
  auto firstKernel = KernelInitializer::GetInstance().GetKernel();
  auto facade = std::dynamic_pointer_cast<RootTest::RecordingLoginSceneFacade>(
      firstKernel->Get<GameNetwork::ILoginSceneFacade>());
  // The cast gives null if the bound facade is not the recording one; stopping here avoids calling
  // through a null pointer below.
  ASSERT_TRUE(facade);
  recorder->Clear();
  // One press switches the scene, releases the current container and puts a new one in its place,
  // all within this call and without a step.
  facade->RaisePlayerClickLoginButton();
  EXPECT_EQ(recorder->Calls(), Strings{"LoadSceneHandler.SwitchToLoadedScene"});
  EXPECT_TRUE(runtime.GetConsole().Contains("Released"));
  EXPECT_TRUE(firstKernel->IsDisposed());
  auto secondKernel = KernelInitializer::GetInstance().GetKernel();
  EXPECT_NE(secondKernel, firstKernel);
  EXPECT_FALSE(secondKernel->IsDisposed());

  // The login scene keeps running on its procedure until the main scene activates.
  recorder->Clear();
  runtime.Step(0.25f);
  EXPECT_EQ(recorder->Calls(), Strings{"LoadSceneHandler.OnUpdate(0.25)"});

  // A second press before activation replaces the still empty container again.
  runtime.GetConsole().Clear();
  facade->RaisePlayerClickLoginButton();
  EXPECT_TRUE(runtime.GetConsole().Contains("Released"));
  EXPECT_TRUE(secondKernel->IsDisposed());
  // The container from the first press is disposed in turn, so every press leaves a fresh one.
  EXPECT_NE(KernelInitializer::GetInstance().GetKernel(), secondKernel);
  EXPECT_NE(loginRoot->GetLoginProcedure(), nullptr);
}

// A module that cannot bind, the way a missing template stops it.
class FailingModule : public GameFramework::SceneModule {
 public:
  void Load() override {
    throw GameFramework::BindingException("Module FailingModule: Function ToTemplate pass null.");
  }
};

// Nothing guards the login root: a failed start-up is the engine's error report, frame after frame.
TEST_F(CompositionRootTest, LoginStartUpThatFailsIsReportedByTheEngineEveryFrame) {
  // The failing module stands before the login bindings, and modules load in this order, so the
  // login module never gets to bind anything.
  Build([&](Engine::GameObject& root) {
    root.AddComponent<GameFramework::LoginCompositionRoot>();
    root.AddComponent<FailingModule>();
    root.AddComponent<LoginTestModule>(recorder);
  });
  EXPECT_TRUE(runtime.GetConsole().Contains(
      "BindingException: Module FailingModule: Function ToTemplate pass null."));
  EXPECT_TRUE(recorder->Calls().empty());  // later modules and OnModuleLoaded_ did not run
  runtime.GetConsole().Clear();
  runtime.Step();
  runtime.Step();
  int nullReferences = 0;
  for (const auto& line : runtime.GetConsole().Lines())
    if (line.level == Engine::ConsoleLevel::Error &&
        line.text.find("NullReferenceException") != std::string::npos)
      ++nullReferences;
  // The console was emptied after the build, so the first step reports two errors, from start and
  // update, and the second step one more: 2 + 1 = 3.
  EXPECT_EQ(nullReferences, 3);  // the start, then each frame's update
}

// A tool-tip procedure that fails on demand.
class FailingToolTipProcedure : public RootTest::RecordingToolTipProcedure {
 public:
  using RecordingToolTipProcedure::RecordingToolTipProcedure;
  // Must be set before the root is built, because set-up runs during the build.
  bool failSetUp = false;
  // The number of coming updates that throw. Each failure takes one off, so with 1 the next frame
  // fails and the one after it runs normally.
  int failUpdates = 0;

 protected:
  void SetUpHook_() override {
    // Thrown before the base class records anything, so the last recorded call is the step before
    // this one.
    if (failSetUp) throw GameFramework::InvalidOperationException("tool tips are broken");
    RecordingToolTipProcedure::SetUpHook_();
  }
  void UpdateHook_(float deltaTime) override {
    if (failUpdates > 0) {
      // Counted down before the throw; after it the line would never be reached and every later
      // frame would fail too.
      --failUpdates;
      throw std::runtime_error("frame failed");
    }
    RecordingToolTipProcedure::UpdateHook_(deltaTime);
  }
};

// Supplies what the main loop needs but the other modules on the root do not bind. With bindPanel
// false it binds the recorder, presenter, event invoker and scene builder one by one and leaves
// out only the network panel, so the resolve fails at exactly that point.
class MainTestModule : public GameFramework::SceneModule {
 public:
  MainTestModule(std::shared_ptr<CallRecorder> recorder, std::shared_ptr<FailingToolTipProcedure> toolTip,
                 bool bindPanel)
      : recorder_(std::move(recorder)), toolTip_(std::move(toolTip)), bindPanel_(bindPanel) {}
  void Load() override {
    if (bindPanel_) {
      RootTest::BindRecorderAndPanel(*kernel_, recorder_);
    } else {
      kernel_->Bind<CallRecorder>().ToConstant(recorder_);
      // Bound as the app binds it, so that what is missing is the panel.
      kernel_->Bind<GameUI::NetworkConnectionPresenter>().ToSelf().InSingletonScope();
      kernel_->Bind<GameFramework::Timer::EventInvoker>().ToSelf();
      RootTest::BindRecordingSceneBuilder(*kernel_, recorder_);
    }
    RootTest::BindIdleNetworkRecords(*kernel_);
    // The purchase counts' table, which the shop's module binds in the game.
    GameLogic::IAPSystem::BindPurchaseLimitSettingTable(
        *kernel_, std::make_shared<GameLogic::IAPSystem::PurchaseLimitSettingTable>());
    // The day clocks the focus holder checks; the rewards' module binds them in the game.
    TestSupport::BindRecordingDayClocks(*kernel_, recorder_);
    // The procedures the main loop takes that the features' modules bind in the game.
    kernel_->Bind<GameUI::NetworkConnectionSetter>().ToSelf();
    RootTest::BindFeatureProcedureFakes(*kernel_, recorder_);
    RootTest::BindMainSceneAnalytics(*kernel_, recorder_);
    RootTest::BindRecordingDefinitionLoader(*kernel_, recorder_);
    // A satisfied condition wins over the procedure module's own binding.
    kernel_->Bind<GameUI::ToolTipProcedure>().ToConstant(toolTip_).When(
        [](const Engine::DI::Request&) { return true; });
  }

 private:
  std::shared_ptr<CallRecorder> recorder_;
  std::shared_ptr<FailingToolTipProcedure> toolTip_;
  bool bindPanel_;
};

struct MainRootTest : CompositionRootTest {
  // Builds the main root with its modules. Loading and set-up are over when this returns, so any
  // failure flag has to be set before the call.
  void Start(bool bindPanel = true) {
    Build([&](Engine::GameObject& root) {
      mainRoot = root.AddComponent<GameFramework::MainCompositionRoot>();
      RootTest::AddReaderSwitchModules(runtime, root);
      root.AddComponent<GameFramework::ProcedureModule>();
      root.AddComponent<GameFramework::ApplicationEventModule>()->SetApplicationEventTrigger(
          GameFramework::ApplicationEventTriggerTemplate());
      root.AddComponent<MainTestModule>(recorder, toolTip, bindPanel);
    });
  }
  // Returns the texts of the error entries only, copied from the sink at the time of the call, so
  // it must be called again after each step.
  Strings ErrorLines() const {
    Strings lines;
    for (const auto& [level, text] : sink->lines)
      if (level == Logging::LogLevelEnum::Error) lines.push_back(text);
    return lines;
  }
  // Shared with the container, so a test can change the failure flags on the very object the loop
  // uses. The recorder is a member of a base class and is therefore ready when this initializer
  // runs.
  std::shared_ptr<FailingToolTipProcedure> toolTip = std::make_shared<FailingToolTipProcedure>(recorder);
  GameFramework::MainCompositionRoot* mainRoot = nullptr;
};

TEST_F(MainRootTest, ThrowingSetUpIsLoggedAndLeavesTheLoopNotSetUpForGood) {
  toolTip->failSetUp = true;
  Start();
  // The frame rate is set even though the set-up fails.
  EXPECT_EQ(runtime.GetTime().TargetFrameRate(), 60);
  // An assertion and not an expectation, because the next check reads element 0.
  ASSERT_EQ(ErrorLines().size(), 1u);
  EXPECT_NE(ErrorLines()[0].find("System.InvalidOperationException: tool tips are broken"),
            std::string::npos);
  EXPECT_EQ(recorder->Calls().back(), "PetRoomSystemProcedure.SetUp");  // later steps did not run
  ASSERT_NE(mainRoot->GetMainGameLoop(), nullptr);
  // The loop object exists but stays not set up. The two frames below neither try again nor run
  // any procedure, and they log nothing new.
  EXPECT_FALSE(mainRoot->GetMainGameLoop()->IsSetUp());
  recorder->Clear();
  runtime.Step(0.5f);
  runtime.Step(0.5f);
  EXPECT_TRUE(recorder->Calls().empty());
  EXPECT_EQ(ErrorLines().size(), 1u);
}

TEST_F(MainRootTest, ThrowingFrameSkipsTheRestOfThatFrameOnly) {
  Start();
  EXPECT_TRUE(ErrorLines().empty());
  toolTip->failUpdates = 1;
  recorder->Clear();
  runtime.Step(0.5f);
  ASSERT_EQ(ErrorLines().size(), 1u);
  // An exception that is not one of the framework's own is logged under the general name
  // System.Exception.
  EXPECT_NE(ErrorLines()[0].find("System.Exception: frame failed"), std::string::npos);
  // The ads procedure runs just before the tool tips, so it is the last one to record; the
  // procedures behind the failing one are skipped for this frame.
  EXPECT_EQ(recorder->Calls().back(), "AdsSystemProcedure.OnUpdate(0.5)");
  recorder->Clear();
  runtime.Step(0.5f);
  // The last procedure in the order is reached again, and the error count stays at 1.
  EXPECT_EQ(recorder->Calls().back(), "GameSystemProcedure.OnUpdate(0.5)");
  EXPECT_EQ(ErrorLines().size(), 1u);
}

TEST_F(MainRootTest, FailedResolveIsLoggedOnceAndThenEveryFrame) {
  Start(/*bindPanel=*/false);
  ASSERT_EQ(ErrorLines().size(), 1u);
  // The presenter is made by the container; what is missing without the panel is its view.
  EXPECT_NE(ErrorLines()[0].find("ActivationException: Error activating GameUI::INetworkPanelView"),
            std::string::npos);
  // The resolve failed before a loop existed, so each later frame logs a null reference: 1 error
  // from the start plus 2 frames make 3.
  EXPECT_EQ(mainRoot->GetMainGameLoop(), nullptr);
  runtime.Step();
  runtime.Step();
  ASSERT_EQ(ErrorLines().size(), 3u);
  EXPECT_NE(ErrorLines()[2].find("System.NullReferenceException"), std::string::npos);
}

TEST_F(MainRootTest, ProceduresRunEveryFrameWithZeroDeltaWhileTimeIsStopped) {
  Start();
  // A time scale of zero turns the step of 0.5 into a delta of 0 but does not stop the updates.
  // First and last procedure both run, so each one must cope with a zero delta.
  runtime.GetTime().SetTimeScale(0.0f);
  recorder->Clear();
  runtime.Step(0.5f);
  EXPECT_EQ(recorder->Calls().front(), "SceneBuilderProcedure.OnUpdate(0)");
  EXPECT_EQ(recorder->Calls().back(), "GameSystemProcedure.OnUpdate(0)");
}

// A plain container module that records its load.
class RecordingPlainModule : public Engine::DI::Module {
 public:
  // Unlike a scene module this is not a component on an object, so the initializer receives it as
  // a shared pointer.
  explicit RecordingPlainModule(std::shared_ptr<CallRecorder> recorder) : recorder_(std::move(recorder)) {}
  void Load() override { recorder_->Record("Load plain"); }

 private:
  std::shared_ptr<CallRecorder> recorder_;
};

TEST_F(CompositionRootTest, PlainModulesLoadBeforeSceneModulesAndInitialKernelEmptiesBothLists) {
  auto& initializer = KernelInitializer::GetInstance();
  auto* module = runtime.CreateObject("Modules").AddComponent<RecordingModule>("scene", recorder);
  // The scene module is added first on purpose: it still loads second, which shows that the kind
  // of module decides and not the order of adding.
  initializer.AddSceneModule(module);
  initializer.AddInjectModules(std::make_shared<RecordingPlainModule>(recorder));
  initializer.LoadModules();
  EXPECT_EQ(recorder->Calls(), (Strings{"Load plain", "Load scene"}));
  EXPECT_TRUE(initializer.IsModuleLoaded());

  recorder->Clear();
  // Starting a new container empties both lists, so the modules must be added again to load into
  // it. Loading with empty lists records nothing and still counts as loaded.
  initializer.InitialKernel();
  initializer.LoadModules();
  EXPECT_TRUE(recorder->Calls().empty());
  EXPECT_TRUE(initializer.IsModuleLoaded());
}

TEST_F(CompositionRootTest, ModuleManagerInstantiatesTheEnabledModulesUnderItselfInListOrder) {
  auto* manager = runtime.CreateObject("ModuleManager").AddComponent<GameFramework::ModuleManager>();
  // The template's builder does nothing, so only the name identifies the object it creates.
  auto entry = [](bool enable, std::string name) {
    return GameFramework::InjectModuleInfo{enable, name,
                                           Engine::ObjectTemplate(name, [](Engine::GameObject&) {})};
  };
  // The disabled entry stands between two enabled ones, so the check shows that it is left out
  // without a gap and that the others keep their order.
  manager->GetInjectModuleList() = {entry(true, "First"), entry(false, "Off"), entry(true, "Second")};
  manager->LoadModules();
  Engine::GameObject& object = manager->GetGameObject();
  // Stops the test if the count is wrong, since the lines below read children 0 and 1.
  ASSERT_EQ(object.ChildCount(), 2);
  EXPECT_EQ(object.GetChild(0).Name(), "First");
  EXPECT_EQ(object.GetChild(1).Name(), "Second");
}

}  // namespace
