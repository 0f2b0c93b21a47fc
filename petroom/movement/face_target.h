#pragma once
// Turns the cat's body: towards a point at its face speed, or copying a transform's rotation.
#include "engine/core/math.h"

namespace Engine {
class Transform;
}

namespace GameLogic::PetRoomSystem {

class FaceTarget {
 public:
  void SetTransform(Engine::Transform* transform) { transform_ = transform; }
  void SetFaceSpeed(float speed) { faceSpeed_ = speed; }
  void SetFaceTarget(Engine::Vector3 point) { lookTarget_ = point; }
  // Null goes back to looking at the point.
  void SetFaceTransform(Engine::Transform* transform) { lookTargetTransform_ = transform; }
  void OnUpdate(float deltaTime);
  float FaceSpeed() const { return faceSpeed_; }
  Engine::Vector3 LookTarget() const { return lookTarget_; }

 private:
  Engine::Vector3 lookTarget_{0, 0, 0};
  Engine::Transform* lookTargetTransform_ = nullptr;
  Engine::Quaternion lookRotation_{};
  Engine::Transform* transform_ = nullptr;
  float faceSpeed_ = 1;
};

}  // namespace GameLogic::PetRoomSystem
