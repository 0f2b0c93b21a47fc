#pragma once
// The change-of-pet animation of a cat's animator until that feature lands: records its calls and plays
// nothing.
#include <string>
#include <vector>

namespace Engine {
class Animator;
}

namespace GameLogic::PetRoomSystem {
class ChangePetEmotionProcessor;
}

namespace GameLogic::PetSlotSystem {

class ChangePetSlotAnimationProcessor {
 public:
  void SetAnimator(Engine::Animator* animator) {
    animator_ = animator;
    calls_.push_back("SetAnimator");
  }
  void SetEmotionProcessor(PetRoomSystem::ChangePetEmotionProcessor* processor) {
    emotionProcessor_ = processor;
    calls_.push_back("SetEmotionProcessor");
  }
  void SetUp() { calls_.push_back("SetUp"); }
  void PlayChangePetSlotAnim() { calls_.push_back("PlayChangePetSlotAnim"); }
  void OnUpdate(float /*deltaTime*/) { ++updates_; }

  const std::vector<std::string>& Calls() const { return calls_; }
  int Updates() const { return updates_; }

 private:
  Engine::Animator* animator_ = nullptr;
  PetRoomSystem::ChangePetEmotionProcessor* emotionProcessor_ = nullptr;
  std::vector<std::string> calls_;
  int updates_ = 0;
};

}  // namespace GameLogic::PetSlotSystem
