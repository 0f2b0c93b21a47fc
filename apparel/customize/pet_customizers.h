#pragma once
// Put one apparel on a cat model: a decoration hangs on a bone; a cloth is a skinned mesh bound to the cat's
// own skeleton by bone names, and decides which of the chest and hip stay visible under it.
#include "apparel/apparel_types.h"
#include "apparel/definitions/pet_apparel_records.h"
#include "engine/container/deps.h"

namespace GameLogic::ApparelSystem {

class PetCustomize;

class PetClothCustomizer {
 public:
  using Inject = Engine::DI::Deps<>;
  virtual ~PetClothCustomizer() = default;
  // A whole coat removes the other cloth slot's piece. A cloth template without a skinned mesh puts nothing
  // on (one Error line); a bone whose name the cat lacks stays empty (one Error line naming it).
  virtual void SwitchCloth(PetCustomize* petCustomize, const PetClothDefine& petClothDefine,
                           ClothType clothType, bool isWholeCoat) const;
};
ENGINE_DI_FACTORY_DECL(PetClothCustomizer)

class PetDecorationCustomizer {
 public:
  using Inject = Engine::DI::Deps<>;
  virtual ~PetDecorationCustomizer() = default;
  // The record's decorationMaterial is not used: the template carries its look.
  virtual void SwitchDecoration(PetCustomize* petCustomize, const PetDecorationDefine& petDecorationDefine,
                                DecorationType decorationType) const;
};
ENGINE_DI_FACTORY_DECL(PetDecorationCustomizer)

}  // namespace GameLogic::ApparelSystem
