#pragma once
// The spot where a cat that joins a slot shows up, and the effect played around it.
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine
namespace GameFramework::Audio {
class GameSoundPlayer;
}

namespace GameLogic::PetSlotSystem {

// Placed in the room: its own world position is the entrance spot.
class ChangePetSlotParentView : public GameFramework::SceneObjectViewBase {
 public:
  void SetParts(Engine::Transform* gainNewPetEffectPivot) { gainNewPetEffectPivot_ = gainNewPetEffectPivot; }
  void SetGameSoundPlayer(std::shared_ptr<GameFramework::Audio::GameSoundPlayer> player) {
    gameSoundPlayer_ = std::move(player);
  }
  // The effect hangs under the effect pivot, at its origin.
  void SetEffectToChild(GameFramework::SceneObjectViewBase& child);
  Engine::Vector3 GetChangePetSlotPivotPosition() const;
  void PlayChangePetSlotSound();

 protected:
  void SetUpHook_() override {}

 private:
  Engine::Transform* gainNewPetEffectPivot_ = nullptr;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
};
// "ChangePetSlotParentView" with its "gainNewPetEffectPivot_".
Engine::ObjectTemplate ChangePetSlotParentViewTemplate();

class ChangePetSlotEffectView : public GameFramework::SceneObjectViewBase {
 public:
  void SetParts(Engine::ParticleSystem* gainNewPetParticle) { gainNewPetParticle_ = gainNewPetParticle; }
  Engine::ParticleSystem* GetParticle() const { return gainNewPetParticle_; }

 protected:
  void SetUpHook_() override { Hide(); }

 private:
  Engine::ParticleSystem* gainNewPetParticle_ = nullptr;
};
// "ChangePetSlotEffectView" with its "gainNewPetParticle_".
Engine::ObjectTemplate ChangePetSlotEffectViewTemplate();

}  // namespace GameLogic::PetSlotSystem
