#pragma once
// Puts apparel on a cat model by apparel id, or a whole outfit.
#include <memory>

#include "engine/container/deps.h"

namespace GameLogic::ApparelSystem {

class ApparelTypeConverter;
class IApparelDefineTableHolder;
class PetClothCustomizer;
class PetCustomize;
class PetDecorationCustomizer;
struct OutfitDefinition;

class PetDressUpper {
 public:
  using Inject = Engine::DI::Deps<PetDecorationCustomizer, PetClothCustomizer, IApparelDefineTableHolder,
                                  ApparelTypeConverter>;
  PetDressUpper(std::shared_ptr<const PetDecorationCustomizer> petDecorationCustomizer,
                std::shared_ptr<const PetClothCustomizer> petClothCustomizer,
                std::shared_ptr<const IApparelDefineTableHolder> apparelDefineTableHolder,
                std::shared_ptr<const ApparelTypeConverter> apparelTypeConverter);
  virtual ~PetDressUpper() = default;
  // Ids outside 10000 .. 99999 (none worn, -1) change nothing; an id without an editor record puts nothing
  // on, after one Error line.
  virtual void DressUpApparel(int apparelId, PetCustomize* petCustomize, bool isWholeCoat);
  // Strips the model, then the head, eye, mouth and body pieces and then coat and pants, each looked up by
  // its id and placed by the outfit's column; coat and pants are both kept.
  virtual void DressUpOutfitPet(const OutfitDefinition& outfitDefinition, PetCustomize* petCustomize);

 private:
  void PutOn_(int apparelId, int slot, PetCustomize* petCustomize, bool isWholeCoat);

  static constexpr int noneApparelId_ = -1;
  std::shared_ptr<const PetDecorationCustomizer> petDecorationCustomizer_;
  std::shared_ptr<const PetClothCustomizer> petClothCustomizer_;
  std::shared_ptr<const IApparelDefineTableHolder> apparelDefineTableHolder_;
  std::shared_ptr<const ApparelTypeConverter> apparelTypeConverter_;
};
ENGINE_DI_FACTORY_DECL(PetDressUpper)

}  // namespace GameLogic::ApparelSystem
