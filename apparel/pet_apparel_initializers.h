#pragma once
// Loading the room cats' worn sets from the server's cat list and dressing the room's cat models from them;
// listing the wearable owned apparel of the selected cat.
#include <memory>
#include <vector>

#include "apparel/apparel_types.h"
#include "engine/container/deps.h"
#include "network/records/pet_records.h"

namespace GameLogic::PetRoomSystem {
class CompositePetViewContainer;
class GetPlayerPetListProtocolHolder;
class IPetRoomModel;
class PetModel;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetSlotSystem {
class ISelectPetContent;
}

namespace GameLogic::ApparelSystem {

class ApparelDefineTableHolder;
class ApparelRoomSettingTable;
class IApparelDefineTableHolder;
class IPetApparelDefine;
class IPetApparelInfoTempHolder;
class PetApparelBagProtocolHolder;
class PetCustomizeApparelUpdater;

class FindPetApparelIndexChanger {
 public:
  using Inject = Engine::DI::Deps<IPetApparelInfoTempHolder, PetRoomSystem::CompositePetViewContainer,
                                  PetCustomizeApparelUpdater, PetRoomSystem::GetPlayerPetListProtocolHolder>;
  FindPetApparelIndexChanger(
      std::shared_ptr<IPetApparelInfoTempHolder> petApparelInfoTempHolder,
      std::shared_ptr<PetRoomSystem::CompositePetViewContainer> compositePetViewContainer,
      std::shared_ptr<PetCustomizeApparelUpdater> petCustomizeApparelUpdater,
      std::shared_ptr<const PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder);
  // Takes the server state's six ids when a room cat model holds that cat (the whole-coat rule applies).
  void CheckPetID(const std::vector<std::shared_ptr<PetRoomSystem::PetModel>>& allPet,
                  const GameNetwork::PetState& state);
  // Dresses the room model of every cat that stands in a room slot from its worn set.
  void InitializePetsApparel();

 private:
  std::shared_ptr<IPetApparelInfoTempHolder> petApparelInfoTempHolder_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> compositePetViewContainer_;
  std::shared_ptr<PetCustomizeApparelUpdater> petCustomizeApparelUpdater_;
  std::shared_ptr<const PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
};
ENGINE_DI_FACTORY_DECL(FindPetApparelIndexChanger)

class PetApparelInitializer {
 public:
  using Inject = Engine::DI::Deps<PetRoomSystem::GetPlayerPetListProtocolHolder, PetRoomSystem::IPetRoomModel,
                                  FindPetApparelIndexChanger>;
  PetApparelInitializer(
      std::shared_ptr<const PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder,
      std::shared_ptr<const PetRoomSystem::IPetRoomModel> petRoomModel,
      std::shared_ptr<FindPetApparelIndexChanger> findPetApparelIndexChanger);
  virtual ~PetApparelInitializer() = default;
  // Every room cat's worn set from the server's cat list, then the room's cats dressed again (unconfirmed
  // changes are thrown away).
  virtual void InitializePetApparelData();

 private:
  std::shared_ptr<const PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
  std::shared_ptr<const PetRoomSystem::IPetRoomModel> petRoomModel_;
  std::shared_ptr<FindPetApparelIndexChanger> findPetApparelIndexChanger_;
};
ENGINE_DI_FACTORY_DECL(PetApparelInitializer)

class PetApparelScanner {
 public:
  using Inject = Engine::DI::Deps<ApparelRoomSettingTable, IApparelDefineTableHolder,
                                  PetSlotSystem::ISelectPetContent, PetApparelBagProtocolHolder>;
  PetApparelScanner(std::shared_ptr<const ApparelRoomSettingTable> apparelRoomSettingTable,
                    std::shared_ptr<const IApparelDefineTableHolder> apparelDefineTableHolder,
                    std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
                    std::shared_ptr<PetApparelBagProtocolHolder> petApparelBagProtocolHolder);
  // The records of the selected cat's owned ids of the slot, in bag order, without the ones it may not wear.
  std::vector<std::shared_ptr<const IPetApparelDefine>> GetCurrentPetApparelDefine(
      ApparelType apparelType) const;

 private:
  std::shared_ptr<const ApparelRoomSettingTable> apparelRoomSettingTable_;
  std::shared_ptr<const IApparelDefineTableHolder> apparelDefineTableHolder_;
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
  std::shared_ptr<PetApparelBagProtocolHolder> petApparelBagProtocolHolder_;
};
ENGINE_DI_FACTORY_DECL(PetApparelScanner)

}  // namespace GameLogic::ApparelSystem
