#pragma once
// The object all room cats hang under: makes one pet root per slot and the models of the rarities.
#include <vector>

#include "engine/core/object_template.h"
#include "ui/widgets/object_view.h"

namespace GameLogic::PetRoomSystem {

struct PetRarityTemplateSetting;
struct PetTemplateDefinition;

class PetView;

class PetViewRootTable : public GameUI::ObjectView {
 public:
  // The pet root's template, set by the table's template.
  void SetPetObject(Engine::ObjectTemplate petObject) { petObject_ = std::move(petObject); }
  // One set-up pet root per slot under this object, kept where the template puts it in the world.
  void Create(int petAmount);
  // Outside 0..amount-1: ArgumentOutOfRangeException naming the slot.
  PetView* Get(int index) const;
  int Count() const { return static_cast<int>(gamePetViews_.size()); }
  // A fresh model of the definition's template.
  PetRarityTemplateSetting CreateNewPet(const PetTemplateDefinition& definition);

 private:
  Engine::ObjectTemplate petObject_;
  std::vector<PetView*> gamePetViews_;
};

}  // namespace GameLogic::PetRoomSystem
