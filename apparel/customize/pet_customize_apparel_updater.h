#pragma once
// Dresses cat models from the worn sets: a room cat from the client's worn set of its slot's cat, and the
// model the player dresses now (the current one) as the player wears and takes off apparel.
#include <memory>

#include "apparel/apparel_types.h"
#include "engine/container/deps.h"

namespace GameLogic::PetRoomSystem {
class GetPlayerPetListProtocolHolder;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetSlotSystem {
class ISelectPetContent;
}  // namespace GameLogic::PetSlotSystem

namespace GameLogic::ApparelSystem {

class ApparelRoomPetPresenter;
class IPetApparelDefine;
class IPetApparelInfoTempHolder;
class PetCustomize;
class PetDressUpper;

class PetCustomizeApparelUpdater {
 public:
  using Inject =
      Engine::DI::Deps<IPetApparelInfoTempHolder, PetSlotSystem::ISelectPetContent,
                       PetRoomSystem::GetPlayerPetListProtocolHolder, PetDressUpper, ApparelRoomPetPresenter>;
  PetCustomizeApparelUpdater(
      std::shared_ptr<IPetApparelInfoTempHolder> petApparelInfoTempHolder,
      std::shared_ptr<const PetSlotSystem::ISelectPetContent> selectPetContent,
      std::shared_ptr<const PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder,
      std::shared_ptr<PetDressUpper> petDressUpper,
      std::shared_ptr<ApparelRoomPetPresenter> apparelRoomPetPresenter);
  virtual ~PetCustomizeApparelUpdater() = default;
  // The model becomes the current one, stripped and dressed from the worn set of the cat in that room slot.
  virtual void InitializePetCustomizeFromClient(PetCustomize* customize, int petSlotIndex);
  // The stage cat's model in use becomes the current one, stripped and dressed from the selected cat's
  // server state.
  virtual void InitializeApparelCatCustomizeFromServer();
  // The selected cat wears the apparel: its worn set first (the whole-coat rule), then the current model.
  virtual void SetPetApparel(const IPetApparelDefine& apparelDefine, ApparelType apparelType);
  virtual void TakeOffCurrentPetApparel(ApparelType apparelType);
  void ResetPetApparel(int petId);
  PetCustomize* GetModifyingPetCustomize() const { return modifyingPetCustomize_; }

 private:
  // The current model stripped and dressed again from the selected cat's room slot's worn set.
  void Redress_();
  void DressFromClient_(int petSlotIndex);
  void DressFromServer_(PetCustomize* customize);

  static constexpr int undressId_ = kNoneApparelId;
  std::shared_ptr<IPetApparelInfoTempHolder> petApparelInfoTempHolder_;
  std::shared_ptr<const PetSlotSystem::ISelectPetContent> selectPetContent_;
  std::shared_ptr<const PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
  std::shared_ptr<PetDressUpper> petDressUpper_;
  std::shared_ptr<ApparelRoomPetPresenter> apparelRoomPetPresenter_;
  PetCustomize* modifyingPetCustomize_ = nullptr;
};
ENGINE_DI_FACTORY_DECL(PetCustomizeApparelUpdater)

}  // namespace GameLogic::ApparelSystem
