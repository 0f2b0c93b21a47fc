#pragma once
// The pin-ball game on a scripted table: the game's modules as the main scene loads them, the mini-game
// dialogs, a recording store, cat and analytics sender, and a table that, per ball in hand-out order, drops
// the ball into a cup (or none) and brings it back at given frames of its own. The script says what the cup
// is worth: the row's cup in that slot takes the script's data for the one ball. Frames run as the main
// loop runs them: the scaled delta to the game and to the continue dialog.
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/container/kernel.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "framework/application/time_scale.h"
#include "framework/application_folders.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_modules.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/timer/time_event.h"
#include "network/account/account_info.h"
#include "network/analytics/record_senders.h"
#include "petslots/gateway/game_score_ratio_model.h"
#include "pinball/continue_game_dialog.h"
#include "pinball/core/balls.h"
#include "pinball/core/cat_procedure.h"
#include "pinball/core/pin_ball_modules.h"
#include "pinball/core/table_forces.h"
#include "pinball/cups/cup_data.h"
#include "pinball/cups/cup_group.h"
#include "pinball/cups/cup_procedure.h"
#include "pinball/cups/cup_score_views.h"
#include "pinball/cups/payout_module.h"
#include "pinball/game_result.h"
#include "pinball/pin_ball_game_facade.h"
#include "pinball/pin_ball_game_loop.h"
#include "pinball/pin_ball_procedure_module.h"
#include "pinball/pin_ball_scene_modules.h"
#include "slotgame/game_system_store_panel_handler.h"
#include "slotgame/shell/little_game_dialogs.h"
#include "support/call_recorder.h"
#include "support/recording_cat.h"
#include "support/shipped_texts.h"
#include "ui/tips/tip_presenters.h"

namespace PinBallTest {

namespace PinBall = GameLogic::PinBall;

// One ball of the script: the cup it drops into (none: it misses every cup) and the frames, counted from
// the frame it was handed out, at which it enters the cup and reaches the retrieve area.
struct ScriptedBall {
  std::optional<PinBall::CupData> cup;
  int cupFrame = 1;
  int retrieveFrame = 2;
};

// The table: balls beyond the script miss the cups and come back in their second frame. A ball is held
// where it was launched (kinematic, at rest) in its first frame, so that only the script moves it.
class ScriptedTable : public PinBall::SceneBallHandler {
 public:
  ScriptedTable(std::shared_ptr<PinBall::SleepBallPreventer> preventer,
                std::shared_ptr<PinBall::RetrieveArea> area,
                std::shared_ptr<PinBall::GameSceneBounding> bounding,
                std::shared_ptr<PinBall::CupGroupView> cups)
      : SceneBallHandler(std::move(preventer), std::move(area), std::move(bounding)),
        cups_(std::move(cups)) {}
  void SetScript(std::vector<ScriptedBall> script) { script_ = std::move(script); }
  void OnUpdate() override {
    Track_();
    for (std::size_t i = 0; i < live_.size(); ++i) {
      Ball& ball = live_[i];
      if (ball.back) continue;
      if (ball.age++ == 0) {
        ball.ball->GetRigidBody()->SetBodyType(Engine::BodyType2D::Kinematic);
        ball.ball->GetRigidBody()->SetVelocity({0, 0});
      }
      const ScriptedBall script = Script_(ball.serial);
      if (script.cup && ball.age == script.cupFrame) DropInto_(*script.cup);
      if (ball.age == script.retrieveFrame) {
        ball.back = true;
        area_->RetrieveBall(*ball.ball);
        if (preventer_->GetAllBalls().empty()) return;  // the shot ended and the list was emptied
      }
    }
  }
  void Clear() override {
    SceneBallHandler::Clear();
    live_.clear();
  }
  void ReturnAllBalls_() override {
    SceneBallHandler::ReturnAllBalls_();
    live_.clear();
  }
  // Balls on the table now.
  int Live() {
    Track_();
    int live = 0;
    for (const Ball& ball : live_) live += ball.back ? 0 : 1;
    return live;
  }

 private:
  struct Ball {
    PinBall::BallPhysics* ball;
    int serial;
    int age;
    bool back;
  };
  // The balls handed out since the last look, numbered in hand-out order over the whole run.
  void Track_() {
    const auto& balls = preventer_->GetAllBalls();
    for (std::size_t i = live_.size(); i < balls.size(); ++i)
      live_.push_back({balls[i], nextSerial_++, 0, false});
  }
  ScriptedBall Script_(int serial) const {
    return serial < static_cast<int>(script_.size()) ? script_[static_cast<std::size_t>(serial)]
                                                     : ScriptedBall{};
  }
  void DropInto_(const PinBall::CupData& cup) {
    PinBall::CupView& view = *cups_->GetSceneCups().at(static_cast<std::size_t>(cup.index));
    const PinBall::CupData shown = view.GetCupData();
    view.SetCupData(cup);
    view.OnReceiveTrigger();
    view.SetCupData(shown);
  }

  std::shared_ptr<PinBall::CupGroupView> cups_;
  std::vector<ScriptedBall> script_;
  std::vector<Ball> live_;
  int nextSerial_ = 0;
};

// The mini-games' store: records what it is told; a test sells coins through Purchase.
class RecordingStore : public GameLogic::GameSystem::GameSystemStorePanelHandler {
 public:
  explicit RecordingStore(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : GameSystemStorePanelHandler(nullptr, nullptr, nullptr), recorder_(std::move(recorder)) {}
  Engine::Subscription RegisterOnSuccessPurchaseCreditEvent(std::function<void(int)> action) override {
    return purchased_.Register(std::move(action));
  }
  void SetGameSpendCoin(int spent) override {
    recorder_->Record(fmt::format("Store.SetGameSpendCoin({})", spent));
  }
  void ShowStore() override { recorder_->Record("Store.ShowStore"); }
  // The account has this many coins after a purchase.
  void Purchase(int accountCredits) { purchased_.Invoke(accountCredits); }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
  Engine::SingleListener<int> purchased_;
};

class RecordingResultSender : public GameNetwork::ILittleGameRecordSender {
 public:
  explicit RecordingResultSender(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void SendGameResultRecord(GameNetwork::LittleGameRecordGameType gameType, float ratio, float spendCredits,
                            float remainCredits, float winIntimacy) override {
    recorder_->Record(fmt::format("LittleGameResult({},{},{},{},{})", static_cast<int>(gameType), ratio,
                                  spendCredits, remainCredits, winIntimacy));
  }

 private:
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
};

class PinBallGameRig {
 public:
  // mockCat: the do-nothing cat in place of the game's; physicalTable: the balls fly on the table's bodies
  // instead of the script; assetPath: the tables (by default the shipped ones, whose payout rows include the
  // game's target payout).
  explicit PinBallGameRig(int maxIntimacy = 1'000'000'000, bool mockCat = false, bool physicalTable = false,
                          const std::string& assetPath = CATGAME_SOURCE_DIR "/assets") {
    auto& k = *kernel;
    k.SetStrict(true);
    auto folders = std::make_shared<GameFramework::ApplicationFolders>();
    folders->assetPath = assetPath;
    k.Bind<GameFramework::ApplicationFolders>().ToConstant(folders);
    k.Bind<Engine::Random>().ToConstant(std::make_shared<Engine::Random>(7u));
    k.Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    k.Bind<Engine::Console>().ToConstant(Engine::DI::NonOwning(&runtime.GetConsole()));
    k.Bind<TestSupport::CallRecorder>().ToConstant(recorder);
    k.Bind<GameFramework::LocalizationTextHandler>().ToConstant(TestSupport::ShippedEnglishTexts());
    k.Bind<GameFramework::ITimeScaleConsole>().To<GameFramework::TimeScaleConsole>().InSingletonScope();
    k.Bind<GameFramework::Timer::EventInvoker>().ToSelf();
    k.Bind<GameNetwork::AccountInfo>().ToConstant(account);
    k.Bind<GameLogic::PetSlotSystem::GameScoreRatioModel>()
        .ToConstant(ratioModel)
        .WhenTargetHas<GameLogic::PetSlotSystem::PingBallRatioTag>();
    k.Bind<GameLogic::GameSystem::GameSystemStorePanelHandler>().ToConstant(store);
    k.Bind<GameNetwork::ILittleGameRecordSender>().ToConstant(
        std::make_shared<RecordingResultSender>(recorder));
    Engine::GameObject& modules = runtime.CreateObject("Modules");
    Load(modules.AddComponent<GameFramework::Audio::AudioModule>());
    Load(modules.AddComponent<GameFramework::Audio::SoundModule>());
    // Music named after its clips, so that what plays can be told apart.
    std::vector<GameFramework::Audio::AudioClipData> tunes;
    for (std::string_view name : GameFramework::Audio::BGMClipNames()) {
      const std::string tune(name);
      tunes.push_back({tune, std::make_shared<Engine::AudioClip>(Engine::AudioClip{tune, 1.0f})});
    }
    auto* music = modules.AddComponent<GameFramework::Audio::BGMModule>();
    music->SetBGMPackage(std::make_shared<GameFramework::Audio::BGMPackage>(std::move(tunes)));
    Load(music);
    Load(modules.AddComponent<GameLogic::GameSystem::LittleGameDialogModule>());
    for (GameFramework::SceneModule* module : PinBall::AddPinBallModules(modules)) Load(module);
    k.Bind<GameLogic::LittlePirrinGame::LittleGameCatPresenter>().ToConstant(cat);
    if (mockCat) {
      k.Bind<PinBall::ICatProcedure>().To<PinBall::MockCatProcedure>().InSingletonScope().When(
          [](const Engine::DI::Request&) { return true; });
    }
    k.Bind<GameLogic::GameSystem::LittleGameMaxIntimacySetting>()
        .ToConstant(std::make_shared<GameLogic::GameSystem::LittleGameMaxIntimacySetting>(
            GameLogic::GameSystem::LittleGameMaxIntimacySetting{maxIntimacy}))
        .When([](const Engine::DI::Request&) { return true; });
    table =
        std::make_shared<ScriptedTable>(k.Get<PinBall::SleepBallPreventer>(), k.Get<PinBall::RetrieveArea>(),
                                        k.Get<PinBall::GameSceneBounding>(), k.Get<PinBall::CupGroupView>());
    if (!physicalTable)
      k.Bind<PinBall::SceneBallHandler>().ToConstant(table).When(
          [](const Engine::DI::Request&) { return true; });
    ratioModel->SetLittleGameEnterSettings({{1, 1}});
    // What the shell's set-up does for the dialogs.
    k.Get<GameUI::LeaveGameDialogPresenter>()->SetUp();
    std::dynamic_pointer_cast<GameFramework::ISetUp>(k.Get<GameLogic::GameSystem::IMandatoryEndDialogView>())
        ->SetUp();
    continueDialog = k.Get<PinBall::ContinueGameDialogPresenter>();
    continueDialog->SetUp();
    loop = k.Get<PinBall::PinBallGameLoop>();
    facade = k.Get<PinBall::PinBallGameFacade>();
    leave = facade->RegisterOnLeaveGameEvent(
        [this](const PinBall::GameResult& result) { left.push_back(result); });
    loop->SetUp();
  }
  template <class Module>
  void Load(Module* module) {
    module->SetKernel(kernel);
    module->Load();
  }
  // A game on these coins at this ratio, as the select-game panel starts it, once its first row of cups
  // stands.
  void Start(int credits, float ratio) {
    account->CurrentCredits = credits;
    facade->StartGame();
    loop->SetBallScoreRatio(ratio);
    UntilReady();
  }
  // One frame of the main loop: the scaled delta to the game and the continue dialog, then the engine.
  void Frame(float deltaTime = 1.0f / 60.0f) {
    const float scaled = deltaTime * runtime.GetTime().TimeScale();
    loop->OnUpdate(scaled);
    continueDialog->OnUpdate(scaled);
    runtime.Step(deltaTime);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Frames until the game is ready again, at most `limit`; whether it is.
  bool UntilReady(int limit = 600) {
    for (int i = 0; i < limit && !loop->IsReadyToShoot(); ++i) Frame();
    return loop->IsReadyToShoot();
  }
  bool Shown(const std::string& name) {
    Engine::GameObject* object = runtime.FindAny(name);
    return object != nullptr && object->ActiveInHierarchy();
  }
  // The tune the music channel plays, or "".
  std::string Music() {
    Engine::GameObject* channel = runtime.FindAny("BGMPlayer");
    auto* source = channel != nullptr ? channel->GetComponent<Engine::AudioSource>() : nullptr;
    return source != nullptr && source->Clip() ? source->Clip()->name : "";
  }
  template <class T>
  std::shared_ptr<T> Get() {
    return kernel->Get<T>();
  }

  Engine::Runtime runtime;
  std::shared_ptr<Engine::DI::Kernel> kernel = std::make_shared<Engine::DI::Kernel>();
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<GameNetwork::AccountInfo> account = std::make_shared<GameNetwork::AccountInfo>();
  std::shared_ptr<GameLogic::PetSlotSystem::GameScoreRatioModel> ratioModel =
      std::make_shared<GameLogic::PetSlotSystem::GameScoreRatioModel>();
  std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>(recorder);
  std::shared_ptr<SlotGameTest::RecordingLittleGameCatPresenter> cat =
      std::make_shared<SlotGameTest::RecordingLittleGameCatPresenter>(recorder);
  std::shared_ptr<ScriptedTable> table;
  std::shared_ptr<PinBall::ContinueGameDialogPresenter> continueDialog;
  std::shared_ptr<PinBall::PinBallGameLoop> loop;
  std::shared_ptr<PinBall::PinBallGameFacade> facade;
  std::vector<PinBall::GameResult> left;
  Engine::Subscription leave;
};

}  // namespace PinBallTest
