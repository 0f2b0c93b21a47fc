/*
 * Runs the bonus award from its pop-up to the return of normal play. The pop-up presenter times
 * the announcement, holds back shots until the field is empty and starts the shoot, which
 * schedules its opening steps, gathers the win score and, once its balls are retrieved, passes the
 * total to the settle procedure. The settle's final callback then undoes the locks made at the
 * start. Time enters through the OnUpdate methods, so a presenter or procedure that isn't updated
 * stands still. SetUp must come before use, because it hooks up the timers and callbacks.
 */
#include "pinball/luckygame/rainbow_shoot.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_players.h"
#include "framework/numbers/ui_number.h"
#include "framework/timer/time_event.h"
#include "framework/toolkit/object_checker.h"
#include "pinball/core/ball_shooter.h"
#include "pinball/core/guns.h"
#include "pinball/core/player_control.h"
#include "pinball/core/shoot_ball_procedure.h"
#include "pinball/cups/cup_score_settle.h"
#include "pinball/luckygame/items.h"

namespace GameLogic::PinBall {

using GameFramework::Audio::BGMClip;
using GameFramework::Timer::Action;

namespace {

constexpr int kWinScoreDigits = 6;

// Prepends Idle to the caller's states on a single layer, so {Show, Hide} becomes {Idle, Show,
// Hide}.
Engine::AnimatorSettings BonusViewStates(std::vector<Engine::AnimatorStateSettings> states) {
  Engine::AnimatorSettings animation;
  states.insert(states.begin(), {"Idle", 1.0f, "", true});
  animation.layers = {{"Base Layer", std::move(states)}};
  return animation;
}

}  // namespace

void RainbowShootWinScoreView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(number_);
  // Looked up on the object, since SetParts hands this view just the number; the template must
  // therefore have added an Animator by the time of SetUp.
  animator_ = GetGameObject().GetComponent<Engine::Animator>();
  GameFramework::ObjectChecker::CheckNull(animator_);
  number_->SetUp();
  number_->SetNumber(0);
  Hide();
}

void RainbowShootWinScoreView::SetNumber(int number) { number_->SetNumber(number); }

void RainbowShootWinScoreView::PlayShowAnim() { animator_->CrossFade("Show", crossFadeTime_); }

Engine::ObjectTemplate RainbowShootWinScoreViewTemplate() {
  return Engine::ObjectTemplate("RainbowShootWinScoreView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<RainbowShootWinScoreView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::GameObject& number = object.CreateChild("number_");
    number.AddComponent<Engine::RectTransform>();
    for (int digit = 0; digit < kWinScoreDigits; ++digit)
      number.CreateChild("NumberImage" + std::to_string(digit)).AddComponent<Engine::UI::Image>();
    view->SetParts(number.AddComponent<GameFramework::Numbers::UINumber>());
    object.AddComponent<Engine::Animator>(BonusViewStates({{"Show", 0.5f}, {"Hide", 0.5f}}));
  });
}

void RainbowShootWinScorePresenter::SetUp() { view_->SetUp(); }

void RainbowShootWinScorePresenter::SetNumber(int number) { view_->SetNumber(number); }

void RainbowShootWinScorePresenter::Show() {
  view_->Show();
  view_->PlayShowAnim();
}

void RainbowShootWinScorePresenter::Hide() { view_->Hide(); }

RainbowShootScoreSettleProcedure::RainbowShootScoreSettleProcedure(
    std::shared_ptr<CupScoreSettlePresenter> settlePresenter,
    std::shared_ptr<GameFramework::Audio::GameBGMPlayer> bgmPlayer,
    std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker)
    : settlePresenter_(std::move(settlePresenter)),
      bgmPlayer_(std::move(bgmPlayer)),
      eventInvoker_(std::move(eventInvoker)) {}

void RainbowShootScoreSettleProcedure::SetUp() { settlePresenter_->SetUp(); }

// A ticket step left over from an earlier run would otherwise fire during the next one.
void RainbowShootScoreSettleProcedure::Initialize() { eventInvoker_->CancelAllInvoke(); }

// Starts a chain in which each step triggers the next: 4.5 s of waiting, the ticket animation, its
// end event, 1.6 s more, then the registered callback. SetTotalWinScore must be called first,
// because the score is handed to the panel here.
void RainbowShootScoreSettleProcedure::Show() {
  settlePresenter_->RegisterOnGetTicketAnimEndEvent([this] { OnGetTicketAnimEnd_(); });
  settlePresenter_->Show();
  settlePresenter_->SetScore(totalWinScore_);
  eventInvoker_->Invoke(Action::Of<&RainbowShootScoreSettleProcedure::PlayGetTicketAnim_>(this),
                        kWaitBeforeTickets);
  bgmPlayer_->PlayBGM(BGMClip::GetPinBallBonusAward);
}

void RainbowShootScoreSettleProcedure::PlayGetTicketAnim_() { settlePresenter_->PlayGetTicketAnim(); }

void RainbowShootScoreSettleProcedure::OnGetTicketAnimEnd_() {
  settlePresenter_->Hide();
  eventInvoker_->Invoke(Action::Of<&RainbowShootScoreSettleProcedure::OnAllTicketFlied_>(this),
                        kWaitAfterTickets);
}

void RainbowShootScoreSettleProcedure::OnAllTicketFlied_() { onAllTicketFliedEvent_(); }

// Drives both the waits and the settle panel; without either the chain stops partway and the
// callback isn't reached.
void RainbowShootScoreSettleProcedure::OnUpdate(float deltaTime) {
  eventInvoker_->OnUpdate(deltaTime);
  settlePresenter_->OnUpdate(deltaTime);
}

RainbowShootProcedure::RainbowShootProcedure(
    std::shared_ptr<ItemManager> itemManager,
    std::shared_ptr<RainbowShootWinScorePresenter> winScorePresenter, std::shared_ptr<UFOShooter> ufoShooter,
    std::shared_ptr<BallShooter> ballShooter, std::shared_ptr<GunAssembler> gunAssembler,
    std::shared_ptr<Magazine> magazine, std::shared_ptr<PlayerControlPresenter> playerControlPresenter,
    std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
    std::shared_ptr<GameFramework::Audio::GameBGMPlayer> bgmPlayer,
    std::shared_ptr<LuckyGameProcedure> luckyGameProcedure,
    std::shared_ptr<RainbowShootScoreSettleProcedure> rainbowShootGetScoreProcedure)
    : itemManager_(std::move(itemManager)),
      winScorePresenter_(std::move(winScorePresenter)),
      ufoShooter_(std::move(ufoShooter)),
      ballShooter_(std::move(ballShooter)),
      gunAssembler_(std::move(gunAssembler)),
      magazine_(std::move(magazine)),
      playerControlPresenter_(std::move(playerControlPresenter)),
      eventInvoker_(std::move(eventInvoker)),
      bgmPlayer_(std::move(bgmPlayer)),
      luckyGameProcedure_(std::move(luckyGameProcedure)),
      rainbowShootGetScoreProcedure_(std::move(rainbowShootGetScoreProcedure)) {}

void RainbowShootProcedure::SetUp() {
  rainbowShootGetScoreProcedure_->SetUp();
  // This callback is the way out of the rainbow shoot; without it the item lock, the disabled
  // lucky game award and running_ would stay as Start left them.
  rainbowShootGetScoreProcedure_->RegisterOnAllTicketFliedEvent([this] { OnRainbowShootEnd_(); });
  winScorePresenter_->SetUp();
}

void RainbowShootProcedure::Initialize() {
  rainbowShootGetScoreProcedure_->Initialize();
  totalWinScore_ = 0;
  winScorePresenter_->SetNumber(0);
}

// The three delays all count from this call, so the UFO comes at 1 s, the cups switch at 2 s and
// shooting opens at 5.5 s. SetShootCount belongs before the first of them, when shootCount_ is
// read; left alone, it gives 1 shot.
void RainbowShootProcedure::Start() {
  running_ = true;
  totalWinScore_ = 0;
  // This lock and the award switch below last until OnRainbowShootEnd_ releases them.
  itemManager_->Lock();
  EnableLuckyGameAward_(false);
  playerControlPresenter_->EnableShoot(false);
  magazine_->EnableColorBall(true);
  eventInvoker_->Invoke(Action::Of<&RainbowShootProcedure::OnUFOEnter_>(this), kUFOStepTime);
  eventInvoker_->Invoke(Action::Of<&RainbowShootProcedure::OnSwitchToRainbowCups_>(this), kCupSwitchTime);
  eventInvoker_->Invoke(Action::Of<&RainbowShootProcedure::OnReadyToShoot_>(this), kReadyTime);
  bgmPlayer_->PlayBGM(BGMClip::PinBallBonus);
}

void RainbowShootProcedure::OnUFOEnter_() {
  gunAssembler_->EnableRainbowShoot(shootCount_);
  ufoShooter_->PlayEnter();
  ufoShooter_->PlayUFOAppearSound();
  ballShooter_->StopAtMiddlePosition();
}

void RainbowShootProcedure::OnSwitchToRainbowCups_() { onSwitchToRainbowCups_.Invoke(); }

// Lifts the block on shooting set by Start, and makes the score visible, once the UFO and cups
// have had their time.
void RainbowShootProcedure::OnReadyToShoot_() {
  ballShooter_->SetShootAngle(0.5f);
  ballShooter_->StartMoveShootIndicater();
  playerControlPresenter_->EnableShoot(true);
  winScorePresenter_->Show();
}

void RainbowShootProcedure::AddWinScore(int score) {
  // Added in 64 bits so the sum can't overflow before the clamp: 2147483600 + 100 gives
  // 2147483700, which is stored as 2147483647.
  const long long sum = static_cast<long long>(totalWinScore_) + score;
  totalWinScore_ = static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  winScorePresenter_->SetNumber(totalWinScore_);
}

// Shooting stays off from here until OnRainbowShootEnd_. running_ stays true as well, since
// OnUpdate drives the settle procedure just while it is set.
void RainbowShootProcedure::OnAllBallRetrieved() {
  playerControlPresenter_->EnableShoot(false);
  rainbowShootGetScoreProcedure_->SetTotalWinScore(totalWinScore_);
  rainbowShootGetScoreProcedure_->Show();
  winScorePresenter_->Hide();
  ballShooter_->StopAtMiddlePosition();
  gunAssembler_->DisableRainbowShoot();
  magazine_->EnableColorBall(false);
}

// Reached at the end of the settle's chain, after its last wait; clearing running_ stops further
// updates of it from the next call on.
void RainbowShootProcedure::OnRainbowShootEnd_() {
  running_ = false;
  EnableLuckyGameAward_(true);
  playerControlPresenter_->EnableShoot(true);
  itemManager_->UnLock();
  bgmPlayer_->PlayBGM(BGMClip::PinBallGame);
}

void RainbowShootProcedure::EnableLuckyGameAward_(bool enable) {
  // The lucky game is held weakly, so if it has been destroyed the switch is skipped.
  if (auto luckyGame = luckyGameProcedure_.lock()) luckyGame->EnableAward(enable);
}

void RainbowShootProcedure::OnUpdate(float deltaTime) {
  eventInvoker_->OnUpdate(deltaTime);
  if (running_) rainbowShootGetScoreProcedure_->OnUpdate(deltaTime);
}

void GetBonusAwardView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(animator_);
  Hide();
}

void GetBonusAwardView::PlayShowAnim() { animator_->CrossFade("Show", crossFadeTime_); }

void GetBonusAwardView::PlayLoopAnim() { animator_->CrossFade("Loop", crossFadeTime_); }

void GetBonusAwardView::PlayHideAnim() { animator_->CrossFade("Hide", crossFadeTime_); }

Engine::ObjectTemplate GetBonusAwardViewTemplate() {
  return Engine::ObjectTemplate("GetBonusAwardView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<GetBonusAwardView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    view->SetParts(object.AddComponent<Engine::Animator>(
        BonusViewStates({{"Show", 1.0f}, {"Loop", 1.0f, "", true}, {"Hide", 1.0f}})));
    Engine::GameObject& title = object.CreateChild("bonusText_");
    title.AddComponent<Engine::RectTransform>();
    title.AddComponent<Engine::UI::Text>()->SetText("BONUS");
  });
}

GetBonusAwardPresenter::GetBonusAwardPresenter(std::shared_ptr<GetBonusAwardView> view,
                                               std::shared_ptr<PlayerControlPresenter> playerControlPresenter,
                                               std::shared_ptr<ShootBallProcedure> shootBallProcedure,
                                               std::shared_ptr<LuckyGameProcedure> luckyGameProcedure,
                                               std::shared_ptr<RainbowShootProcedure> rainbowShootProcedure)
    : view_(std::move(view)),
      playerControlPresenter_(std::move(playerControlPresenter)),
      shootBallProcedure_(std::move(shootBallProcedure)),
      luckyGameProcedure_(std::move(luckyGameProcedure)),
      rainbowShootProcedure_(std::move(rainbowShootProcedure)) {
  // Stopped until OnShowGetItemUI starts it, because OnUpdate feeds it time whether or not the
  // pop-up is up.
  scheduler_.Stop();
}

void GetBonusAwardPresenter::SetUp() {
  using GameFramework::Timer::TimerEvent;
  // Both times count from the same start, so hideAnimDuration_ is an end time, not a length: 7 - 6
  // leaves the hide animation 1 s.
  scheduler_.AddTimeEvent(std::make_shared<TimerEvent>(showAnimDuration_, [this] { view_->PlayHideAnim(); }));
  scheduler_.AddTimeEvent(std::make_shared<TimerEvent>(hideAnimDuration_, [this] { OnGetUIShowOver_(); }));
  view_->SetUp();
}

void GetBonusAwardPresenter::OnShowGetItemUI() {
  isEnd_ = false;
  scheduler_.Initial();
  scheduler_.Start();
  view_->Show();
  view_->PlayShowAnim();
  // Neither this nor the award is turned back on when the pop-up ends: OnReadyToShoot_ returns
  // shooting and OnRainbowShootEnd_ the lucky game award.
  playerControlPresenter_->EnableShoot(false);
  if (auto luckyGame = luckyGameProcedure_.lock()) luckyGame->EnableAward(false);
}

void GetBonusAwardPresenter::OnUpdate(float deltaTime) {
  // Time goes first, so when the pop-up ends in this call the ball check below can already pass.
  scheduler_.AddTime(deltaTime);
  if (!checkForRainbowShoot_ || !shootBallProcedure_->IsAllBallRetrieved()) return;
  // Cleared before the start so that a single pop-up starts a single shoot.
  checkForRainbowShoot_ = false;
  rainbowShootProcedure_->Initialize();
  rainbowShootProcedure_->SetShootCount(kRainbowShootCount);
  rainbowShootProcedure_->Start();
  // Ends the hold set by OnGetUIShowOver_; the player control stays disabled until
  // OnReadyToShoot_.
  shootBallProcedure_->AllowShot(true);
}

// The pop-up counts as ended here although the shoot hasn't begun. New shots are held back so that
// the field can empty, which OnUpdate waits for.
void GetBonusAwardPresenter::OnGetUIShowOver_() {
  isEnd_ = true;
  scheduler_.Stop();
  view_->Hide();
  checkForRainbowShoot_ = true;
  shootBallProcedure_->AllowShot(false);
}

BonusModule::BonusModule()
    : rainbowShootWinScoreView_(RainbowShootWinScoreViewTemplate()),
      cupScoreSettleView_(CupScoreSettleViewTemplate()),
      cupScoreFlyToTicketsView_(CupScoreFlyToTicketsViewTemplate()) {}

// Singletons, so the presenters and whatever else asks for these views share one panel each
// instead of creating a second.
void BonusModule::Load() {
  Engine::DI::Kernel& k = *kernel_;
  k.Bind<RainbowShootWinScorePresenter>().ToSelf().InSingletonScope();
  k.Bind<CupScoreSettlePresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<RainbowShootWinScoreView>(), rainbowShootWinScoreView_).InSingletonScope();
  ToTemplate(k.Bind<CupScoreSettleView>(), cupScoreSettleView_).InSingletonScope();
  ToTemplate(k.Bind<CupScoreFlyToTicketsView>(), cupScoreFlyToTicketsView_).InSingletonScope();
}

ENGINE_DI_FACTORY(RainbowShootWinScorePresenter)
ENGINE_DI_FACTORY(RainbowShootScoreSettleProcedure)
ENGINE_DI_FACTORY(RainbowShootProcedure)
ENGINE_DI_FACTORY(GetBonusAwardPresenter)

}  // namespace GameLogic::PinBall
