#include "apparel/customize/pet_customizers.h"

#include <fmt/format.h>

namespace GameLogic::ApparelSystem {

void PetClothCustomizer::SwitchCloth(PetCustomize* petCustomize, const PetClothDefine& petClothDefine,
                                     ClothType clothType, bool isWholeCoat) {
  calls_.push_back(fmt::format("SwitchCloth({}, {}, {}, {})", petCustomize ? "pet" : "none",
                               petClothDefine.index, static_cast<int>(clothType), isWholeCoat));
}

void PetDecorationCustomizer::SwitchDecoration(PetCustomize* petCustomize,
                                               const PetDecorationDefine& petDecorationDefine,
                                               DecorationType decorationType) {
  calls_.push_back(fmt::format("SwitchDecoration({}, {}, {})", petCustomize ? "pet" : "none",
                               petDecorationDefine.index, static_cast<int>(decorationType)));
}

}  // namespace GameLogic::ApparelSystem
