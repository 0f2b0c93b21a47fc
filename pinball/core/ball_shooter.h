#pragma once
// The barrel: aims with its sweeping indicator and launches the balls of a shot. Stand-in: records its calls.
#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::PinBall {

class BallShooter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit BallShooter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("BallShooter", std::move(recorder)) {}
  void SetUp() { Record_("SetUp"); }
  // The barrel's supply animation.
  void SuppleBullet() { Record_("SuppleBullet"); }
};
ENGINE_DI_FACTORY_DECL(BallShooter)

}  // namespace GameLogic::PinBall
