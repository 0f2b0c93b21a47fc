#pragma once
// The room cats' editor data: the pet root, the model of each rarity with the cat animator, the root
// table, the personalities and the slot count.
#include "engine/core/object_template.h"
#include "petroom/definitions/pet_editor_settings.h"

namespace Engine {
struct AnimatorSettings;
}  // namespace Engine

namespace GameLogic::PetRoomSystem {

// States for the motion triggers, the idle, touch ("Touch" tag) and facility states, "ChangeCat1" and
// "ChangeCat2"; transitions on the triggers; the three integers.
Engine::AnimatorSettings CatAnimatorSettings();
// "PetStar<n>Model": the animator, its PetAnimatorView and a PetCustomize with one skin material.
Engine::ObjectTemplate PetModelTemplate(PetRarity rarity);
// One model per rarity.
PetRarityTemplateDefinitionTable ShippedPetRarityTemplateDefinitions();
class PetView;

// The pet root's parts around its view.
void FillPetRoot(Engine::GameObject& root, PetView& view);
// "PetView": the pet root with its physics view, touch collider, notice mark, heart particles, face,
// bubble anchor and spawn anchor.
Engine::ObjectTemplate PetRootTemplate();
// "PetViewRootTable" making its cats from the given pet root.
Engine::ObjectTemplate PetViewRootTableTemplate(Engine::ObjectTemplate petObject = PetRootTemplate());
// Five personalities; the room's extra slots get copies.
CompositePetPersonality ShippedPetPersonalities();
// 20 slots.
PetInRoomAmountSetting ShippedPetInRoomAmount();

}  // namespace GameLogic::PetRoomSystem
