#pragma once
// Scene components that turn their own object every frame.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {
class Transform;
}

namespace GameFramework::Animators {

// Turns its object by `rotate` degrees per second about its own axes (scaled frame time).
class Rotate : public Engine::Component {
 public:
  struct Settings {
    Engine::Vector3 rotate;
  };
  Rotate() = default;
  explicit Rotate(Settings settings) : rotate(settings.rotate) {}
  Engine::Vector3 rotate;

 protected:
  void Update() override;
};

// While started, turns its object by `Rotate_dir` degrees every frame, whatever the frame time.
class ObjectRotater : public Engine::Component {
 public:
  struct Settings {
    Engine::Vector3 Rotate_dir{1.0f, 0.0f, 0.0f};
  };
  ObjectRotater() = default;
  explicit ObjectRotater(Settings settings) : Rotate_dir(settings.Rotate_dir) {}
  void StartAnim() { StartRotate_ = true; }
  void StopAnim() { StartRotate_ = false; }
  bool IsRotating() const { return StartRotate_; }
  Engine::Vector3 Rotate_dir{1.0f, 0.0f, 0.0f};

 protected:
  void Update() override;

 private:
  bool StartRotate_ = false;
};

// Keeps its object looking at the target every frame.
class FaceToPosition : public Engine::Component {
 public:
  struct Settings {
    Engine::Transform* target = nullptr;
  };
  FaceToPosition() = default;
  explicit FaceToPosition(Settings settings) : target(settings.target) {}
  // Not owned; set in the scene.
  Engine::Transform* target = nullptr;

 protected:
  void Update() override;
};

// Editor aid: two points a line is drawn between in the editor; nothing in the running game.
class StraightWriter : public Engine::Component {
 public:
  void SetPosition(Engine::Vector3 origin, Engine::Vector3 destination) {
    origin_ = origin;
    destination_ = destination;
  }
  Engine::Vector3 Origin() const { return origin_; }
  Engine::Vector3 Destination() const { return destination_; }

 private:
  Engine::Vector3 origin_;
  Engine::Vector3 destination_;
};

// Turns a transform by Euler degrees about its own axes.
void RotateSelf(Engine::Transform& transform, Engine::Vector3 degrees);
// Turns a transform so its forward points at the target (world up as up); nothing when they coincide.
void LookAt(Engine::Transform& transform, Engine::Vector3 target);

}  // namespace GameFramework::Animators
