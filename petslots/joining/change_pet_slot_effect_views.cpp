/*
 * Places the joining effect, reports the entrance spot and plays the joining sound, and builds the
 * objects for both views.
 */
#include "petslots/joining/change_pet_slot_effect_views.h"

#include "engine/animation/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/audio/audio_players.h"

namespace GameLogic::PetSlotSystem {

// Needs the pivot from SetParts. Parenting keeps the child's local offset, so it is zeroed
// afterwards to put the effect exactly on the pivot.
void ChangePetSlotParentView::SetEffectToChild(GameFramework::SceneObjectViewBase& child) {
  child.SetParentKeepLocalPosition(*gainNewPetEffectPivot_);
  child.GetTransform().SetLocalPosition({0, 0, 0});
}

Engine::Vector3 ChangePetSlotParentView::GetChangePetSlotPivotPosition() const {
  return GetTransform().Position();
}

void ChangePetSlotParentView::PlayChangePetSlotSound() {
  gameSoundPlayer_->Play(GameFramework::Audio::SoundClip::CatJoin);
}

// Sets only the pivot; the sound player must come through SetGameSoundPlayer before
// PlayChangePetSlotSound is called.
Engine::ObjectTemplate ChangePetSlotParentViewTemplate() {
  return Engine::ObjectTemplate("ChangePetSlotParentView", [](Engine::GameObject& object) {
    object.AddComponent<ChangePetSlotParentView>()->SetParts(
        &object.CreateChild("gainNewPetEffectPivot_").GetTransform());
  });
}

Engine::ObjectTemplate ChangePetSlotEffectViewTemplate() {
  return Engine::ObjectTemplate("ChangePetSlotEffectView", [](Engine::GameObject& object) {
    object.AddComponent<ChangePetSlotEffectView>()->SetParts(
        object.CreateChild("gainNewPetParticle_").AddComponent<Engine::ParticleSystem>());
  });
}

}  // namespace GameLogic::PetSlotSystem
