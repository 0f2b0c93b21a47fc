#pragma once
// The room's level bar: star flight and level-up animation.
#include <fmt/format.h>

#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameLogic::PetRoomSystem {

// Stand-in until the level bar lands: records its calls; the clip lengths are set by whoever needs them.
class PetRoomLevelUiPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetRoomLevelUiPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PetRoomLevelUiPresenter", std::move(recorder)) {}
  void SetFlyingStarAmount(int amount) { Record_("SetFlyingStarAmount(" + std::to_string(amount) + ")"); }
  void OnUpdate(float deltaTime) { Record_(fmt::format("OnUpdate({})", deltaTime)); }
  void PlayStarFlyingAnim() { Record_("PlayStarFlyingAnim"); }
  void PlayPetRoomUpgradeAnim() { Record_("PlayPetRoomUpgradeAnim"); }
  float GetFlayAnimationDurationTime() const { return flyDuration_; }
  float GetLevelUpAnimationDurationTime() const { return levelUpDuration_; }
  void SetDurations(float flyDuration, float levelUpDuration) {
    flyDuration_ = flyDuration;
    levelUpDuration_ = levelUpDuration;
  }

 private:
  float flyDuration_ = 1.0f;
  float levelUpDuration_ = 1.0f;
};
ENGINE_DI_FACTORY_DECL(PetRoomLevelUiPresenter)

}  // namespace GameLogic::PetRoomSystem
