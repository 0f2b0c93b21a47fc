#pragma once
// Wears an outfit: the stage cat shows it and the selected cat's worn set becomes its six pieces.
#include <memory>

#include "engine/container/deps.h"

namespace GameLogic::PetSlotSystem {
class ISelectPetContent;
}  // namespace GameLogic::PetSlotSystem

namespace GameLogic::ApparelSystem {

class ApparelRoomPetPresenter;
class IPetApparelInfoTempHolder;
class PetDressUpper;
struct OutfitDefinition;

class OutfitDressUpOwnApparelFacade {
 public:
  using Inject = Engine::DI::Deps<PetDressUpper, ApparelRoomPetPresenter, IPetApparelInfoTempHolder,
                                  PetSlotSystem::ISelectPetContent>;
  OutfitDressUpOwnApparelFacade(std::shared_ptr<PetDressUpper> petDressUpper,
                                std::shared_ptr<ApparelRoomPetPresenter> apparelRoomPetPresenter,
                                std::shared_ptr<IPetApparelInfoTempHolder> petApparelInfoTempHolder,
                                std::shared_ptr<const PetSlotSystem::ISelectPetContent> selectPetContent)
      : petDressUpper_(std::move(petDressUpper)),
        apparelRoomPetPresenter_(std::move(apparelRoomPetPresenter)),
        petApparelInfoTempHolder_(std::move(petApparelInfoTempHolder)),
        selectPetContent_(std::move(selectPetContent)) {}
  // The worn set is written slot by slot from Head to Pants, empty slots included, so a whole-body coat
  // with pants keeps the pants.
  void DressUpOutfit(const OutfitDefinition& outfitDefinition);

 private:
  std::shared_ptr<PetDressUpper> petDressUpper_;
  std::shared_ptr<ApparelRoomPetPresenter> apparelRoomPetPresenter_;
  std::shared_ptr<IPetApparelInfoTempHolder> petApparelInfoTempHolder_;
  std::shared_ptr<const PetSlotSystem::ISelectPetContent> selectPetContent_;
};
ENGINE_DI_FACTORY_DECL(OutfitDressUpOwnApparelFacade)

}  // namespace GameLogic::ApparelSystem
