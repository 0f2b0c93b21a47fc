/*
 * Declares the three conversation steps, which differ in how they end. The first derives from the
 * plain base, so it drives its own timer and end; the second ends directly in its press; the third
 * ends on a timer started by its press. TutorialBubbleHandler links the first two, and
 * PetRoomUISwitcher links the last two, one closing the interface and the other opening it.
 */
#pragma once
// The first tutorial's conversation: the bubble over the first cat, its press, and the talk with its
// intimacy reward (played on the room only; the gain goes to the server with the achievement step).
#include <memory>

#include "engine/container/deps.h"
#include "framework/timer/time_event.h"
#include "tutorial/steps/press_teaching_step.h"

namespace GameLogic::AchievementSystem {
// The collaborators are only held through std::shared_ptr here, so declarations suffice; the
// source file includes the types it calls.
class BubbleGameAchievementProtocolHolder;
}
namespace GameLogic::PetBubbleSystem {
class PetBubbleFacade;
class PetConversationContentPresenter;
}  // namespace GameLogic::PetBubbleSystem
namespace GameLogic::PetRoomSystem {
class PetRoomUISwitcher;
}

namespace GameLogic::TutorialSystem {

class TutorialBubbleHandler;
// Supplies the text of the talk and the amount of intimacy its reward plays.
struct ConversationTutorialSetting;

// "OpenBubbleGame": the guides and the tutorial bubble; a second later the guides close, the bubble stays.
class OpenBubbleGameStep : public BaseTeachingStep {
 public:
  using Inject = Engine::DI::Deps<TeachingElementDisplayHandler, TutorialBubbleHandler,
                                  GameFramework::Timer::EventInvoker>;
  // No press presenter is taken: this step ends by time alone.
  OpenBubbleGameStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                     std::shared_ptr<TutorialBubbleHandler> tutorialBubbleHandler,
                     std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker)
      : displayHandler_(std::move(displayHandler)),
        tutorialBubbleHandler_(std::move(tutorialBubbleHandler)),
        eventInvoker_(std::move(eventInvoker)) {}
  // Shows the guides and the bubble together and starts the one-second timer that leads to End_.
  void Active() override;

 protected:
  // Passes frame time to the invoker that holds the timer from Active: at 0.02 s a tick, End_
  // comes after about 50 ticks.
  void OnUpdateHook_(float deltaTime) override { eventInvoker_->OnUpdate(deltaTime); }

 private:
  // Closes the guides but not the bubble, which PressBubbleGameStep still needs on screen.
  void End_();

  std::shared_ptr<TeachingElementDisplayHandler> displayHandler_;
  std::shared_ptr<TutorialBubbleHandler> tutorialBubbleHandler_;
  // Ticked by OnUpdateHook_, as the plain base has no timer of its own.
  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
};
ENGINE_DI_FACTORY_DECL(OpenBubbleGameStep)

// "PressBubbleGame": the mask takes the press on the bubble; the bubble and the room's interface close.
class PressBubbleGameStep : public PressTeachingStep {
 public:
  using Inject = Engine::DI::Deps<TeachingElementDisplayHandler, TouchUIPresenter, TutorialBubbleHandler,
                                  PetRoomSystem::PetRoomUISwitcher, SpotLightHintPresenter>;
  // Press::Mask is paired with a spotlight presenter here, while the touch presenter is still
  // handed to the base.
  PressBubbleGameStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                      std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                      std::shared_ptr<TutorialBubbleHandler> tutorialBubbleHandler,
                      std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUISwitcher,
                      std::shared_ptr<SpotLightHintPresenter> spotLightHintPresenter)
      : PressTeachingStep(Press::Mask, std::move(displayHandler), std::move(touchUIPresenter),
                          std::move(spotLightHintPresenter)),
        tutorialBubbleHandler_(std::move(tutorialBubbleHandler)),
        petRoomUISwitcher_(std::move(petRoomUISwitcher)) {}

 protected:
  // Ends the step within the press itself; with no delay to wait for, the untimed press base is
  // enough.
  void OnPress_() override;

 private:
  // Hides the bubble that the preceding step showed through the same type of handler.
  std::shared_ptr<TutorialBubbleHandler> tutorialBubbleHandler_;
  std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUISwitcher_;
};
ENGINE_DI_FACTORY_DECL(PressBubbleGameStep)

// "ShowBubbleGame": the cat's text; the first press of the mask plays the talk's reward, 2.5 s to the end.
class ShowBubbleGameStep : public TimedPressTeachingStep {
 public:
  // Seconds from the first accepted press to the end: a press at 4.0 s ends the step at 6.5 s, and
  // later presses do not extend it.
  static constexpr float kRewardDuration = 2.5f;
  using Inject = Engine::DI::Deps<
      TeachingElementDisplayHandler, SpotLightHintPresenter, PetBubbleSystem::PetConversationContentPresenter,
      ConversationTutorialSetting, PetBubbleSystem::PetBubbleFacade, GameFramework::Timer::EventInvoker,
      PetRoomSystem::PetRoomUISwitcher, AchievementSystem::BubbleGameAchievementProtocolHolder>;
  // The base gets a null touch presenter, since the mask alone takes the press; the event invoker
  // goes there too and is used through the inherited member.
  ShowBubbleGameStep(
      std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
      std::shared_ptr<SpotLightHintPresenter> spotLightHintPresenter,
      std::shared_ptr<PetBubbleSystem::PetConversationContentPresenter> conversationPresenter,
      std::shared_ptr<ConversationTutorialSetting> setting,
      std::shared_ptr<PetBubbleSystem::PetBubbleFacade> petBubbleFacade,
      std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
      std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUISwitcher,
      std::shared_ptr<AchievementSystem::BubbleGameAchievementProtocolHolder> bubbleGameAchievementHolder);

 protected:
  // Prepares a run: clears the click flag and puts up the text, so a restarted step accepts a
  // press again.
  void BeforeShow_() override;
  // Acts on the first press only; the conversation is hidden at once, but the step itself closes
  // when the reward time is over.
  void OnPress_() override;

 private:
  std::shared_ptr<PetBubbleSystem::PetConversationContentPresenter> petConversationContentPresenter_;
  // Read twice in a run: the message when the step is shown, the intimacy amount at the press.
  std::shared_ptr<ConversationTutorialSetting> conversationTutorialSetting_;
  std::shared_ptr<PetBubbleSystem::PetBubbleFacade> petBubbleFacade_;
  std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUISwitcher_;
  // Receives a fixed progress list at the press, so the achievement display changes locally.
  std::shared_ptr<AchievementSystem::BubbleGameAchievementProtocolHolder>
      bubbleGameAchievementProtocolHolder_;
  // True from the first press until the next BeforeShow_; it guards the reward time against
  // repeated presses.
  bool isPlayerClicked_ = false;
};
ENGINE_DI_FACTORY_DECL(ShowBubbleGameStep)

}  // namespace GameLogic::TutorialSystem
