/*
 * Plays the teasing round as one chain of timed steps over three helpers: the executor for the
 * bar, a player for the cat's animations and a player for the speech texts. SetUp builds the chain
 * and GameStart runs it for one slot. The fifth step stops the chain and hands over to the bar;
 * the executor's bar event starts it again, and the later steps read the result from the executor.
 * End_ clears the screen and reports that result.
 */
#include "bubbles/teasing/pet_bubble_teasing_game.h"

#include "bubbles/talking/pet_conversation_content.h"
#include "bubbles/teasing/teasing_game_bar.h"
#include "bubbles/views/pet_conversation_content_view.h"
#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"

namespace GameLogic::PetBubbleSystem {

using GameFramework::Timer::Action;
using GameFramework::Timer::TimerEvent;

void TeasingGameConversationPlayer::PlayOpenGameStartConversation() {
  contentPresenter_->ShowConversation(texts_->GetTextByKey(kStartKey));
}
void TeasingGameConversationPlayer::OpenGameEndConversation_(bool gameResult) {
  contentPresenter_->ShowConversation(texts_->GetTextByKey(gameResult ? kSuccessKey : kFailKey));
}
void TeasingGameConversationPlayer::HideConversation() { contentPresenter_->HideConversation(); }

void MockTeasingGameConversationPlayer::PlayOpenGameStartConversation() {
  view_->ShowConversation("GameStartConversation");
}
void MockTeasingGameConversationPlayer::OpenGameEndConversation_(bool gameResult) {
  view_->ShowConversation(gameResult ? "WinGame" : "LoseGame");
}
void MockTeasingGameConversationPlayer::HideConversation() { view_->HideConversation(); }

// Looks the cat up by slot at each call and keeps its animator for the delayed PlayTeasingLoop_. A
// slot without a pet gives null, and the callers then play nothing.
PetRoomSystem::PetAnimatorView* TeasingGamePetAnimPlayer::Animator_(int petSlotIndex) {
  auto pet = petViews_->GetPetOfSlotIndex(petSlotIndex);
  petAnimatorView_ = pet ? pet->GetAnimatorView() : nullptr;
  return petAnimatorView_;
}

void TeasingGamePetAnimPlayer::PlayTeasingGameOverAnim(int petSlotIndex, bool gameResult) {
  auto* animator = Animator_(petSlotIndex);
  if (!animator) return;
  if (!gameResult) {
    animator->BubbleGameFailed();
    return;
  }
  animator->TeasingStart();
  // Counted by this player's own OnUpdate, not by the chain: the closing text comes 0.3 s after
  // this call and the loop 0.1 s after the text.
  eventInvoker_.Invoke(Action::Of<&TeasingGamePetAnimPlayer::PlayTeasingLoop_>(this), kTeasingLoopDelay);
}

void TeasingGamePetAnimPlayer::PlayTeasingLoop_() {
  if (petAnimatorView_) petAnimatorView_->TeasingLoop();
}

void TeasingGamePetAnimPlayer::PlayPetCatchButterflyAnim(int petSlotIndex) {
  if (auto* animator = Animator_(petSlotIndex)) animator->CatchingJump();
}

void TeasingGamePetAnimPlayer::PlayPetWatchingButterflyAnim_(int petSlotIndex) {
  if (auto* animator = Animator_(petSlotIndex)) animator->CatchingWaiting();
}

PetBubbleTeasingGame::PetBubbleTeasingGame(std::shared_ptr<TeasingGameExecutor> executor,
                                           std::shared_ptr<ITeasingGamePetAnimPlayer> petAnimPlayer,
                                           std::shared_ptr<ITeasingGameConversationPlayer> conversationPlayer)
    : executor_(std::move(executor)),
      petAnimPlayer_(std::move(petAnimPlayer)),
      conversationPlayer_(std::move(conversationPlayer)) {}

void PetBubbleTeasingGame::SetUp() {
  // Each delay counts from the step before: the bar opens about 2.0 s after the start (0 + 1.8 +
  // 0.2) and runs 1.1 s later. Once it stops, the cat's result animation follows after 0.8 s and
  // End_ after 3.1 s.
  auto step = [this](float delay, std::function<void()> action) {
    chain_.AddTimeEvent(std::make_shared<TimerEvent>(delay, std::move(action)));
  };
  step(0.0f, [this] { conversationPlayer_->PlayOpenGameStartConversation(); });
  step(1.8f, [this] { conversationPlayer_->HideConversation(); });
  step(0.2f, [this] { executor_->PlayBarOpenAnim(); });
  step(0.1f, [this] { petAnimPlayer_->PlayPetWatchingButterflyAnim_(currentPetSlotIndex_); });
  step(1.0f, [this] { StartBarGame_(); });
  step(0.1f, [this] { executor_->PlayTeasingBarGameOverAnim_(); });
  // The jump comes for a win and a loss alike; the next step tells them apart.
  step(0.3f, [this] { petAnimPlayer_->PlayPetCatchButterflyAnim(currentPetSlotIndex_); });
  step(0.4f,
       [this] { petAnimPlayer_->PlayTeasingGameOverAnim(currentPetSlotIndex_, executor_->GetGameResult()); });
  step(0.3f, [this] { conversationPlayer_->OpenGameEndConversation_(executor_->GetGameResult()); });
  step(2.0f, [this] { End_(); });
  executor_->SetUp();
  executor_->RegisterBarClickedEvent([this] { OnBarClicked_(); });
}

void PetBubbleTeasingGame::GameStart(int /*petId*/, int petSlotIndex) {
  // Stored before the chain starts, since the steps read the slot when they run, not when SetUp
  // makes them.
  currentPetSlotIndex_ = petSlotIndex;
  chain_.Initial();
  chain_.Start();
  isInFlow_ = true;
}

void PetBubbleTeasingGame::OnUpdate(float deltaTime) {
  executor_->OnUpdate(deltaTime);
  petAnimPlayer_->OnUpdate(deltaTime);
  // A tap taken by the executor above has already restarted the chain when this line runs.
  if (isInFlow_) chain_.AddTime(deltaTime);
}

void PetBubbleTeasingGame::StartBarGame_() {
  // The chain stands still while the bar runs.
  chain_.Stop();
  executor_->GameStart();
}

// Comes for a tap and for the end of the countdown alike.
void PetBubbleTeasingGame::OnBarClicked_() {
  chain_.Start();
  executor_->PlayBarCloseAnim();
}

void PetBubbleTeasingGame::End_() {
  // Cleared before the result goes out: a handler that calls GameStart at once sets the flag
  // again, and clearing it afterwards would keep the new round from advancing.
  isInFlow_ = false;
  executor_->HideTeasingGameUI();
  conversationPlayer_->HideConversation();
  chain_.Stop();
  endingResult_(executor_->GetGameResult());
}

ENGINE_DI_FACTORY(TeasingGameConversationPlayer)
ENGINE_DI_FACTORY(MockTeasingGameConversationPlayer)
ENGINE_DI_FACTORY(TeasingGamePetAnimPlayer)
ENGINE_DI_FACTORY(MockTeasingGamePetAnimPlayer)
ENGINE_DI_FACTORY(PetBubbleTeasingGame)

}  // namespace GameLogic::PetBubbleSystem
