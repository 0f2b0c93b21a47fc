#pragma once
// Every apparel lookup: the editor record of an id, the display record built from both sources, and the
// conversions between table rows and treasure awards.
#include <memory>
#include <string>
#include <vector>

#include "apparel/apparel_types.h"
#include "apparel/definitions/pet_apparel_define.h"
#include "apparel/definitions/pet_apparel_records.h"
#include "engine/container/deps.h"
#include "rewards/definitions/store_item_define.h"
#include "ui/currency/currency_type.h"

namespace GameFramework {
class LocalizationTextHandler;
}  // namespace GameFramework

namespace GameLogic::ApparelSystem {

class ApparelTypeConverter;
class ApparelDefinitionTable;
struct ApparelDefinition;

class IApparelDefineTableHolder {
 public:
  virtual ~IApparelDefineTableHolder() = default;
  // The record of the id's slot list with that index; a new default record when none.
  virtual std::shared_ptr<const IPetApparelDefine> GetPetApparelDefineById(int apparelId) const = 0;
  // The records of slots 0 .. 5 in slot order.
  virtual std::vector<std::shared_ptr<const IPetApparelDefine>> GetPetAllApparelDefine() const = 0;
  // The records of one slot in list order.
  virtual std::vector<std::shared_ptr<const IPetApparelDefine>> GetPetApparelDefines(
      ApparelType apparelType) const = 0;
};

class ApparelDefineTableHolder : public IApparelDefineTableHolder {
 public:
  using Inject = Engine::DI::Deps<PetDecorationDefineTable, PetClothDefineTable, ApparelTypeConverter>;
  ApparelDefineTableHolder(std::shared_ptr<const PetDecorationDefineTable> petDecorationDefineTable,
                           std::shared_ptr<const PetClothDefineTable> petClothDefineTable,
                           std::shared_ptr<const ApparelTypeConverter> apparelTypeConverter);
  std::shared_ptr<const IPetApparelDefine> GetPetApparelDefineById(int apparelId) const override;
  std::vector<std::shared_ptr<const IPetApparelDefine>> GetPetApparelDefines(
      ApparelType apparelType) const override;
  std::vector<std::shared_ptr<const IPetApparelDefine>> GetPetAllApparelDefine() const override;

 private:
  std::shared_ptr<const PetDecorationDefineTable> petDecorationDefineTable_;
  std::shared_ptr<const PetClothDefineTable> petClothDefineTable_;
  std::shared_ptr<const ApparelTypeConverter> apparelTypeConverter_;
};
ENGINE_DI_FACTORY_DECL(ApparelDefineTableHolder)

// A test double: both operations answer what was set, whatever they are asked.
class MockApparelDefineTableHolder : public IApparelDefineTableHolder {
 public:
  void SetMockPetApparelDefineById(std::shared_ptr<const IPetApparelDefine> define) {
    define_ = std::move(define);
  }
  void SetMockAllPetApparelDefine(std::vector<std::shared_ptr<const IPetApparelDefine>> defines) {
    defines_ = std::move(defines);
  }
  std::shared_ptr<const IPetApparelDefine> GetPetApparelDefineById(int) const override { return define_; }
  std::vector<std::shared_ptr<const IPetApparelDefine>> GetPetAllApparelDefine() const override {
    return defines_;
  }
  std::vector<std::shared_ptr<const IPetApparelDefine>> GetPetApparelDefines(ApparelType) const override {
    return defines_;
  }

 private:
  std::shared_ptr<const IPetApparelDefine> define_;
  std::vector<std::shared_ptr<const IPetApparelDefine>> defines_;
};

// Builds display records from the table row and the editor record.
class ApparelDefineFinder {
 public:
  using Inject = Engine::DI::Deps<IApparelDefineTableHolder, ApparelDefinitionTable,
                                  GameFramework::LocalizationTextHandler, ApparelTypeConverter>;
  ApparelDefineFinder(std::shared_ptr<const IApparelDefineTableHolder> apparelDefineTableHolder,
                      std::shared_ptr<const ApparelDefinitionTable> apparelDefinitionTable,
                      std::shared_ptr<const GameFramework::LocalizationTextHandler> localizationTextHandler,
                      std::shared_ptr<const ApparelTypeConverter> apparelTypeConverter);
  // Id from the record, name and icon from the record, currency and rarity from the row (zero without a
  // row). An id neither source knows gives a record of that id and slot only, after one Error line.
  PetApparelDefine FindApparelDefine(ApparelType apparelType, int apparelId) const;
  // The same with the slot taken from the id.
  PetApparelDefine FindApparelDefine(int apparelId) const;

 private:
  bool IsKnown_(int apparelId) const;
  static PetApparelDefine Unknown_(ApparelType apparelType, int apparelId);

  std::shared_ptr<const IApparelDefineTableHolder> apparelDefineTableHolder_;
  std::shared_ptr<const ApparelDefinitionTable> apparelDefinitionTable_;
  std::shared_ptr<const GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<const ApparelTypeConverter> apparelTypeConverter_;
};
ENGINE_DI_FACTORY_DECL(ApparelDefineFinder)

// The lookup the shop, gacha, awards, outfits and tutorial use: by apparel id through the table row.
class PetApparelInfoFinder {
 public:
  using Inject = Engine::DI::Deps<ApparelDefineFinder, ApparelDefinitionTable>;
  PetApparelInfoFinder(std::shared_ptr<const ApparelDefineFinder> apparelDefineFinder,
                       std::shared_ptr<const ApparelDefinitionTable> apparelDefinitionTable);
  virtual ~PetApparelInfoFinder() = default;
  virtual PetApparelDefine FindApparelDefine(int apparelId) const;
  Engine::Sprite FindApparelSprite(ApparelType apparelType, int dressId) const;
  std::string FindApparelName(ApparelType apparelType, int dressId) const;
  PetApparelDefine FindApparelDefine(ApparelType apparelType, int dressId) const;

 private:
  std::shared_ptr<const ApparelDefineFinder> apparelDefineFinder_;
  std::shared_ptr<const ApparelDefinitionTable> apparelDefinitionTable_;
};
ENGINE_DI_FACTORY_DECL(PetApparelInfoFinder)

// An apparel as a treasure-box award: exchanged for the currency when the cat owns it already.
struct ApparelAwardDefine : RewardSystem::StoreItemDefine {
  GameUI::CurrencyType CurrencyType = GameUI::CurrencyType::USD;
  int CurrencyAmount = 0;
};

class ApparelDefinitionConverter {
 public:
  using Inject = Engine::DI::Deps<PetApparelInfoFinder>;
  explicit ApparelDefinitionConverter(std::shared_ptr<const PetApparelInfoFinder> petApparelInfoFinder)
      : petApparelInfoFinder_(std::move(petApparelInfoFinder)) {}
  // type = the slot's number as text, awardIndex = the apparel id, amount 1, the currency copied.
  std::shared_ptr<ApparelAwardDefine> Convert(const ApparelDefinition& definition) const;
  PetApparelDefine Convert(const ApparelAwardDefine& award) const;

 private:
  std::shared_ptr<const PetApparelInfoFinder> petApparelInfoFinder_;
};
ENGINE_DI_FACTORY_DECL(ApparelDefinitionConverter)

}  // namespace GameLogic::ApparelSystem
