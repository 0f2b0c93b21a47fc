#pragma once
// Collaborators of the pause and focus handlers that other features own. Each is a small recording
// stand-in with the owner's name and operations; the owning feature replaces it here when it lands.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::PetRoomSystem {

// Owner: the pet room. The cats active in the room (none until the room is filled after login).
class PetRoomModel {
 public:
  const std::vector<int>& GetActivationModels() const { return activationModels; }
  std::vector<int> activationModels;
};
ENGINE_DI_FACTORY_DECL(PetRoomModel)

}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::AdsSystem {

// Owner: rewarded ads. Pauses and resumes the current ad unit.
class AdsUIPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AdsUIPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("AdsUIPresenter", std::move(recorder)) {}
  void OnPause() { Record_("OnPause"); }
  void OnResume() { Record_("OnResume"); }
};
ENGINE_DI_FACTORY_DECL(AdsUIPresenter)

}  // namespace GameLogic::AdsSystem

namespace GameLogic::PetBubbleSystem {

// Owner: pet bubbles.
class PetBubbleFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetBubbleFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PetBubbleFacade", std::move(recorder)) {}
  void ResetBubbleOpenEventWithApplicationFocus() { Record_("ResetBubbleOpenEventWithApplicationFocus"); }
  void RegulateConversationBubbleEvent() { Record_("RegulateConversationBubbleEvent"); }
};
ENGINE_DI_FACTORY_DECL(PetBubbleFacade)

}  // namespace GameLogic::PetBubbleSystem

namespace GameLogic::RewardSystem {

// Owner: rewards and progression (the new-day and six-hour timers).
class NewDateInvoker : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit NewDateInvoker(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("NewDateInvoker", std::move(recorder)) {}
  void CheckNewDateTimer() { Record_("CheckNewDateTimer"); }
};
ENGINE_DI_FACTORY_DECL(NewDateInvoker)

class NewHourFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit NewHourFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("NewHourFacade", std::move(recorder)) {}
  void CheckNewHourTimer() { Record_("CheckNewHourTimer"); }
};
ENGINE_DI_FACTORY_DECL(NewHourFacade)

}  // namespace GameLogic::RewardSystem

namespace GameNetwork {

// Owner: the main-scene loading. Set once the player has entered the main scene.
class PlayerLoginChecker {
 public:
  void SetPlayerLogin() { isPlayerLogin_ = true; }
  bool IsPlayerLogin() const { return isPlayerLogin_; }

 private:
  bool isPlayerLogin_ = false;
};
ENGINE_DI_FACTORY_DECL(PlayerLoginChecker)

}  // namespace GameNetwork
