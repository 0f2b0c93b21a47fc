#pragma once
// The dress-up customizers. Stand-ins: each records the dressings it is asked for.
#include <string>
#include <vector>

#include "apparel/apparel_types.h"
#include "apparel/definitions/pet_apparel_records.h"

namespace GameLogic::ApparelSystem {

class PetCustomize;

class PetClothCustomizer {
 public:
  void SwitchCloth(PetCustomize* petCustomize, const PetClothDefine& petClothDefine, ClothType clothType,
                   bool isWholeCoat);
  const std::vector<std::string>& Calls() const { return calls_; }

 private:
  std::vector<std::string> calls_;
};

class PetDecorationCustomizer {
 public:
  void SwitchDecoration(PetCustomize* petCustomize, const PetDecorationDefine& petDecorationDefine,
                        DecorationType decorationType);
  const std::vector<std::string>& Calls() const { return calls_; }

 private:
  std::vector<std::string> calls_;
};

}  // namespace GameLogic::ApparelSystem
