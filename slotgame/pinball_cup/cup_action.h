#pragma once
// The look of one pin-ball cup: its normal face, a short collision face when a ball bounces off, and a
// score face with the "Hit" animation and the score effect when a ball falls in. Each look falls back to
// normal by itself.
#include "engine/core/named_invoker.h"
#include "engine/core/renderer.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace GameLogic::LittlePirrinGame {

class CupAction : public Engine::Component {
 public:
  // Shared by every cup.
  static constexpr float BallInAnimDuration = 2.0f;
  static constexpr float CollisionAnimDuration = 1.0f;

  struct Settings {
    Engine::Animator* animator = nullptr;
    Engine::GameObject* scoreFX = nullptr;
    Engine::Renderer* cupRenderer = nullptr;
  };
  CupAction();
  explicit CupAction(Settings settings);

  void SetOriginalFaceMaterialBlock(const Engine::MaterialPropertyBlock& block) { originalFace_ = block; }
  void SetCollisionFaceMaterialBlock(const Engine::MaterialPropertyBlock& block) { collisionFace_ = block; }
  void SetScoreFaceMaterialBlock(const Engine::MaterialPropertyBlock& block) { scoreFace_ = block; }

  // Each of these first cancels the pending return to normal.
  void PlayCollisionAnim();
  void PlayBallInAnim();
  void Reset();

 protected:
  void Update() override;

 private:
  void ApplyFace_(const Engine::MaterialPropertyBlock& face);

  Settings settings_;
  Engine::MaterialPropertyBlock originalFace_;
  Engine::MaterialPropertyBlock collisionFace_;
  Engine::MaterialPropertyBlock scoreFace_;
  Engine::NamedInvoker invoker_;
};

}  // namespace GameLogic::LittlePirrinGame
