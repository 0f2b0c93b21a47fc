#pragma once
// The boost items as the slot game's set-up, states and intimacy call them, until the item effects land.
#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::LittlePirrinGame {

STAND_IN_RECORDING_SERVICE(ItemEffectPresenterSetter, GameFramework::RecordingLoopService)

// The big intimacy candy: its remaining rounds and its bonus share.
class BigIntimacyCandyPresenter {
 public:
  int GetRemainSkillRounds() const { return remainRounds_; }
  float GetAttackPercentage() const { return attackPercentage_; }
  void SetRemainSkillRounds(int rounds) { remainRounds_ = rounds; }
  void SetAttackPercentage(float percentage) { attackPercentage_ = percentage; }

 private:
  int remainRounds_ = 0;
  float attackPercentage_ = 0.0f;
};
ENGINE_DI_FACTORY_DECL(BigIntimacyCandyPresenter)

// Every round-based item in effect.
class ItemPresentersHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit ItemPresentersHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("ItemPresentersHandler", std::move(recorder)) {}
  void ReduceItemByOneRound() { Record_("ReduceItemByOneRound"); }
  void Close() { Record_("Close"); }
};
ENGINE_DI_FACTORY_DECL(ItemPresentersHandler)

}  // namespace GameLogic::LittlePirrinGame
