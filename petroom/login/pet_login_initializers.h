#pragma once
// What the login does with the cat list once it arrived: the cats' apparel entries and slots, their
// levels and intimacy, and the selected cat's level tables.
#include <memory>

#include "engine/container/deps.h"

namespace GameNetwork {
class AddPlayerPetIntimacyProtocolHolder;
}
namespace GameLogic::ApparelSystem {
class IPetApparelInfoTempHolder;
}
namespace GameLogic::PetSlotSystem {
class ChangePetSlotRegulator;
class ISelectPetContent;
}  // namespace GameLogic::PetSlotSystem

namespace GameLogic::PetRoomSystem {

class GetPlayerPetListProtocolHolder;
class IPetRoomModel;
class PetInfoTable;
class PetLevelUpgradeSettingTable;
class UpgradeAwardCoinSettingTable;

class PetInformationInitializer {
 public:
  using Inject = Engine::DI::Deps<GetPlayerPetListProtocolHolder, ApparelSystem::IPetApparelInfoTempHolder,
                                  PetSlotSystem::ChangePetSlotRegulator>;
  PetInformationInitializer(std::shared_ptr<GetPlayerPetListProtocolHolder> petListHolder,
                            std::shared_ptr<ApparelSystem::IPetApparelInfoTempHolder> apparelHolder,
                            std::shared_ptr<PetSlotSystem::ChangePetSlotRegulator> slotRegulator)
      : petListHolder_(std::move(petListHolder)),
        apparelHolder_(std::move(apparelHolder)),
        slotRegulator_(std::move(slotRegulator)) {}
  // Every cat to the apparel holder, then every in-slot cat into its slot, both in the server's order.
  void InitializeSelectPetInformation();

 private:
  std::shared_ptr<GetPlayerPetListProtocolHolder> petListHolder_;
  std::shared_ptr<ApparelSystem::IPetApparelInfoTempHolder> apparelHolder_;
  std::shared_ptr<PetSlotSystem::ChangePetSlotRegulator> slotRegulator_;
};
ENGINE_DI_FACTORY_DECL(PetInformationInitializer)

class PetIntimacyInitializer {
 public:
  using Inject = Engine::DI::Deps<GetPlayerPetListProtocolHolder, IPetRoomModel,
                                  GameNetwork::AddPlayerPetIntimacyProtocolHolder>;
  PetIntimacyInitializer(std::shared_ptr<GetPlayerPetListProtocolHolder> petListHolder,
                         std::shared_ptr<IPetRoomModel> petRoomModel,
                         std::shared_ptr<GameNetwork::AddPlayerPetIntimacyProtocolHolder> intimacyHolder)
      : petListHolder_(std::move(petListHolder)),
        petRoomModel_(std::move(petRoomModel)),
        intimacyHolder_(std::move(intimacyHolder)) {}
  // Every listed cat's level and intimacy to the room's slot models.
  void InitializePetIntimacyData();
  // The last intimacy answer's cat, level and intimacy to the room's slot models.
  void SetCurrentPetIntimacy();

 private:
  std::shared_ptr<GetPlayerPetListProtocolHolder> petListHolder_;
  std::shared_ptr<IPetRoomModel> petRoomModel_;
  std::shared_ptr<GameNetwork::AddPlayerPetIntimacyProtocolHolder> intimacyHolder_;
};
ENGINE_DI_FACTORY_DECL(PetIntimacyInitializer)

class PetModelUpdater {
 public:
  using Inject = Engine::DI::Deps<PetSlotSystem::ISelectPetContent, PetInfoTable, IPetRoomModel,
                                  PetLevelUpgradeSettingTable, UpgradeAwardCoinSettingTable>;
  PetModelUpdater(std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
                  std::shared_ptr<PetInfoTable> petInfoTable, std::shared_ptr<IPetRoomModel> petRoomModel,
                  std::shared_ptr<PetLevelUpgradeSettingTable> levelTable,
                  std::shared_ptr<UpgradeAwardCoinSettingTable> awardTable)
      : selectPetContent_(std::move(selectPetContent)),
        petInfoTable_(std::move(petInfoTable)),
        petRoomModel_(std::move(petRoomModel)),
        levelTable_(std::move(levelTable)),
        awardTable_(std::move(awardTable)) {}
  // The current slot model gets the selected cat's level row and its own cat's coin row. A cat or row
  // missing from the tables leaves the model's tables as they were.
  void SetPetUpgradeDefinition();

 private:
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
  std::shared_ptr<PetInfoTable> petInfoTable_;
  std::shared_ptr<IPetRoomModel> petRoomModel_;
  std::shared_ptr<PetLevelUpgradeSettingTable> levelTable_;
  std::shared_ptr<UpgradeAwardCoinSettingTable> awardTable_;
};
ENGINE_DI_FACTORY_DECL(PetModelUpdater)

}  // namespace GameLogic::PetRoomSystem
