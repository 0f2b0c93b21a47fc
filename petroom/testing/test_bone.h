#pragma once
// Developer component: on Space it rebinds a skinned renderer's bones to the same-named transforms under
// RootBone; a bone without a match is reported on the console and left empty.
#include "engine/core/component.h"

namespace Engine {
class SkinnedMeshRenderer;
class Transform;
}  // namespace Engine

namespace GameLogic::PetRoomSystem {

class TestBone : public Engine::Component {
 public:
  struct Settings {
    Engine::Transform* RootBone = nullptr;
    Engine::SkinnedMeshRenderer* sourceSkinnedMeshRenderer = nullptr;
  };
  explicit TestBone(Settings settings) : settings_(settings) {}
  void RebindBones();

 protected:
  void Update() override;

 private:
  Settings settings_;
};

}  // namespace GameLogic::PetRoomSystem
