/*
 * Runs the watching game as a chain of timed events: a line of text, the pet sitting down, the
 * timer appearing, the countdown, and the end. SetUp fills the chain and GameStart rewinds and
 * starts it for one slot. Two flags steer OnUpdate: isInFlow_ feeds time to the chain and
 * needAddTimeToTimer_ feeds it to the countdown. The chain is stopped during the countdown and
 * started again by the time-up callback, so that the closing event can follow.
 */
#include "bubbles/watching/pet_bubble_watching_game.h"

#include "bubbles/talking/pet_conversation_content.h"
#include "bubbles/watching/bubble_game_timer.h"
#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"

namespace GameLogic::PetBubbleSystem {

using GameFramework::Timer::TimerEvent;

PetBubbleWatchingGame::PetBubbleWatchingGame(
    std::shared_ptr<BubbleGameTimerPresenter> timer,
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews,
    std::shared_ptr<PetConversationContentPresenter> contentPresenter,
    std::shared_ptr<GameFramework::LocalizationTextHandler> texts,
    std::shared_ptr<WatchingGameTimeSetting> setting)
    : timer_(std::move(timer)),
      petViews_(std::move(petViews)),
      contentPresenter_(std::move(contentPresenter)),
      texts_(std::move(texts)),
      setting_(std::move(setting)) {}

// The order of these calls is the order of the game. The delay setting and both clip lengths are
// read here once, so the timer view needs its parts beforehand; without an animator it reports 0.
// WatchingDuration, by contrast, is read at each countdown.
void PetBubbleWatchingGame::SetUp() {
  chain_.AddTimeEvent(std::make_shared<TimerEvent>(0.0f, [this] { ShowText_(); }));
  chain_.AddTimeEvent(std::make_shared<TimerEvent>(0.0f, [this] { SitDown_(); }));
  chain_.AddTimeEvent(std::make_shared<TimerEvent>(static_cast<float>(setting_->ShowTimerUIDelayTime),
                                                   [this] { HideText_(); }));
  chain_.AddTimeEvent(std::make_shared<TimerEvent>(0.0f, [this] { ShowTimer_(); }));
  chain_.AddTimeEvent(
      std::make_shared<TimerEvent>(timer_->GetShowAnimationDuration(), [this] { StartCountdown_(); }));
  chain_.AddTimeEvent(std::make_shared<TimerEvent>(timer_->GetHideAnimationDuration(), [this] { End_(); }));
}

void PetBubbleWatchingGame::GameStart(int /*petId*/, int petSlotIndex) {
  currentPetSlotIndex_ = petSlotIndex;
  chain_.Initial();
  chain_.Start();
  // The timer presenter is shared and holds one end callback, so it is claimed anew at every
  // start.
  timer_->RegisterTimerEndEvent([this] { OnTimeUp_(); });
  isInFlow_ = true;
}

void PetBubbleWatchingGame::OnUpdate(float deltaTime) {
  // The chain goes first: if StartCountdown_ runs inside this call, the timer already receives the
  // same deltaTime below.
  if (isInFlow_) chain_.AddTime(deltaTime);
  if (needAddTimeToTimer_) timer_->OnUpdate(deltaTime);
}

void PetBubbleWatchingGame::ShowText_() {
  contentPresenter_->ShowConversation(texts_->GetTextByKey(kConversationKey));
}

void PetBubbleWatchingGame::SitDown_() {
  auto pet = petViews_->GetPetOfSlotIndex(currentPetSlotIndex_);
  // The slot may have no pet, or the pet no animator view; the game then goes on without the
  // sitting animation.
  if (auto* animator = pet ? pet->GetAnimatorView() : nullptr) animator->SitWaiting();
}

void PetBubbleWatchingGame::HideText_() { contentPresenter_->HideConversation(); }

void PetBubbleWatchingGame::ShowTimer_() {
  timer_->Show();
  // Stays on display through the show animation and until the countdown's first step.
  timer_->SetInitialNumber(kInitialNumber);
}

void PetBubbleWatchingGame::StartCountdown_() {
  // The chain stands still until the time is up.
  chain_.Stop();
  needAddTimeToTimer_ = true;
  timer_->SetDuration(static_cast<float>(setting_->WatchingDuration));
  timer_->StartTheTimer();
}

void PetBubbleWatchingGame::OnTimeUp_() {
  // Time-up would otherwise be reported on every update, restarting the hide animation each time.
  needAddTimeToTimer_ = false;
  // Lets the last event run, which waits for the length of the hide clip before End_ hides the
  // timer.
  chain_.Start();
  timer_->PlayHideAnimation();
}

void PetBubbleWatchingGame::End_() {
  // Cleared before the result is reported, so a GameStart called from that callback keeps its own
  // flag.
  isInFlow_ = false;
  timer_->Hide();
  endingResult_(true);
}

ENGINE_DI_FACTORY(PetBubbleWatchingGame)

}  // namespace GameLogic::PetBubbleSystem
