#pragma once
// Moves one transform along a list of legs, one after another, ticked by the engine's every-frame stream.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "engine/core/subscription.h"
#include "engine/tween/stream.h"
#include "framework/animators/easing.h"
#include "framework/timer/moving_setting.h"

namespace Engine {
class Runtime;
class Transform;
}  // namespace Engine

namespace GameFramework::Animators {
class TransformMovingHandler;
class MovingSettingCreator;
}  // namespace GameFramework::Animators

namespace GameFramework::Timer {

class MovingStream {
 public:
  using Inject =
      Engine::DI::Deps<Animators::TransformMovingHandler, Animators::MovingSettingCreator, Engine::Runtime>;
  MovingStream(std::shared_ptr<Animators::TransformMovingHandler> movingHandler,
               std::shared_ptr<Animators::MovingSettingCreator> settingCreator,
               std::shared_ptr<Engine::Runtime> runtime);
  ~MovingStream();
  MovingStream(const MovingStream&) = delete;
  MovingStream& operator=(const MovingStream&) = delete;

  // Gives the transform to the mover and the leg factory (not owned).
  void SetTransform(Engine::Transform* transform);
  void SetEasing(Animators::Ease ease);
  void AddWorldMovingPath(Engine::Vector3 start, Engine::Vector3 end, float duration,
                          std::function<void()> action);
  void AddLocalMovingPath(Engine::Vector3 start, Engine::Vector3 end, float duration,
                          std::function<void()> action);
  // Runs the current leg, if any is left.
  void Start();
  void Stop();
  // Restarts the current leg from its start position.
  void Resume();
  // Back to the first leg with no legs.
  void Init();
  void ClearMovingSettings() { contents_.clear(); }
  // Ends the every-frame subscription.
  void Dispose();
  int GetCurrentMovingIndex() const { return currentMovingIndex_; }
  int GetMovingSettingCount() const { return static_cast<int>(contents_.size()); }

 private:
  void SetUpLeg_(const MovingSetting& setting);
  void OnMovingEnd_();

  std::shared_ptr<Animators::TransformMovingHandler> movingHandler_;
  std::shared_ptr<Animators::MovingSettingCreator> settingCreator_;
  std::shared_ptr<Engine::Runtime> runtime_;
  Engine::StreamHandle currentStream_;
  Engine::Subscription moveEndSubscription_;
  std::vector<MovingSetting> contents_;
  int currentMovingIndex_ = 0;
};

}  // namespace GameFramework::Timer
