#pragma once
// The apparel each cat wears, as the apparel feature keeps it in memory.
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::ApparelSystem {

class IPetApparelInfoTempHolder {
 public:
  virtual ~IPetApparelInfoTempHolder() = default;
  // The six worn apparel ids of a cat, -1 for an empty slot.
  virtual std::vector<int> GetPetApparelsId(int petId) const = 0;
  // An owned cat, known from now on.
  virtual void AddPet(int petId) = 0;
};

// Stand-in: every slot empty.
class PetApparelInfoTempHolder : public IPetApparelInfoTempHolder {
 public:
  std::vector<int> GetPetApparelsId(int) const override { return std::vector<int>(6, -1); }
  void AddPet(int petId) override { addedPets_.push_back(petId); }
  const std::vector<int>& AddedPets() const { return addedPets_; }

 private:
  std::vector<int> addedPets_;
};
ENGINE_DI_FACTORY_DECL(PetApparelInfoTempHolder)

}  // namespace GameLogic::ApparelSystem
