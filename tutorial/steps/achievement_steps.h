/*
 * Declares three steps that differ in what shows their guides and what ends them. The opening step
 * waits for the window's own event, the conversation step for a timer, and the exit step keeps the
 * inherited start. Each passes its press kind to the base class and puts its reaction in OnPress_,
 * from which Close_ and End_ are reached directly or, when leaving, after the server commands. The
 * registrations and the touch flag are kept in members because they must last beyond the call that
 * sets them.
 */
#pragma once
// The first tutorial's achievement window: opening it on the bubble-game tab, the cat's word on it, and
// leaving it, which sends the tutorial talk's intimacy and interaction to the server.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/timer/time_event.h"
#include "tutorial/steps/press_teaching_step.h"

namespace GameNetwork {
// Forward declarations are enough here, as these classes are held only through shared pointers;
// the source file includes the headers it needs to call them.
class AddPetInteractiveCountRecordQueueCommand;
class AddPlayerPetIntimacyQueueCommand;
}  // namespace GameNetwork
namespace GameLogic::AchievementSystem {
class AchievementHandler;
class IDailyPetBubbleGameLocalTxtHolder;
}  // namespace GameLogic::AchievementSystem
namespace GameLogic::PetRoomSystem {
class IncreasePetIntimacyHolder;
}
namespace GameLogic::PetSlotSystem {
class SelectedPetAwardCreditStatusTimer;
}

namespace GameLogic::TutorialSystem {

struct ConversationTutorialSetting;

// "OpenAchievement": the window opens; once it has appeared, the touch turns it to the bubble-game tab.
class OpenAchievementStep : public PressTeachingStep {
 public:
  using Inject = Engine::DI::Deps<TeachingElementDisplayHandler, TouchUIPresenter,
                                  AchievementSystem::AchievementHandler>;
  // The base gets a touch presenter and a null spotlight presenter, so this step must not rely on
  // a spotlight hint.
  OpenAchievementStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                      std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                      std::shared_ptr<AchievementSystem::AchievementHandler> achievementHandler)
      : PressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr),
        achievementHandler_(std::move(achievementHandler)) {}
  // Replaces the inherited start, so that the guides appear on the window's event and not at once.
  void Active() override;

 protected:
  void OnPress_() override;

 private:
  std::shared_ptr<AchievementSystem::AchievementHandler> achievementHandler_;
  // A member and not a local, because the event arrives after Active has returned.
  Engine::Subscription panelAppeared_;
};
ENGINE_DI_FACTORY_DECL(OpenAchievementStep)

// "DelayAppearAchievementConversation": the guides a second after the start; the mask ends it.
class DelayAppearAchievementConversationStep : public TimedPressTeachingStep {
 public:
  using Inject = Engine::DI::Deps<TeachingElementDisplayHandler, SpotLightHintPresenter,
                                  GameFramework::Timer::EventInvoker>;
  // The reverse of the touch steps: the touch presenter is null and the spotlight presenter is
  // given, in keeping with Press::Mask.
  DelayAppearAchievementConversationStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                                         std::shared_ptr<SpotLightHintPresenter> spotLightHintPresenter,
                                         std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker)
      : TimedPressTeachingStep(Press::Mask, std::move(displayHandler), nullptr,
                               std::move(spotLightHintPresenter), std::move(eventInvoker)) {}
  void Active() override;

 protected:
  // Nothing has to be sent or awaited, so the step ends within the press itself.
  void OnPress_() override {
    Close_();
    End_();
  }
};
ENGINE_DI_FACTORY_DECL(DelayAppearAchievementConversationStep)

// "ExitAchievement": the first touch adds the talk's intimacy to the pending gain and today's talks, sends
// the intimacy chain and then the interaction count, then closes the window.
class ExitAchievementStep : public PressTeachingStep {
 public:
  using Inject = Engine::DI::Deps<
      TeachingElementDisplayHandler, TouchUIPresenter, AchievementSystem::AchievementHandler,
      GameNetwork::AddPlayerPetIntimacyQueueCommand, PetRoomSystem::IncreasePetIntimacyHolder,
      ConversationTutorialSetting, GameNetwork::AddPetInteractiveCountRecordQueueCommand,
      AchievementSystem::IDailyPetBubbleGameLocalTxtHolder, PetSlotSystem::SelectedPetAwardCreditStatusTimer>;
  ExitAchievementStep(std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
                      std::shared_ptr<TouchUIPresenter> touchUIPresenter,
                      std::shared_ptr<AchievementSystem::AchievementHandler> achievementHandler,
                      std::shared_ptr<GameNetwork::AddPlayerPetIntimacyQueueCommand> addIntimacy,
                      std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder,
                      std::shared_ptr<ConversationTutorialSetting> setting,
                      std::shared_ptr<GameNetwork::AddPetInteractiveCountRecordQueueCommand> interactiveCount,
                      std::shared_ptr<AchievementSystem::IDailyPetBubbleGameLocalTxtHolder> dailyBubbleGames,
                      std::shared_ptr<PetSlotSystem::SelectedPetAwardCreditStatusTimer> creditTimer);

 protected:
  // Makes the step repeatable: with the flag left set from an earlier run, OnPress_ would return
  // at its guard and End_ would never be reached.
  void BeforeShow_() override { isPlayerTouched_ = false; }
  void OnPress_() override;

 private:
  // Second link of the chain, called when the intimacy command ends; it starts the interaction
  // count, whose end calls Finish_.
  void SendInteractiveCount_();
  // The only way this step reaches End_, so a command that does not report its end keeps the step
  // open.
  void Finish_();

  std::shared_ptr<AchievementSystem::AchievementHandler> achievementHandler_;
  std::shared_ptr<GameNetwork::AddPlayerPetIntimacyQueueCommand> addPlayerPetIntimacyQueueCommand_;
  std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder_;
  // Kept as the shared record and not as a number, so the amount is read at the touch.
  std::shared_ptr<ConversationTutorialSetting> conversationTutorialSetting_;
  std::shared_ptr<GameNetwork::AddPetInteractiveCountRecordQueueCommand>
      addPetInteractiveCountRecordQueueCommand_;
  std::shared_ptr<AchievementSystem::IDailyPetBubbleGameLocalTxtHolder> dailyPetBubbleGameLocalTxtHolder_;
  std::shared_ptr<PetSlotSystem::SelectedPetAwardCreditStatusTimer> selectedPetAwardCreditStatusTimer_;
  // Holds one registration at a time: first the intimacy command's, then the interaction count's,
  // and none once Finish_ has reset it.
  Engine::Subscription requestEnd_;
  // True from the first accepted touch until the next BeforeShow_; it stays true after the step
  // has ended.
  bool isPlayerTouched_ = false;
};
ENGINE_DI_FACTORY_DECL(ExitAchievementStep)

}  // namespace GameLogic::TutorialSystem
