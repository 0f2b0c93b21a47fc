#pragma once
// Shared pieces of the scene-root tests: a memory log sink, a recording connection panel, and the
// bindings a scene needs before the real features exist.
#include <fmt/format.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ads/ads_system_module.h"
#include "ads/ads_system_procedure.h"
#include "engine/container/kernel.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/services/analytics.h"
#include "framework/application_folders.h"
#include "framework/definitions/game_definition_loading.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/kernel/scene_module.h"
#include "framework/logging/game_logger.h"
#include "framework/logging/loggers.h"
#include "framework/timer/time_event.h"
#include "game/localdata/game_local_txt_holder_module.h"
#include "game/localdata/io_module.h"
#include "game/serverdata/reader_switch_module.h"
#include "network/analytics/analytics_bindings.h"
#include "network/analytics/create_account_senders.h"
#include "network/analytics/switch_analytic_sender_facade.h"
#include "network/analytics/switch_sender_analytic_facade.h"
#include "network/login/load_scene_handler.h"
#include "network/login/login_presenter.h"
#include "network/login/login_scene_facade.h"
#include "network/login/player_login_checker.h"
#include "network/serverdata/client_login_time.h"
#include "network/serverdata/persistent_data_command_builder.h"
#include "network/serverdata/server_data_module.h"
#include "network/serverdata/server_version.h"
#include "petroom/pet_room_model.h"
#include "petroom/pet_room_system_procedure.h"
#include "petslots/definitions/pet_slot_loaders.h"
#include "petslots/select_pet_content.h"
#include "pinball/pin_ball_game_loop.h"
#include "rewards/analytics/purchase_treasure_box_senders.h"
#include "shop/iap_system_procedure.h"
#include "slotgame/analytics/little_pirrin_game_senders.h"
#include "slotgame/game_system_procedure.h"
#include "slotgame/little_pirrin_game_procedure.h"
#include "support/ads_fakes.h"
#include "support/bubble_fakes.h"
#include "support/call_recorder.h"
#include "support/fakes.h"
#include "support/quiet_simple_tip.h"
#include "support/shipped_texts.h"
#include "tutorial/analytics/tutorial_section_senders.h"
#include "ui/backkey/escape_key_manager.h"
#include "ui/network/network_connection_presenter.h"
#include "ui/network/network_connection_setter.h"
#include "ui/network/network_panel_view_interface.h"
#include "ui/network/pet_room_block.h"
#include "ui/scene_builder_procedure.h"
#include "ui/tool_tip_procedure.h"

namespace RootTest {

class MemorySink : public Logging::Logger {
 public:
  std::vector<std::pair<Logging::LogLevelEnum, std::string>> lines;

 protected:
  void LogMessageImp_(Logging::LogLevelEnum level, const std::string& text) override {
    lines.emplace_back(level, text);
  }
};

// Records what the connection panel is asked to show.
class RecordingPanelView : public GameUI::INetworkPanelView {
 public:
  explicit RecordingPanelView(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  Engine::Subscription RegisterCloseNetworkMessageEvent(std::function<void()>) override { return {}; }
  void ShowTouchBlock() override { recorder_->Record("Panel.ShowTouchBlock"); }
  void HideTouchBlock() override {}
  void ShowConnectingUI() override { recorder_->Record("Panel.ShowConnectingUI"); }
  void HideConnectingUI() override {}
  void ShowMessageConfirmPanel(const std::string&) override {}

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// The login scene's controller as the login procedure sees it: records its set-up, and lets a test
// press the login button.
class RecordingLoginSceneFacade : public GameNetwork::ILoginSceneFacade {
 public:
  explicit RecordingLoginSceneFacade(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void SetUp() override { recorder_->Record("LoginSceneFacade.SetUp"); }
  Engine::Subscription RegisterOnPlayerClickLoginButtonEvent(std::function<void()> action) override {
    return onPlayerClickLoginButton_.Register(std::move(action));
  }
  void RaisePlayerClickLoginButton() { onPlayerClickLoginButton_.Invoke(); }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
  Engine::SingleListener<> onPlayerClickLoginButton_;
};

class RecordingLoadSceneHandler : public GameNetwork::ILoadSceneHandler {
 public:
  explicit RecordingLoadSceneHandler(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void LoadGameScene(const std::string& sceneName) override {
    recorder_->Record("LoadSceneHandler.LoadGameScene(" + sceneName + ")");
  }
  void SwitchToLoadedScene() override { recorder_->Record("LoadSceneHandler.SwitchToLoadedScene"); }
  void OnUpdate(float deltaTime) override {
    std::ostringstream text;
    text << "LoadSceneHandler.OnUpdate(" << deltaTime << ")";
    recorder_->Record(text.str());
  }
  Engine::Subscription RegisterOnLoadedEvent(std::function<void()> action) override {
    return onLoaded_.Register(std::move(action));
  }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
  Engine::SingleListener<> onLoaded_;
};

// Both recording stand-ins of the login procedure's services.
inline void BindRecordingLoginServices(Engine::DI::Kernel& kernel,
                                       const std::shared_ptr<TestSupport::CallRecorder>& recorder) {
  kernel.Bind<GameNetwork::ILoginSceneFacade>().ToConstant(
      std::make_shared<RecordingLoginSceneFacade>(recorder));
  kernel.Bind<GameNetwork::ILoadSceneHandler>().ToConstant(
      std::make_shared<RecordingLoadSceneHandler>(recorder));
}

class NoPetRoomBlock : public GameUI::IPetRoomBlock {
 public:
  void Show() override {}
  void Hide() override {}
};

// Records the definition load that the slot game's procedure runs first.
class RecordingDefinitionLoader : public GameFramework::IGameDefinitionLoader {
 public:
  explicit RecordingDefinitionLoader(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void SetUp() override { recorder_->Record("GameDefinitionLoader.SetUp"); }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// The scene build's procedure as a recording fake: these tests are about the main loop's order, not the
// scene build (which needs the main scene's views).
class RecordingSceneBuilderProcedure : public GameUI::SceneBuilderProcedure {
 public:
  explicit RecordingSceneBuilderProcedure(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : SceneBuilderProcedure(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
        recorder_(std::move(recorder)) {}

 protected:
  void SetUpHook_() override { recorder_->Record("SceneBuilderProcedure.SetUp"); }
  void UpdateHook_(float deltaTime) override {
    recorder_->Record(fmt::format("SceneBuilderProcedure.OnUpdate({})", deltaTime));
  }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// The slot game's procedure as a recording fake that still loads the tables first: these tests are about
// the main loop's order, not the slot game's set-up (which needs the main scene's views).
class RecordingLittlePirrinGameProcedure : public GameLogic::LittlePirrinGame::LittlePirrinGameProcedure {
 public:
  RecordingLittlePirrinGameProcedure(std::shared_ptr<GameFramework::IGameDefinitionLoader> loader,
                                     std::shared_ptr<TestSupport::CallRecorder> recorder)
      : LittlePirrinGameProcedure(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr),
        loader_(std::move(loader)),
        recorder_(std::move(recorder)) {}

 protected:
  void SetUpHook_() override {
    loader_->SetUp();
    recorder_->Record("LittlePirrinGameProcedure.SetUp");
  }
  void UpdateHook_(float deltaTime) override {
    recorder_->Record(fmt::format("LittlePirrinGameProcedure.OnUpdate({})", deltaTime));
  }

 private:
  std::shared_ptr<GameFramework::IGameDefinitionLoader> loader_;
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// The definition loader and the slot game's procedure that runs it, both recording.
inline void BindRecordingDefinitionLoader(Engine::DI::Kernel& kernel,
                                          const std::shared_ptr<TestSupport::CallRecorder>& recorder) {
  kernel.Bind<GameFramework::IGameDefinitionLoader>().ToConstant(
      std::make_shared<RecordingDefinitionLoader>(recorder));
  // The tables the definition loader's module binds beside it and the records read (empty here).
  kernel.Bind<GameLogic::PetSlotSystem::PetAwardCreditTable>().ToSelf().InSingletonScope();
  auto loader = std::make_shared<RecordingDefinitionLoader>(recorder);
  kernel.Bind<GameFramework::IGameDefinitionLoader>().ToConstant(loader);
  kernel.Bind<GameLogic::LittlePirrinGame::LittlePirrinGameProcedure>()
      .ToConstant(std::make_shared<RecordingLittlePirrinGameProcedure>(loader, recorder))
      .When([](const Engine::DI::Request&) { return true; });
}

// A satisfied condition wins over the procedure module's own binding.
inline void BindRecordingSceneBuilder(Engine::DI::Kernel& kernel,
                                      const std::shared_ptr<TestSupport::CallRecorder>& recorder) {
  kernel.Bind<GameUI::SceneBuilderProcedure>()
      .ToConstant(std::make_shared<RecordingSceneBuilderProcedure>(recorder))
      .When([](const Engine::DI::Request&) { return true; });
}

// The tips' procedure as a recording fake, for the same reason as the scene build's.
class RecordingToolTipProcedure : public GameUI::ToolTipProcedure {
 public:
  explicit RecordingToolTipProcedure(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : ToolTipProcedure(nullptr, nullptr, nullptr, nullptr, nullptr), recorder_(std::move(recorder)) {}

 protected:
  void SetUpHook_() override { recorder_->Record("ToolTipProcedure.SetUp"); }
  void UpdateHook_(float deltaTime) override {
    recorder_->Record(fmt::format("ToolTipProcedure.OnUpdate({})", deltaTime));
  }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

inline void BindRecordingToolTips(Engine::DI::Kernel& kernel,
                                  const std::shared_ptr<TestSupport::CallRecorder>& recorder) {
  kernel.Bind<GameUI::ToolTipProcedure>()
      .ToConstant(std::make_shared<RecordingToolTipProcedure>(recorder))
      .When([](const Engine::DI::Request&) { return true; });
}

// The pet room's procedure as a recording fake: these tests are about the main loop's order, not the
// room's features (each takes nothing: the fake never reaches them).
class RecordingPetRoomSystemProcedure : public GameLogic::PetRoomSystem::PetRoomSystemProcedure {
 public:
  explicit RecordingPetRoomSystemProcedure(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : RecordingPetRoomSystemProcedure(std::move(recorder), static_cast<Inject*>(nullptr)) {}

 protected:
  void SetUpHook_() override { recorder_->Record("PetRoomSystemProcedure.SetUp"); }
  void UpdateHook_(float deltaTime) override {
    recorder_->Record(fmt::format("PetRoomSystemProcedure.OnUpdate({})", deltaTime));
  }

 private:
  template <class... D>
  RecordingPetRoomSystemProcedure(std::shared_ptr<TestSupport::CallRecorder> recorder,
                                  Engine::DI::Deps<D...>*)
      : PetRoomSystemProcedure(((void)sizeof(D*), nullptr)...), recorder_(std::move(recorder)) {}
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

inline void BindRecordingPetRoomProcedure(Engine::DI::Kernel& kernel,
                                          const std::shared_ptr<TestSupport::CallRecorder>& recorder) {
  kernel.Bind<GameLogic::PetRoomSystem::PetRoomSystemProcedure>()
      .ToConstant(std::make_shared<RecordingPetRoomSystemProcedure>(recorder))
      .When([](const Engine::DI::Request&) { return true; });
}

// The mini-game shell's procedure as a recording fake, for the same reason as the pet room's.
class RecordingGameSystemProcedure : public GameLogic::GameSystem::GameSystemProcedure {
 public:
  explicit RecordingGameSystemProcedure(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : GameSystemProcedure(nullptr, nullptr), recorder_(std::move(recorder)) {}

 protected:
  void SetUpHook_() override { recorder_->Record("GameSystemProcedure.SetUp"); }
  void UpdateHook_(float deltaTime) override {
    recorder_->Record(fmt::format("GameSystemProcedure.OnUpdate({})", deltaTime));
  }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// No back key ever arrives; the machine has no states.
struct NoEscapeKey : GameUI::IEscapeKeyTrigger {
  Engine::Subscription RegisterEscapeOnClickEvent(std::function<void()>) override { return {}; }
  void OnUpdate() override {}
};

inline std::shared_ptr<GameUI::EscapeKeyManager> IdleEscapeKeyManager() {
  auto console = std::make_shared<Engine::Console>();
  return std::make_shared<GameUI::EscapeKeyManager>(std::make_shared<GameUI::EscapeStateMachine>(console),
                                                    std::make_shared<NoEscapeKey>(), console);
}

// The procedures of the features the main loop ticks besides the room and the slot game, as the test's
// own recording fakes.
inline void BindFeatureProcedureFakes(Engine::DI::Kernel& kernel,
                                      const std::shared_ptr<TestSupport::CallRecorder>& recorder) {
  // What the focus holder tells the bubbles.
  TestSupport::BindFake<GameLogic::PetBubbleSystem::PetBubbleFacade, TestSupport::FakePetBubbleFacade>(
      kernel, recorder);
  TestSupport::BindFake<GameLogic::IAPSystem::IAPSystemProcedure,
                        TestSupport::ProcedureFake<GameLogic::IAPSystem::IAPSystemProcedure>>(kernel,
                                                                                              recorder);
  TestSupport::BindFake<GameLogic::AdsSystem::AdsSystemProcedure,
                        TestSupport::ProcedureFake<GameLogic::AdsSystem::AdsSystemProcedure>>(kernel,
                                                                                              recorder);
  // What the pause holder tells the ads.
  TestSupport::BindFake<GameLogic::AdsSystem::AdsUIPresenter, TestSupport::FakeAdsUIPresenter>(kernel,
                                                                                               recorder);
  TestSupport::BindFake<GameLogic::PinBall::PinBallGameLoop,
                        TestSupport::ProcedureFake<GameLogic::PinBall::PinBallGameLoop>>(kernel, recorder);
}

// The shared recorder and a connection presenter drawing into it.
inline void BindRecorderAndPanel(Engine::DI::Kernel& kernel,
                                 const std::shared_ptr<TestSupport::CallRecorder>& recorder) {
  kernel.Bind<TestSupport::CallRecorder>().ToConstant(recorder);
  kernel.Bind<GameUI::NetworkConnectionPresenter>()
      .ToMethod([recorder](Engine::DI::Context&) {
        return std::make_shared<GameUI::NetworkConnectionPresenter>(
            std::make_shared<RecordingPanelView>(recorder),
            std::make_shared<GameFramework::Timer::EventInvoker>(), TestSupport::ShippedEnglishTexts());
      })
      .InSingletonScope();
  kernel.Bind<GameUI::IPetRoomBlock>().ToConstant(std::make_shared<NoPetRoomBlock>());
  TestSupport::BindQuietSimpleTip(kernel);
  kernel.Bind<GameUI::EscapeKeyManager>().ToConstant(IdleEscapeKeyManager());
  BindRecordingSceneBuilder(kernel, recorder);
  BindRecordingPetRoomProcedure(kernel, recorder);
  kernel.Bind<GameLogic::GameSystem::GameSystemProcedure>()
      .ToConstant(std::make_shared<RecordingGameSystemProcedure>(recorder))
      .When([](const Engine::DI::Request&) { return true; });
}

// The loading sequence's start, recorded.
class RecordingLoginPresenter : public GameNetwork::ILoginPresenter, public TestSupport::RecordingService {
 public:
  explicit RecordingLoginPresenter(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : RecordingService("LoginPresenter", std::move(recorder)) {}
  void SetUp() override { Record_("SetUp"); }
};

// The loading sequence's announcement step with nothing behind it (these scenes send no request), and the
// folders the record readers name.
inline void BindIdleNetworkRecords(Engine::DI::Kernel& kernel) {
  auto step = std::make_shared<GameNetwork::GetAnnouncementInfoPersistentDataCommand>(
      std::make_shared<GameNetwork::PersistentDataCommandChecker>(nullptr), nullptr, nullptr, nullptr,
      nullptr);
  kernel.Bind<GameNetwork::PersistentDataCommandBuilder>().ToConstant(
      std::make_shared<GameNetwork::PersistentDataCommandBuilder>(step));
  kernel.Bind<GameNetwork::ILoginPresenter>()
      .ToMethod([](Engine::DI::Context& context) {
        return std::make_shared<RecordingLoginPresenter>(
            context.GetKernel().Get<TestSupport::CallRecorder>());
      })
      .InSingletonScope();
  // Bound with the loading's receivers in the scene; the focus handling reads it.
  kernel.Bind<GameNetwork::PlayerLoginChecker>().ToSelf().InSingletonScope();
  kernel.Bind<GameFramework::ApplicationFolders>().ToConstant(
      std::make_shared<GameFramework::ApplicationFolders>());
  kernel.Bind<GameLogic::PetSlotSystem::ISelectPetContent>().To<GameLogic::PetSlotSystem::SelectPetContent>();
  kernel.Bind<GameLogic::PetRoomSystem::IPetRoomModel>()
      .To<GameLogic::PetRoomSystem::PetRoomModel>()
      .InSingletonScope();
}

// What the main loop's reader switch needs, as the main scene has it beside the application-event module
// (which binds the login-time and client-version records): the record registry, the server-data cache and
// the version recorder object (at version 0 the records stay in memory). Returns the modules to load.
inline std::vector<GameFramework::SceneModule*> AddReaderSwitchModules(Engine::Runtime& runtime,
                                                                       Engine::GameObject& root) {
  GameNetwork::ServerVersionRecorder::Ensure(runtime);
  auto* records = root.AddComponent<GameFramework::GameLocalTxtHolderModule>();
  records->LeaveOut<GameNetwork::IClientLoginTimeLocalTxtHolder>()
      .LeaveOut<GameNetwork::IClientLastUpdateTimeLocalTxtHolder>();
  return {root.AddComponent<GameFramework::IOModule>(), records,
          root.AddComponent<GameLogic::AdsSystem::AdsSettingModule>(),
          root.AddComponent<GameNetwork::ServerDataModule>(),
          root.AddComponent<GameNetwork::ReaderSwitchModule>()};
}

// The first forwarder each switch facade points at its real sender: that is the first thing the facade's
// set-up does, so the set-up shows in the call log there.
class SetUpSeenSlotGameRecordSender : public GameLogic::LittlePirrinGame::ILittlePirrinGameRecordSender {
 public:
  explicit SetUpSeenSlotGameRecordSender(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void SetSender(std::shared_ptr<GameLogic::LittlePirrinGame::ILittlePirrinGameSender> sender) override {
    if (std::dynamic_pointer_cast<GameLogic::LittlePirrinGame::LittlePirrinGameSender>(sender))
      recorder_->Record("SwitchAnalyticSenderFacade.SetUp");
  }
  void SendGameResult(int, const std::vector<int>&) override {}

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

class SetUpSeenCreateAccountRecordSender : public GameNetwork::ICreateAccountRecordSender {
 public:
  explicit SetUpSeenCreateAccountRecordSender(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void SetReader(std::shared_ptr<GameNetwork::ICreateAccountSender> sender) override {
    if (std::dynamic_pointer_cast<GameNetwork::CreateAccountSender>(sender))
      recorder_->Record("SwitchSenderAnalyticFacade.SetUp");
  }
  void SendAccountID(const std::string&) override {}

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

// Every family of the main scene over the engine's fake, with its switch facade.
inline void BindMainSceneAnalytics(Engine::DI::Kernel& kernel,
                                   const std::shared_ptr<TestSupport::CallRecorder>& recorder) {
  kernel.Bind<Engine::IAnalyticsService>().ToConstant(std::make_shared<Engine::FakeAnalyticsService>());
  kernel.Bind<Engine::Console>().ToConstant(std::make_shared<Engine::Console>());
  GameLogic::LittlePirrinGame::BindLittlePirrinGameAnalytics(kernel);
  GameLogic::RewardSystem::BindPurchaseTreasureBoxAnalytics(kernel);
  GameLogic::TutorialSystem::BindTutorialSectionAnalytics(kernel);
  GameNetwork::BindAdsAnalytics(kernel);
  GameNetwork::BindExitGameAnalytics(kernel);
  kernel.Bind<GameNetwork::SwitchAnalyticSenderFacade>().ToSelf().InSingletonScope();
  // A satisfied condition wins over the family's own binding.
  kernel.Bind<GameLogic::LittlePirrinGame::ILittlePirrinGameRecordSender>()
      .ToConstant(std::make_shared<SetUpSeenSlotGameRecordSender>(recorder))
      .When([](const Engine::DI::Request&) { return true; });
}

// The login scene's family over the engine's fake, with its switch facade.
inline void BindLoginSceneAnalytics(Engine::DI::Kernel& kernel,
                                    const std::shared_ptr<TestSupport::CallRecorder>& recorder) {
  kernel.Bind<Engine::IAnalyticsService>().ToConstant(std::make_shared<Engine::FakeAnalyticsService>());
  kernel.Bind<Engine::Console>().ToConstant(std::make_shared<Engine::Console>());
  GameNetwork::BindLoginSceneAnalytics(kernel);
  kernel.Bind<GameNetwork::ICreateAccountRecordSender>()
      .ToConstant(std::make_shared<SetUpSeenCreateAccountRecordSender>(recorder))
      .When([](const Engine::DI::Request&) { return true; });
}

// Every root test starts and ends with an empty container and a logger writing to memory.
class RootFixture {
 public:
  RootFixture() {
    GameFramework::KernelInitializer::GetInstance().InitialKernel();
    Logging::GameLoggerSettings settings;
    settings.extraSinks.push_back(sink);
    Logging::GameLogger::Configure(settings);
  }
  ~RootFixture() {
    GameFramework::KernelInitializer::GetInstance().InitialKernel();
    Logging::GameLogger::Configure({});
    Logging::GameLogger::Initialize();
  }
  std::shared_ptr<MemorySink> sink = std::make_shared<MemorySink>();
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
};

}  // namespace RootTest
