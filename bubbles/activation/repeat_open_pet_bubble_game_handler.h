#pragma once
// The conversation-bubble timer: after each start it puts one conversation bubble on a random occupied slot
// (in the first tutorial, on slot 0 after the tutorial's delay), and realigns to its due time when the app
// comes back.
#include <memory>

#include "engine/container/deps.h"
#include "framework/timer/time_event.h"
#include "network/serverdata/server_clock.h"

namespace Engine {
class Random;
class Runtime;
}  // namespace Engine
namespace GameLogic::PetRoomSystem {
class GetPlayerPetListProtocolHolder;
}
namespace GameLogic::TutorialSystem {
class TutorialProgressChecker;
struct SequenceConversationContent;
}  // namespace GameLogic::TutorialSystem

namespace GameLogic::PetBubbleSystem {

class PetBubbleActivator;

// Editor value.
struct PetBubbleGameSetting {
  // Seconds from the timer's start to the next conversation bubble.
  int BubbleAppearDurationTime = 0;
};

class RepeatOpenPetBubbleGameHandler {
 public:
  using Inject =
      Engine::DI::Deps<PetBubbleActivator, PetBubbleGameSetting, TutorialSystem::SequenceConversationContent,
                       PetRoomSystem::GetPlayerPetListProtocolHolder, TutorialSystem::TutorialProgressChecker,
                       Engine::Random, Engine::Runtime>;
  RepeatOpenPetBubbleGameHandler(std::shared_ptr<PetBubbleActivator> activator,
                                 std::shared_ptr<PetBubbleGameSetting> setting,
                                 std::shared_ptr<TutorialSystem::SequenceConversationContent> tutorialContent,
                                 std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
                                 std::shared_ptr<TutorialSystem::TutorialProgressChecker> tutorialChecker,
                                 std::shared_ptr<Engine::Random> random,
                                 std::shared_ptr<Engine::Runtime> runtime);
  virtual ~RepeatOpenPetBubbleGameHandler() = default;
  // Closes the bubble it opened and arms the next one.
  virtual void StartTimer();
  // Cancels the pending bubble; an open one stays.
  virtual void StopTimer();
  // Re-arms for the stored due time, never later than one full wait from now.
  virtual void RegulateRemainTime();
  virtual void OnUpdate(float deltaTime);

  int CurrentTriggerPetSlotIndex() const { return currentTriggerPetSlotIndex_; }

 private:
  static constexpr int emptyPetSlotIndex_ = -1;
  void Arm_();
  // Seconds the next bubble waits in the current tutorial state.
  int Duration_() const;
  void OpenRegular_();
  void OpenTutorial_();

  std::shared_ptr<PetBubbleActivator> activator_;
  std::shared_ptr<PetBubbleGameSetting> setting_;
  std::shared_ptr<TutorialSystem::SequenceConversationContent> tutorialContent_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList_;
  std::shared_ptr<TutorialSystem::TutorialProgressChecker> tutorialChecker_;
  std::shared_ptr<Engine::Random> random_;
  std::shared_ptr<Engine::Runtime> runtime_;
  // Slot 0 until the first start, so that nothing opens before it.
  int currentTriggerPetSlotIndex_ = 0;
  GameNetwork::DeviceTime nextOpenBubbleTime_ = GameNetwork::DeviceTime::min();
  GameFramework::Timer::EventInvoker eventInvoker_;
};
ENGINE_DI_FACTORY_DECL(RepeatOpenPetBubbleGameHandler)

}  // namespace GameLogic::PetBubbleSystem
