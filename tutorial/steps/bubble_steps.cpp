/*
 * Plays the first conversation as three steps: a bubble is shown and left standing, a press
 * removes it together with the room's interface, and a talk brings that interface back and plays a
 * reward. The bubble and the interface carry over from one step to the next, so the steps depend
 * on their order. Delays run through an event invoker, and each step closes up before it reports
 * its end.
 */
#include "tutorial/steps/bubble_steps.h"

#include <vector>

#include "achievements/bubble_game_achievement_protocol_holder.h"
#include "bubbles/pet_bubble_facade.h"
#include "bubbles/talking/pet_conversation_content.h"
#include "engine/container/factory.h"
#include "framework/timer/action.h"
#include "petroom/holders/pet_room_ui_switcher.h"
#include "tutorial/bubble/tutorial_bubble.h"
#include "tutorial/bubble_tutorial_settings.h"
#include "tutorial/guides/teaching_guides.h"

namespace GameLogic::TutorialSystem {

void OpenBubbleGameStep::Active() {
  displayHandler_->DisplayByData(data_);
  tutorialBubbleHandler_->ShowBubble();
  // The timer calls End_ on this very object, so the step has to exist until the second is over.
  eventInvoker_->Invoke(GameFramework::Timer::Action::Of<&OpenBubbleGameStep::End_>(this), 1.0f);
}

// CloseAll comes first because the end listener may start another step at once, whose guides would
// otherwise be closed as well.
void OpenBubbleGameStep::End_() {
  displayHandler_->CloseAll();
  ExecuteEnd_();
}

// Removes the bubble that OpenBubbleGameStep left standing; the interface closed here is opened
// again by ShowBubbleGameStep.
void PressBubbleGameStep::OnPress_() {
  tutorialBubbleHandler_->HideBubble();
  petRoomUISwitcher_->ClosePetRoomUI();
  Close_();
  End_();
}

ShowBubbleGameStep::ShowBubbleGameStep(
    std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
    std::shared_ptr<SpotLightHintPresenter> spotLightHintPresenter,
    std::shared_ptr<PetBubbleSystem::PetConversationContentPresenter> conversationPresenter,
    std::shared_ptr<ConversationTutorialSetting> setting,
    std::shared_ptr<PetBubbleSystem::PetBubbleFacade> petBubbleFacade,
    std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
    std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUISwitcher,
    std::shared_ptr<AchievementSystem::BubbleGameAchievementProtocolHolder> bubbleGameAchievementHolder)
    : TimedPressTeachingStep(Press::Mask, std::move(displayHandler), nullptr,
                             std::move(spotLightHintPresenter), std::move(eventInvoker)),
      petConversationContentPresenter_(std::move(conversationPresenter)),
      conversationTutorialSetting_(std::move(setting)),
      petBubbleFacade_(std::move(petBubbleFacade)),
      petRoomUISwitcher_(std::move(petRoomUISwitcher)),
      bubbleGameAchievementProtocolHolder_(std::move(bubbleGameAchievementHolder)) {}

// The flag is cleared for each showing, since a step can be started again: left true, it would
// make OnPress_ return at once and the step would never end.
void ShowBubbleGameStep::BeforeShow_() {
  isPlayerClicked_ = false;
  petConversationContentPresenter_->ShowConversation(conversationTutorialSetting_->ConversationMessage);
}

// Close_ runs only after the reward, so more presses can arrive in the meantime; the flag drops
// them and keeps the reward and the end from running twice.
void ShowBubbleGameStep::OnPress_() {
  if (isPlayerClicked_) return;
  isPlayerClicked_ = true;
  // One talk shows on the bubble-game achievement without asking the server.
  bubbleGameAchievementProtocolHolder_->SetProgressFromProtocol(std::vector<int>{1, 0, 0, 0});
  petRoomUISwitcher_->OpenPetRoomUI();
  petConversationContentPresenter_->HideConversation();
  petBubbleFacade_->PerformanceTutorialIncreaseFlow(0, conversationTutorialSetting_->IncreaseIntimacyAmount);
  eventInvoker_->Invoke(
      [this] {
        Close_();
        End_();
      },
      kRewardDuration);
}

ENGINE_DI_FACTORY(OpenBubbleGameStep)
ENGINE_DI_FACTORY(PressBubbleGameStep)
ENGINE_DI_FACTORY(ShowBubbleGameStep)

}  // namespace GameLogic::TutorialSystem
