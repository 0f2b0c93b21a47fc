/*
 * Runs the pin-ball game without the rest of the program. Once the modules are loaded it resolves
 * the loop, the music and the dialogs, sets them up and enters a game; Update then drives the loop
 * and the keyboard and auto-test input. Results come back through the leave listener and are
 * logged field by field.
 */
#include "pinball/testing/pin_ball_test_composition_root.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "framework/audio/audio_players.h"
#include "framework/logging/game_logger.h"
#include "pinball/continue_game_dialog.h"
#include "pinball/core/credit.h"
#include "pinball/core/player_control.h"
#include "pinball/game_result.h"
#include "pinball/pin_ball_game_loop.h"
#include "ui/tips/tip_presenters.h"

namespace GameLogic::PinBall {

namespace {
// The limit is inclusive: a credit of 1000 becomes 2000, while 1001 is left alone.
constexpr int kAutoTestTopUpBelow = 1000;
constexpr int kAutoTestTopUp = 1000;
}  // namespace

// Runs ahead of the module loading, so the logger is already initialised when modules and their
// objects are made.
void PinBallTestCompositionRoot::BeforeModuleLoad_() { Logging::GameLogger::Initialize(); }

void PinBallTestCompositionRoot::OnModuleLoaded_() {
  loop_ = kernel_->Get<PinBallGameLoop>();
  loop_->SetUp();
  // Registered before the first game is entered, so no result can be missed.
  left_ = loop_->RegisterOnLeaveGameEvent([this](const GameResult& result) { OnLeaveGame_(result); });
  music_ = kernel_->Get<GameFramework::Audio::GameBGMPlayer>();
  music_->SetUp();
  // The mini-games' dialogs the game opens.
  kernel_->Get<GameUI::LeaveGameDialogPresenter>()->SetUp();
  kernel_->Get<ContinueGameDialogPresenter>()->SetUp();
  playerControlView_ = kernel_->Get<PlayerControlView>();
  creditModel_ = kernel_->Get<CreditModel>();
  // Comes last, because entering a game uses both loop_ and music_.
  EnterGame_();
}

void PinBallTestCompositionRoot::EnterGame_() {
  loop_->SetTargetPayout(targetPayout_);
  // Resets the parts between the payout and the other values; the credit and ratio below are given
  // anew for each game.
  loop_->Initialize();
  loop_->SetPlayerCredit(initialCredits_);
  loop_->SetBallScoreRatio(ballScoreRatio_);
  loop_->StartGame();
  music_->PlayBGM(GameFramework::Audio::BGMClip::PinBallGame);
}

void PinBallTestCompositionRoot::Update() {
  // The loop is null until OnModuleLoaded_ has resolved it.
  if (!loop_) return;
  loop_->OnUpdate(GetRuntime().GetTime().DeltaTime());
  // Enters a new game even while one is running, without calling LeaveGame first.
  if (GetRuntime().GetInput().GetKeyDown(Engine::KeyCode::Return)) EnterGame_();
  if (!enableAutoTest_ || !loop_->IsStarted()) return;
  // Tops up before the press, at most once a frame, so the shot meets the raised credit.
  if (creditModel_->GetCredit() <= kAutoTestTopUpBelow) creditModel_->AddCredit(kAutoTestTopUp);
  playerControlView_->TriggerShootButton();
}

void PinBallTestCompositionRoot::OnLeaveGame_(const GameResult& result) {
  Engine::Console& console = GetRuntime().GetConsole();
  console.Log(fmt::format("SpendBalls: {}", result.SpendBalls));
  console.Log(fmt::format("SpendCredits: {}", result.SpendCredits));
  console.Log(fmt::format("WinScore: {}", result.WinScore));
  console.Log(fmt::format("FishCupCount: {}", result.FishCupCount));
  console.Log(fmt::format("GoldenCupCount: {}", result.GoldenCupCount));
}

}  // namespace GameLogic::PinBall
