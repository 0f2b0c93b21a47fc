#pragma once
// Developer component that drives a MovingStream along two legs and takes a few keys (D, S, R, I, A).
#include <memory>

#include "engine/core/component.h"
#include "engine/tween/stream.h"

namespace Engine {
class Transform;
}

namespace GameFramework::Timer {

class MovingStream;

class TestMovingStream : public Engine::Component {
 public:
  struct Settings {
    Engine::Transform* sprite = nullptr;  // the moved sprite, set in the scene
  };
  TestMovingStream();
  explicit TestMovingStream(Settings settings);
  ~TestMovingStream() override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Settings settings_;
  std::unique_ptr<MovingStream> stream_;
  Engine::StreamHandle extraStream_;
};

}  // namespace GameFramework::Timer
