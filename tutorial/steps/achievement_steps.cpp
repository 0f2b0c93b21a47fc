/*
 * Runs the achievement-window steps as chains of callbacks: each step starts something, returns,
 * and continues when an event, a timer or a touch calls back. A step finishes by calling Close_
 * and then End_. The exit step is the longest chain, as two server commands run one after the
 * other between its touch and its end.
 */
#include "tutorial/steps/achievement_steps.h"

#include "achievements/achievement_setter.h"
#include "achievements/localdata/daily_play_records.h"
#include "engine/container/factory.h"
#include "network/queued/queued_steps.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petslots/selecting/selected_pet_award_credit_status_timer.h"
#include "tutorial/bubble_tutorial_settings.h"

namespace GameLogic::TutorialSystem {

using GameNetwork::PetBubbleGameType;

void OpenAchievementStep::Active() {
  // Registered before the window is asked to open, so an appearance raised during that call is not
  // missed. The guides wait for it because their touch target belongs to the window.
  panelAppeared_ = achievementHandler_->RegisterOnAchievementPanelAppearedEvent([this] { ShowAndWait_(); });
  achievementHandler_->OpenAchievementUIAfterReceiveFromServer();
}

void OpenAchievementStep::OnPress_() {
  achievementHandler_->SwitchToAchievementTag(AchievementSystem::AchievementBookmarkType::BubbleGame);
  achievementHandler_->DisposePanelAppearedEvent();
  Close_();
  End_();
}

void DelayAppearAchievementConversationStep::Active() {
  // Returns at once; the guides come from the timer callback one second later.
  eventInvoker_->Invoke([this] { ShowAndWait_(); }, 1.0f);
}

ExitAchievementStep::ExitAchievementStep(
    std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
    std::shared_ptr<TouchUIPresenter> touchUIPresenter,
    std::shared_ptr<AchievementSystem::AchievementHandler> achievementHandler,
    std::shared_ptr<GameNetwork::AddPlayerPetIntimacyQueueCommand> addIntimacy,
    std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder,
    std::shared_ptr<ConversationTutorialSetting> setting,
    std::shared_ptr<GameNetwork::AddPetInteractiveCountRecordQueueCommand> interactiveCount,
    std::shared_ptr<AchievementSystem::IDailyPetBubbleGameLocalTxtHolder> dailyBubbleGames,
    std::shared_ptr<PetSlotSystem::SelectedPetAwardCreditStatusTimer> creditTimer)
    : PressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr),
      achievementHandler_(std::move(achievementHandler)),
      addPlayerPetIntimacyQueueCommand_(std::move(addIntimacy)),
      increasePetIntimacyHolder_(std::move(increasePetIntimacyHolder)),
      conversationTutorialSetting_(std::move(setting)),
      addPetInteractiveCountRecordQueueCommand_(std::move(interactiveCount)),
      dailyPetBubbleGameLocalTxtHolder_(std::move(dailyBubbleGames)),
      selectedPetAwardCreditStatusTimer_(std::move(creditTimer)) {}

void ExitAchievementStep::OnPress_() {
  // The reward and the requests go once per run of the step.
  if (isPlayerTouched_) return;
  // Set before any work, so a second touch during the requests returns above and cannot add the
  // intimacy or the talk again.
  isPlayerTouched_ = true;
  increasePetIntimacyHolder_->AddIntimacy(conversationTutorialSetting_->IncreaseIntimacyAmount);
  selectedPetAwardCreditStatusTimer_->Start();
  dailyPetBubbleGameLocalTxtHolder_->IncreaseBubbleGameTimes(PetBubbleGameType::TalkingGame);
  // The callback is registered before Execute, so a command that ends immediately still continues
  // the chain.
  requestEnd_ =
      addPlayerPetIntimacyQueueCommand_->RegisterOnEndOfExecuted([this] { SendInteractiveCount_(); });
  addPlayerPetIntimacyQueueCommand_->Execute();
}

void ExitAchievementStep::SendInteractiveCount_() {
  addPetInteractiveCountRecordQueueCommand_->SetInteractiveType(PetBubbleGameType::TalkingGame);
  // Takes over requestEnd_ from the intimacy command, whose end has led here. The type is set
  // first because Execute takes no arguments.
  requestEnd_ = addPetInteractiveCountRecordQueueCommand_->RegisterOnEndOfExecuted([this] { Finish_(); });
  addPetInteractiveCountRecordQueueCommand_->Execute();
}

// Reached only after both commands have ended, so the window stays open until then.
void ExitAchievementStep::Finish_() {
  requestEnd_.Reset();
  achievementHandler_->HideAchievementPanel();
  Close_();
  End_();
}

ENGINE_DI_FACTORY(OpenAchievementStep)
ENGINE_DI_FACTORY(DelayAppearAchievementConversationStep)
ENGINE_DI_FACTORY(ExitAchievementStep)

}  // namespace GameLogic::TutorialSystem
