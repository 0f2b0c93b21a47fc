/*
 * Pays a cup total out point by point while two animated views show it. The presenter holds the
 * total in currentScore_: Show clears it, SetScore adds to it, and PlayGetTicketAnim starts the
 * flight, so the calls belong in that order. From then on OnUpdate turns frame time into points,
 * moves them to the ScoreModel and ticks the sound timer until the total reaches zero and the end
 * callback runs. The views do no counting; they play animator states and hide themselves through a
 * named delayed call that their own Update advances.
 */
#include "pinball/cups/cup_score_settle.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/animation/animator.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/numbers/ui_number.h"
#include "framework/toolkit/object_checker.h"
#include "pinball/core/pin_ball_sound.h"
#include "pinball/core/score.h"
#include "slotgame/shell/ticket_anim_speed.h"

namespace GameLogic::PinBall {

namespace {

constexpr const char* kSettleHideSelf = "HideSelf";
constexpr int kSettleDigits = 9;

}  // namespace

void CupScoreSettleView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(scoreNumber_);
  GameFramework::ObjectChecker::CheckNull(animator_);
  // Its presenter sets it up when made and again at the game's set-up, when it may be hidden: the number
  // finds its digits only while they are shown.
  if (!numberSetUp_) {
    scoreNumber_->SetUp();
    numberSetUp_ = true;
  }
  scoreNumber_->SetNumber(0);
  invoker_.Register(kSettleHideSelf, [this] { Hide(); });
  Hide();
}

void CupScoreSettleView::SetNumber(int number) { scoreNumber_->SetNumber(number); }

void CupScoreSettleView::PlayShowAnim() {
  // A close may still have its delayed hide pending; without the cancel it would switch off the
  // panel that is being opened here.
  invoker_.CancelInvoke(kSettleHideSelf);
  Show();
  animator_->Play("Show", -1, 0.0f);
}

void CupScoreSettleView::PlayHideAnim() {
  animator_->SetTrigger("Hide");
  // Cancelling first restarts the delay, so after two closes in a row the panel hides 2 s after
  // the second.
  invoker_.CancelInvoke(kSettleHideSelf);
  invoker_.Invoke(kSettleHideSelf, kHideDelay);
}

void CupScoreSettleView::Update() { invoker_.OnUpdate(GetRuntime().GetTime().DeltaTime()); }

Engine::ObjectTemplate CupScoreSettleViewTemplate() {
  return Engine::ObjectTemplate("CupScoreSettleView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<CupScoreSettleView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::GameObject& number = object.CreateChild("scoreNumber_");
    number.AddComponent<Engine::RectTransform>();
    for (int digit = 0; digit < kSettleDigits; ++digit)
      number.CreateChild("NumberImage" + std::to_string(digit)).AddComponent<Engine::UI::Image>();
    Engine::AnimatorSettings animation;
    // The "Hide" state lasts 0.5 against a kHideDelay of 2.0, so it has played out before the
    // object is switched off.
    animation.layers = {{"Base Layer", {{"Idle", 1.0f, "", true}, {"Show", 0.5f}, {"Hide", 0.5f}}}};
    animation.parameters = {{"Hide", Engine::AnimatorParameterType::Trigger}};
    animation.transitions = {{0, "", "Hide", "Hide"}};
    view->SetParts(number.AddComponent<GameFramework::Numbers::UINumber>(),
                   object.AddComponent<Engine::Animator>(std::move(animation)));
  });
}

void CupScoreFlyToTicketsView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(animator_);
  invoker_.Register(kSettleHideSelf, [this] { Hide(); });
  Hide();
}

void CupScoreFlyToTicketsView::StartFlyAnim() {
  // A new flight may start within the 0.2 s after the last one ended, when the old hide is still
  // pending.
  invoker_.CancelInvoke(kSettleHideSelf);
  Show();
  animator_->Play("Start", -1, 0.0f);
}

void CupScoreFlyToTicketsView::PlayHideAnim() {
  animator_->SetTrigger("End");
  invoker_.CancelInvoke(kSettleHideSelf);
  invoker_.Invoke(kSettleHideSelf, kHideDelay);
}

void CupScoreFlyToTicketsView::Update() { invoker_.OnUpdate(GetRuntime().GetTime().DeltaTime()); }

Engine::ObjectTemplate CupScoreFlyToTicketsViewTemplate() {
  return Engine::ObjectTemplate("CupScoreFlyToTicketsView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<CupScoreFlyToTicketsView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::AnimatorSettings animation;
    // "End" is as long as this view's kHideDelay, 0.2; keep the two in step, or the view vanishes
    // before the state is over.
    animation.layers = {{"Base Layer", {{"Idle", 1.0f, "", true}, {"Start", 1.0f, "", true}, {"End", 0.2f}}}};
    animation.parameters = {{"End", Engine::AnimatorParameterType::Trigger}};
    animation.transitions = {{0, "", "End", "End"}};
    view->SetParts(object.AddComponent<Engine::Animator>(std::move(animation)));
  });
}

CupScoreSettlePresenter::CupScoreSettlePresenter(
    std::shared_ptr<CupScoreSettleView> settleView, std::shared_ptr<CupScoreFlyToTicketsView> ticketsView,
    std::shared_ptr<LittlePirrinGame::GetTicketAnimSpeedCalculator> speedCalculator,
    std::shared_ptr<PinBallGameSoundPlayer> soundPlayer, std::shared_ptr<ScoreModel> scoreModel)
    : settleView_(std::move(settleView)),
      ticketsView_(std::move(ticketsView)),
      speedCalculator_(std::move(speedCalculator)),
      soundPlayer_(std::move(soundPlayer)),
      scoreModel_(std::move(scoreModel)) {
  playSoundTimer_.SetIntervalTime(kSoundInterval);
  // The timer keeps a callback bound to this presenter, so the presenter must stay at its address
  // for as long as the timer can run.
  playSoundTimer_.SetIntervalEvent([this] { PlayTicketFlySound_(); });
  playSoundTimer_.SetRepeat(true);
  playSoundTimer_.Stop();
  settleView_->SetUp();
}

void CupScoreSettlePresenter::SetUp() {
  settleView_->SetUp();
  ticketsView_->SetUp();
}

void CupScoreSettlePresenter::SetScore(int score) {
  // The sum is taken in 64 bits because an int addition could overflow before it was clamped:
  // 2147483000 + 1000 gives 2147484000, which is stored as 2147483647.
  const long long sum = static_cast<long long>(currentScore_) + score;
  currentScore_ = static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
  OnCurrentScoreChanged_();
}

void CupScoreSettlePresenter::OnCurrentScoreChanged_() { settleView_->SetNumber(currentScore_); }

void CupScoreSettlePresenter::Show() {
  // Points added before the panel opens are dropped here, so SetScore has to follow Show.
  currentScore_ = 0;
  settleView_->PlayShowAnim();
  OnCurrentScoreChanged_();
}

void CupScoreSettlePresenter::PlayGetTicketAnim() {
  startFlyToTickets_ = true;
  // The interval is fixed from the total at this moment; points added during the flight are paid
  // at the same pace and lengthen it. With a total of 0 the next OnUpdate pays nothing and ends
  // the flight at once.
  eachViewFlyInterval_ = speedCalculator_->GetEachTicketInterval(currentScore_);
  ticketsView_->StartFlyAnim();
  playSoundTimer_.Initial();
  playSoundTimer_.Start();
}

// Closes the panel alone; a payout under way carries on in OnUpdate.
void CupScoreSettlePresenter::Hide() { settleView_->PlayHideAnim(); }

void CupScoreSettlePresenter::OnUpdate(float deltaTime) {
  if (!startFlyToTickets_) return;
  // Paying comes before the sound timer, so on the frame that pays the last point the timer is
  // already stopped when it is given time.
  CalculatePayTickets_(deltaTime);
  playSoundTimer_.AddTime(deltaTime);
}

void CupScoreSettlePresenter::PlayTicketFlySound_() { soundPlayer_->Play(PinBallSoundClip::TicketFly); }

void CupScoreSettlePresenter::CalculatePayTickets_(float deltaTime) {
  passedTime_ += deltaTime;
  int paid = 0;
  // Time left over is carried to the next frame, so the pace doesn't depend on the frame rate.
  // With an interval of 0.01 and a frame of 0.035, three points are paid and 0.005 stays in
  // passedTime_. The test on currentScore_ ends the loop when a long frame covers more points than
  // remain.
  while (passedTime_ > eachViewFlyInterval_ && currentScore_ >= 1) {
    passedTime_ -= eachViewFlyInterval_;
    --currentScore_;
    ++paid;
  }
  // The points of one frame reach the score model in a single call.
  if (paid > 0) scoreModel_->AddScore(paid);
  CheckTicketFlyAnimIsEndOrNot_();
}

void CupScoreSettlePresenter::CheckTicketFlyAnimIsEndOrNot_() {
  if (currentScore_ <= 0) {
    passedTime_ = 0.0f;
    currentScore_ = 0;
    startFlyToTickets_ = false;
    playSoundTimer_.Stop();
    ticketsView_->PlayHideAnim();
    // The flying state is cleared before the callback, so the callback may open the panel or start
    // a payout anew. The number is written after it and shows whatever total it left. An empty
    // std::function here would throw, hence the default that does nothing.
    onGetTicketAnimEndEvent_();
  }
  settleView_->SetNumber(currentScore_);
}

ENGINE_DI_FACTORY(CupScoreSettlePresenter)

}  // namespace GameLogic::PinBall
