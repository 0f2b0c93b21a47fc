#pragma once
// The cat the player has selected.
#include "engine/container/deps.h"

namespace GameLogic::PetSlotSystem {

class ISelectPetContent {
 public:
  virtual ~ISelectPetContent() = default;
  // Id of the selected cat.
  virtual int GetSelectPetID() const = 0;
  // Room slot of the selected cat.
  virtual int GetSelectRoomSlotIndex() const = 0;
};

// Stand-in until pet selection lands: cat 0 in slot 0.
class SelectPetContent : public ISelectPetContent {
 public:
  int GetSelectPetID() const override { return 0; }
  int GetSelectRoomSlotIndex() const override { return 0; }
};
ENGINE_DI_FACTORY_DECL(SelectPetContent)

}  // namespace GameLogic::PetSlotSystem
