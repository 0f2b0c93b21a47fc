#pragma once
// The new-apparel marks in memory (per cat and slot, gained and not yet worn), their repair after an account
// binding, the outfit's clearing of its pieces and the pet room's badges they drive.
#include <memory>
#include <vector>

#include "apparel/localdata/apparel_records.h"
#include "engine/container/deps.h"

namespace GameLogic::PetRoomSystem {
class ActivityButtonPresenter;
class GetPlayerPetListProtocolHolder;
struct PetInRoomAmountSetting;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetSlotSystem {
class ISelectPetContent;
class PetSlotButtonPresenter;
}  // namespace GameLogic::PetSlotSystem

namespace GameLogic::ApparelSystem {

class ApparelPanelHandler;
class ApparelTypeConverter;
struct OutfitDefinition;

class NewApparelHintRegulator {
 public:
  using Inject =
      Engine::DI::Deps<INewApparelHintLocalTxtHolder, PetRoomSystem::GetPlayerPetListProtocolHolder>;
  NewApparelHintRegulator(
      std::shared_ptr<INewApparelHintLocalTxtHolder> newApparelHintLocalTxtHolder,
      std::shared_ptr<const PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder)
      : newApparelHintLocalTxtHolder_(std::move(newApparelHintLocalTxtHolder)),
        getPlayerPetListProtocolHolder_(std::move(getPlayerPetListProtocolHolder)) {}
  virtual ~NewApparelHintRegulator() = default;
  // Rewrites the marks with an empty record per server cat unless they hold exactly the server's cats.
  virtual void RegulateHolderData();

 private:
  std::shared_ptr<INewApparelHintLocalTxtHolder> newApparelHintLocalTxtHolder_;
  std::shared_ptr<const PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
};
ENGINE_DI_FACTORY_DECL(NewApparelHintRegulator)

// Every change is written through the holder at once. A cat without a record reads as having nothing new,
// and marking for it has no lasting effect.
class NewApparelHintStatusHandler {
 public:
  using Inject =
      Engine::DI::Deps<INewApparelHintLocalTxtHolder, PetRoomSystem::GetPlayerPetListProtocolHolder>;
  NewApparelHintStatusHandler(
      std::shared_ptr<INewApparelHintLocalTxtHolder> newApparelHintLocalTxtHolder,
      std::shared_ptr<const PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder)
      : newApparelHintLocalTxtHolder_(std::move(newApparelHintLocalTxtHolder)),
        getPlayerPetListProtocolHolder_(std::move(getPlayerPetListProtocolHolder)) {}
  virtual ~NewApparelHintStatusHandler() = default;
  // The marks for the server's cat list.
  virtual void InitializeNewApparelHintStatusData();
  virtual void AddNewPet(int petId);
  // Marks the apparel unless it is marked already.
  virtual void AddNewApparelInData(int petId, int apparelType, int apparelId);
  // Clears the mark; nothing is written when it was not marked.
  virtual void UseApparelInData(int petId, int apparelType, int apparelId);
  virtual bool IsContainApparelData(int petId, int apparelType, int apparelId) const;
  virtual bool IsUsedAllTypeApparel(int petId, int apparelType) const;
  virtual bool IsPetUseAllApparels(int petId);

 private:
  NewApparelHintStatus* Find_(int petId);
  const NewApparelHintStatus* Find_(int petId) const;
  // The cat's list of that slot, or none.
  std::vector<int>* Slot_(int petId, int apparelType);
  void Write_();

  std::shared_ptr<INewApparelHintLocalTxtHolder> newApparelHintLocalTxtHolder_;
  std::shared_ptr<const PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
  std::vector<NewApparelHintStatus> apparelsStatus_;
};
ENGINE_DI_FACTORY_DECL(NewApparelHintStatusHandler)

class NewApparelHintFacade {
 public:
  using Inject = Engine::DI::Deps<ApparelTypeConverter, NewApparelHintStatusHandler,
                                  PetSlotSystem::ISelectPetContent, ApparelPanelHandler>;
  NewApparelHintFacade(std::shared_ptr<const ApparelTypeConverter> apparelTypeConverter,
                       std::shared_ptr<NewApparelHintStatusHandler> newApparelHintStatusHandler,
                       std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
                       std::shared_ptr<ApparelPanelHandler> apparelPanelHandler);
  // The selected cat's marks of the outfit's pieces are cleared, then the panel's tabs refreshed.
  void InitializeNewApparelHint(const OutfitDefinition& outfit);

 private:
  std::shared_ptr<const ApparelTypeConverter> apparelTypeConverter_;
  std::shared_ptr<NewApparelHintStatusHandler> newApparelHintStatusHandler_;
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
  std::shared_ptr<ApparelPanelHandler> apparelPanelHandler_;
};
ENGINE_DI_FACTORY_DECL(NewApparelHintFacade)

// The pet room's badges: each slot button of a cat with new apparel, and the dress-up button of the
// selected cat.
class OpenSelectPetNewApparelHintHandler {
 public:
  using Inject =
      Engine::DI::Deps<PetRoomSystem::ActivityButtonPresenter, PetSlotSystem::PetSlotButtonPresenter,
                       PetSlotSystem::ISelectPetContent, NewApparelHintStatusHandler,
                       PetRoomSystem::GetPlayerPetListProtocolHolder, PetRoomSystem::PetInRoomAmountSetting>;
  OpenSelectPetNewApparelHintHandler(
      std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter,
      std::shared_ptr<PetSlotSystem::PetSlotButtonPresenter> petSlotButtonPresenter,
      std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
      std::shared_ptr<NewApparelHintStatusHandler> newApparelHintStatusHandler,
      std::shared_ptr<const PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder,
      std::shared_ptr<const PetRoomSystem::PetInRoomAmountSetting> petInRoomAmountSetting);
  virtual ~OpenSelectPetNewApparelHintHandler() = default;
  virtual void CheckPetRoomUIApparelHint();

 private:
  std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter_;
  std::shared_ptr<PetSlotSystem::PetSlotButtonPresenter> petSlotButtonPresenter_;
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
  std::shared_ptr<NewApparelHintStatusHandler> newApparelHintStatusHandler_;
  std::shared_ptr<const PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
  std::shared_ptr<const PetRoomSystem::PetInRoomAmountSetting> petInRoomAmountSetting_;
};
ENGINE_DI_FACTORY_DECL(OpenSelectPetNewApparelHintHandler)

}  // namespace GameLogic::ApparelSystem
