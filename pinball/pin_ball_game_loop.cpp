/*
 * Ties the parts of the pin-ball game together: it subscribes to their events, passes on the frame
 * time and decides when a ball may be bought and when the game ends. A shot leads to retrieved
 * balls, then to the cups' scores being shown, and then to new cups and the checks for the score
 * limit and the remaining credit. SetUpHook_ runs before any game; each game needs Initialize and
 * then StartGame. Leaving collects the result and initializes everything again for the next game.
 */
#include "pinball/pin_ball_game_loop.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "network/analytics/record_senders.h"
#include "pinball/core/cat_procedure.h"
#include "pinball/core/credit.h"
#include "pinball/core/leave_game_procedure.h"
#include "pinball/core/pin_ball_scene_builder.h"
#include "pinball/core/pin_ball_sound.h"
#include "pinball/core/player_control.h"
#include "pinball/core/score.h"
#include "pinball/core/shoot_ball_procedure.h"
#include "pinball/cups/cup_data.h"
#include "pinball/cups/cup_procedure.h"
#include "pinball/cups/cup_score_display.h"
#include "pinball/cups/payout_info_view.h"
#include "pinball/cups/payout_steering.h"
#include "pinball/game_result.h"
#include "pinball/luckygame/lucky_game.h"
#include "pinball/luckygame/rainbow_shoot.h"

namespace GameLogic::PinBall {

PinBallGameLoop::PinBallGameLoop(
    std::shared_ptr<PinBallSceneBuilder> sceneBuilder, std::shared_ptr<CupProcedure> cupProcedure,
    std::shared_ptr<ShootBallProcedure> shootBallProcedure,
    std::shared_ptr<LuckyGameProcedure> luckyGameProcedure,
    std::shared_ptr<CupScoreDisplayProcedure> cupScoreDisplayProcedure,
    std::shared_ptr<RainbowShootProcedure> rainbowShootProcedure,
    std::shared_ptr<ScorePresenter> scorePresenter,
    std::shared_ptr<PlayerControlPresenter> playerControlPresenter,
    std::shared_ptr<CreditPresenter> creditPresenter, std::shared_ptr<PayoutAdjuster> payoutAdjuster,
    std::shared_ptr<PayoutInfoView> payoutInfoView, std::shared_ptr<LeaveGameProcedure> leaveGameProcedure,
    std::shared_ptr<PinBallGameSoundPlayer> soundPlayer, std::shared_ptr<BallScoreRatio> ballScoreRatio,
    std::shared_ptr<ICreditStoreProcedure> creditStoreProcedure, std::shared_ptr<CupRecorder> cupRecorder,
    std::shared_ptr<ICatProcedure> catProcedure,
    std::shared_ptr<GetBonusAwardPresenter> getBonusAwardPresenter,
    std::shared_ptr<GameNetwork::ILittleGameRecordSender> recordSender,
    std::shared_ptr<PinBallGameScoreLimiter> scoreLimiter, std::shared_ptr<Engine::Runtime> runtime)
    : sceneBuilder_(std::move(sceneBuilder)),
      cupProcedure_(std::move(cupProcedure)),
      shootBallProcedure_(std::move(shootBallProcedure)),
      luckyGameProcedure_(std::move(luckyGameProcedure)),
      cupScoreDisplayProcedure_(std::move(cupScoreDisplayProcedure)),
      rainbowShootProcedure_(std::move(rainbowShootProcedure)),
      scorePresenter_(std::move(scorePresenter)),
      playerControlPresenter_(std::move(playerControlPresenter)),
      creditPresenter_(std::move(creditPresenter)),
      payoutAdjuster_(std::move(payoutAdjuster)),
      payoutInfoView_(std::move(payoutInfoView)),
      leaveGameProcedure_(std::move(leaveGameProcedure)),
      soundPlayer_(std::move(soundPlayer)),
      ballScoreRatio_(std::move(ballScoreRatio)),
      creditStoreProcedure_(std::move(creditStoreProcedure)),
      cupRecorder_(std::move(cupRecorder)),
      catProcedure_(std::move(catProcedure)),
      getBonusAwardPresenter_(std::move(getBonusAwardPresenter)),
      recordSender_(std::move(recordSender)),
      scoreLimiter_(std::move(scoreLimiter)),
      runtime_(std::move(runtime)) {}

PinBallGameLoop::~PinBallGameLoop() = default;

// Sets up each part and keeps the returned subscriptions in members, since their callbacks capture
// this loop.
void PinBallGameLoop::SetUpHook_() {
  sceneBuilder_->SetUp();
  shootBallProcedure_->SetUp();
  // First link of the round: retrieved balls start the score display, whose end calls
  // OnAllCupScoreShowed_.
  ballRetrieved_ = shootBallProcedure_->RegisterOnBallRetrievedEvent([this] { OnAllBallRetrieved_(); });
  allScoreShowed_ =
      cupScoreDisplayProcedure_->RegisterOnAllScoreShowedEvent([this] { OnAllCupScoreShowed_(); });
  cupProcedure_->SetUp();
  luckyGameProcedure_->SetUp();
  scorePresenter_->SetUp();
  creditPresenter_->SetUp();
  playerControlPresenter_->SetUp();
  shotPressed_ = playerControlPresenter_->RegisterOnPressShootButtonEvent([this] { OnShotBall_(); });
  payoutAdjuster_->SetUp();
  payoutAdjuster_->SetCheckSectionCount(5);
  leave_ = leaveGameProcedure_->RegisterOnLeaveGameEvent([this] { LeaveGame(); });
  soundPlayer_->SetUp();
  rainbowShootProcedure_->SetUp();
  switchToRainbowCups_ =
      rainbowShootProcedure_->RegisterOnSwitchToRainbowCupsEvent([this] { OnSwitchToRainbowCups_(); });
  // Scores from rainbow cups are also reported to the rainbow procedure, which adds them to its
  // own win score.
  rainbowCupHit_ = cupProcedure_->RegisterOnHitRainbowCupEvent(
      [this](int score) { rainbowShootProcedure_->AddWinScore(score); });
  creditStoreProcedure_->SetUp();
  // The scene stays hidden until StartGame shows it.
  sceneBuilder_->Hide();
  catProcedure_->SetUp();
  ballInCup_ = cupProcedure_->RegisterBallInCupEvent([this](const CupData& cup) { PlayCetAnim_(cup); });
}

// Nothing moves while start_ is false, before StartGame or after leaving. The flag is read once a
// frame, so if one of these calls ends the game, the others after it still run in that frame.
void PinBallGameLoop::UpdateHook_(float deltaTime) {
  if (!start_) return;
  shootBallProcedure_->OnUpdate(deltaTime);
  cupProcedure_->OnUpdate(deltaTime);
  cupScoreDisplayProcedure_->OnUpdate(deltaTime);
  luckyGameProcedure_->OnUpdate(deltaTime);
  rainbowShootProcedure_->OnUpdate(deltaTime);
  leaveGameProcedure_->OnUpdate(deltaTime);
  catProcedure_->OnUpdate(deltaTime);
  getBonusAwardPresenter_->OnUpdate(deltaTime);
  playerControlPresenter_->OnUpdate(deltaTime);
  HotKeyScript_();
}

void PinBallGameLoop::SetTargetPayout(int payout) { payoutAdjuster_->SetTargetPayout(payout); }

// Puts the parts back to the start of a game and leaves the loop stopped. The target payout,
// credit and ratio are not passed in here; the caller sets them separately.
void PinBallGameLoop::Initialize() {
  cupProcedure_->Initialize();
  creditPresenter_->Initialize();
  playerControlPresenter_->Initialize();
  scorePresenter_->Initialize();
  shootBallProcedure_->Initialize();
  luckyGameProcedure_->Initialize();
  leaveGameProcedure_->Initialize();
  catProcedure_->Initialize();
  start_ = false;
}

void PinBallGameLoop::SetPlayerCredit(int credit) { creditPresenter_->SetCredit(credit); }

// The ratio goes to two places: ballScoreRatio_, from which the game's result reads it, and the
// player controls. Setting just one would let them disagree.
void PinBallGameLoop::SetBallScoreRatio(float ratio) {
  ballScoreRatio_->SetRatio(ratio);
  playerControlPresenter_->SetScoreRatio(ratio);
}

void PinBallGameLoop::StartGame() {
  start_ = true;
  shootBallProcedure_->AllowShot(true);
  playerControlPresenter_->EnableShoot(true);
  sceneBuilder_->Show();
  catProcedure_->GameStart();
  catProcedure_->PlayIdleAnim();
}

bool PinBallGameLoop::IsReadyToShoot() const { return shootBallProcedure_->IsReadyToShoot(); }

// Ends the game as LeaveGame does, but hands the result to the caller instead of recording it and
// raising the event.
GameResult PinBallGameLoop::LeaveGameWithTutorial() { return GetGameResult_(); }

void PinBallGameLoop::HideAllDialog() { leaveGameProcedure_->HideAllDialog(); }

void PinBallGameLoop::ShowLeaveGameDialog() { leaveGameProcedure_->ShowLeaveGameDialog(); }

void PinBallGameLoop::PlayShootButtonAnim() { playerControlPresenter_->PlayShootButtonAnim(); }

void PinBallGameLoop::StopShootButtonAnim() { playerControlPresenter_->StopShootButtonAnim(); }

// During the rainbow shoot a press shoots at once, with no limit check, no payment and no ball
// added. Otherwise the ball must pass the limit check and be paid for first.
void PinBallGameLoop::OnShotBall_() {
  if (!shootBallProcedure_->IsReadyToShoot()) return;
  if (rainbowShootProcedure_->IsRunning()) {
    shootBallProcedure_->ShootBall();
    return;
  }
  // Checked before BuyOneBall, so a player who has reached the limit is not charged for a ball
  // that will not be shot.
  if (scoreLimiter_->IsScoreArriveLimit()) {
    TriggerScoreArriveLimitedEvent_();
    return;
  }
  // A ball that cannot be paid is neither added nor shot.
  if (!creditPresenter_->BuyOneBall()) return;
  shootBallProcedure_->AddBall(1);
  shootBallProcedure_->CheckToShoot();
}

void PinBallGameLoop::OnAllBallRetrieved_() { cupScoreDisplayProcedure_->Start(); }

// The round is over, so the normal cups are laid out anew. The score limit takes precedence: the
// credit check runs only when the limit has not been reached.
void PinBallGameLoop::OnAllCupScoreShowed_() {
  cupProcedure_->RearrangeNormalCup();
  if (scoreLimiter_->IsScoreArriveLimit()) {
    TriggerScoreArriveLimitedEvent_();
  } else if (creditPresenter_->IsCreditNotEnough()) {
    // Auto shoot is turned off so that it does not go on pressing for balls the player cannot pay
    // for while the exit check runs.
    leaveGameProcedure_->StartCheckExitGame();
    playerControlPresenter_->EnableAutoShoot(false);
  }
}

void PinBallGameLoop::OnSwitchToRainbowCups_() { cupProcedure_->RearrangeRainbowCups(); }

// The confirm handler is registered before the limit event is triggered, so it is in place when
// the player can answer. The game itself ends only on that confirmation.
void PinBallGameLoop::TriggerScoreArriveLimitedEvent_() {
  playerControlPresenter_->EnableAutoShoot(false);
  limitConfirmed_ =
      scoreLimiter_->RegisterOnClickConfirmButtonEvent([this] { OnClickConfirmLimitButtonEvent_(); });
  scoreLimiter_->TriggerArriveLimitEvent();
}

void PinBallGameLoop::OnClickConfirmLimitButtonEvent_() {
  leaveGameProcedure_->HideAllDialog();
  LeaveGame();
}

void PinBallGameLoop::PlayCetAnim_(const CupData& cupData) { catProcedure_->PlayCatAnim(cupData); }

// The event comes last, after GetGameResult_ has already initialized the loop. A listener may
// therefore start a new game at once without a later reset here undoing it.
void PinBallGameLoop::LeaveGame() {
  const GameResult result = GetGameResult_();
  SendGameResultRecord_(result);
  onLeaveGame_.Invoke(result);
}

// Not a plain getter: it stops and hides the game, reads the result and then starts the parts
// afresh. A second call would report the values of the new, unplayed state.
GameResult PinBallGameLoop::GetGameResult_() {
  start_ = false;
  sceneBuilder_->Hide();
  playerControlPresenter_->EnableShoot(false);
  catProcedure_->GameEnd();
  GameResult result;
  result.Ratio = ballScoreRatio_->GetScoreRatio();
  result.SpendBalls = creditPresenter_->GetSpendBalls();
  result.SpendCredits = creditPresenter_->GetSpendCredits();
  result.RemainCredits = creditPresenter_->GetRemainCredits();
  result.WinScore = scorePresenter_->GetScore();
  result.GoldenCupCount = cupRecorder_->GetGoldenCupCount();
  result.FishCupCount = cupRecorder_->GetFishCupCount();
  // Must follow the reads above, because it initializes the credit and score presenters they come
  // from. The result is a separate object and keeps its values.
  Initialize();
  return result;
}

void PinBallGameLoop::SendGameResultRecord_(const GameResult& result) {
  recordSender_->SendGameResultRecord(
      GameNetwork::LittleGameRecordGameType::PinBall, result.Ratio, static_cast<float>(result.SpendCredits),
      static_cast<float>(result.RemainCredits), static_cast<float>(result.WinScore));
}

// Has a body only when CATGAME_DEVELOPER_HOTKEYS is defined. It runs at the end of UpdateHook_, so
// the keys work only during a started game.
void PinBallGameLoop::HotKeyScript_() {
#ifdef CATGAME_DEVELOPER_HOTKEYS
  const Engine::Input& input = runtime_->GetInput();
  if (input.GetKeyDown(Engine::KeyCode::B)) creditPresenter_->AddCredit(2000);
  if (input.GetKeyDown(Engine::KeyCode::L)) luckyGameProcedure_->AddHeart();
  if (input.GetKeyDown(Engine::KeyCode::P)) {
    if (payoutInfoView_->IsActive())
      payoutInfoView_->Hide();
    else
      payoutInfoView_->Show();
  }
  if (input.GetKeyDown(Engine::KeyCode::R)) getBonusAwardPresenter_->OnShowGetItemUI();
  // Sets the same target payout as the tutorial and lays out the cups again at once. It lasts
  // until the next SetTargetPayout, which the facade calls at each start.
  if (input.GetKeyDown(Engine::KeyCode::T)) {
    payoutAdjuster_->SetTargetPayout(0);
    cupProcedure_->RearrangeNormalCup();
  }
#endif
}

ENGINE_DI_FACTORY(PinBallGameLoop)

}  // namespace GameLogic::PinBall
