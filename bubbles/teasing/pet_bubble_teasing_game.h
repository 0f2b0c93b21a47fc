#pragma once
// The teasing game and its two test players. Stand-ins: they record their calls; the game's end is fired by
// whoever drives the stand-in.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/bases/recording_services.h"

namespace GameFramework {
class CallRecorder;
class RecordingService;
}  // namespace GameFramework

namespace GameLogic::PetBubbleSystem {

class PetBubbleTeasingGame : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetBubbleTeasingGame(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PetBubbleTeasingGame", std::move(recorder)) {}
  virtual void SetUp();
  virtual void OnUpdate(float deltaTime);
  virtual void GameStart(int petId, int petSlotIndex);
  // The flag says whether the player won.
  virtual Engine::Subscription RegisterBubbleGameEndEvent(std::function<void(bool)> action) {
    return onGameEnd_.Register(std::move(action));
  }
  virtual void EndGame(bool won) { onGameEnd_.Invoke(won); }

 private:
  Engine::SingleListener<bool> onGameEnd_;
};
ENGINE_DI_FACTORY_DECL(PetBubbleTeasingGame)

STAND_IN_RECORDING_SERVICE(MockTeasingGamePetAnimPlayer, GameFramework::RecordingService)
STAND_IN_RECORDING_SERVICE(MockTeasingGameConversationPlayer, GameFramework::RecordingService)

}  // namespace GameLogic::PetBubbleSystem
