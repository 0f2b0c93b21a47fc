#pragma once
// The per-cat lookups the other features use: name, art, rarity and award-card information.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "petroom/definitions/pet_editor_settings.h"

namespace GameFramework {
class LocalizationTextHandler;
}

namespace GameLogic::PetRoomSystem {

struct PetAwardInformation {
  std::string PetName;
  Engine::Sprite PetSittingSprite;
  int ExchangeSilverVileAmount = 0;
  GameLogic::PetRoomSystem::PetRarity PetRarity = GameLogic::PetRoomSystem::PetRarity::Star1;
};

class PetInfoFinder {
 public:
  virtual ~PetInfoFinder() = default;
  using Inject =
      Engine::DI::Deps<PetInfoTable, PetExternalSettingTable, GameFramework::LocalizationTextHandler>;
  PetInfoFinder(std::shared_ptr<PetInfoTable> petInfoTable,
                std::shared_ptr<PetExternalSettingTable> externalSettingTable,
                std::shared_ptr<GameFramework::LocalizationTextHandler> texts)
      : petInfoTable_(std::move(petInfoTable)),
        externalSettingTable_(std::move(externalSettingTable)),
        texts_(std::move(texts)) {}
  // The lookups do not depend on it.
  void SetUp() {}
  virtual std::string FindName(int petId) const;
  Engine::Sprite FindFaceIcon(int petId) const {
    return externalSettingTable_->GetPetSetting(petId).petFaceIcon;
  }
  Engine::Sprite FindSittingIcon(int petId) const {
    return externalSettingTable_->GetPetSetting(petId).petSittingIcon;
  }
  PetTexture FindTexture(int petId) const { return externalSettingTable_->GetPetSetting(petId).petTexture; }
  PetEmotionSettingTable FindEmotionSettingTable(int petId) const {
    return externalSettingTable_->GetPetSetting(petId).emotionTable;
  }
  // Star1 for a cat missing from the table.
  PetRarity GetPetRarity(int petId) const;
  PetAwardInformation GetPetAwardInformation(int petId) const;
  const std::vector<PetExternalSetting>& FindAllPetSettings() const {
    return externalSettingTable_->GetAllSettings();
  }
  int GetTotalPetAmount() const { return petInfoTable_->GetTotal(); }

 private:
  std::shared_ptr<PetInfoTable> petInfoTable_;
  std::shared_ptr<PetExternalSettingTable> externalSettingTable_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts_;
};
ENGINE_DI_FACTORY_DECL(PetInfoFinder)

class GetPlayerPetListProtocolHolder;

// Ordered cat-id lists for the cat lists of the panels.
class PetInfoSorter {
 public:
  using Inject = Engine::DI::Deps<GetPlayerPetListProtocolHolder, PetInfoTable>;
  PetInfoSorter(std::shared_ptr<GetPlayerPetListProtocolHolder> petListHolder,
                std::shared_ptr<PetInfoTable> petInfoTable)
      : petListHolder_(std::move(petListHolder)), petInfoTable_(std::move(petInfoTable)) {}
  // The in-slot cats by slot, then the other owned cats from the highest rarity down, equal rarity by
  // descending id.
  std::vector<int> GetPetSortIdBySlot();
  // Every owned cat, highest rarity first, equal rarity by descending id.
  std::vector<int> GetPetSortIdByRarity();

 private:
  std::vector<int> Sort_(bool slotsFirst);
  std::shared_ptr<GetPlayerPetListProtocolHolder> petListHolder_;
  std::shared_ptr<PetInfoTable> petInfoTable_;
  std::vector<int> slotPart_;
  std::vector<PetSettingInformation> rest_;
};
ENGINE_DI_FACTORY_DECL(PetInfoSorter)

}  // namespace GameLogic::PetRoomSystem
