#pragma once
// The cat definitions of "/Pet/PetSetting.csv", the gacha weights read with them and the emotion list.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "petroom/definitions/pet_rarity.h"

namespace GameFramework {
class CsvTableLoader;
}

namespace GameLogic::PetRoomSystem {

// One cat kind.
struct PetSettingInformation {
  int Id = 0;
  int ConversationId = 0;
  int UpgradeSettingIndex = 0;  // row of the cat level table
  int TreasureLevelBoxId = 0;
  PetRarity Rarity = PetRarity::Star1;
  int ExchangedSilverVineAmount = 0;  // paid instead when the cat is owned already
};

// The cat definitions in file order; one per scene container.
class PetInfoTable {
 public:
  void Add(PetSettingInformation info);
  // The first entry with the id.
  std::optional<PetSettingInformation> Get(int petId) const;
  int GetTotal() const { return static_cast<int>(infos_.size()); }
  std::vector<PetSettingInformation> GetAllPetInformation() const;

 private:
  std::vector<PetSettingInformation> infos_;
};
ENGINE_DI_FACTORY_DECL(PetInfoTable)

struct DrawPetProbabilitySetting {
  int PetId = 0;
  float DiamondDrawProbability = 0;
  float YarnDrawProbability = 0;
};

// The weights of one draw form; element i of the three lists belongs to one cat.
struct PetProbability {
  int DrawProbabilityFormIndex = 0;
  std::vector<int> PetId;
  std::vector<float> DiamondDrawProbabilityList;
  std::vector<float> YarnDrawProbabilityList;
};

// One weight list per draw form, in order of first appearance; one per scene container.
class DrawPetProbabilityTable {
 public:
  void Add(int formIndex, const DrawPetProbabilitySetting& setting);
  // The first form with the index.
  const PetProbability* GetPetProbabilityByFormIndex(int formIndex) const;

 private:
  std::vector<PetProbability> probabilities_;
};
ENGINE_DI_FACTORY_DECL(DrawPetProbabilityTable)

struct EmotionDefinition {
  int Id = 0;
  std::string emotionName;
  std::string emotionInformation;
};

class EmotionDefinitionTable {
 public:
  void Add(EmotionDefinition definition);
  int GetEmotionVarietyAmount() const { return static_cast<int>(definitions_.size()); }
  const std::vector<EmotionDefinition>& GetAll() const { return definitions_; }

 private:
  std::vector<EmotionDefinition> definitions_;
};
ENGINE_DI_FACTORY_DECL(EmotionDefinitionTable)

class PetInfoTableLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, PetInfoTable, DrawPetProbabilityTable>;
  PetInfoTableLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
                     std::shared_ptr<PetInfoTable> petInfoTable,
                     std::shared_ptr<DrawPetProbabilityTable> drawPetProbabilityTable)
      : csvTableLoader_(std::move(csvTableLoader)),
        petInfoTable_(std::move(petInfoTable)),
        drawPetProbabilityTable_(std::move(drawPetProbabilityTable)) {}
  // Each row one cat and its weights under draw form 0; a bad cell ends the load with its error.
  void Load(const std::string& fileName);

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
  std::shared_ptr<PetInfoTable> petInfoTable_;
  std::shared_ptr<DrawPetProbabilityTable> drawPetProbabilityTable_;
};
ENGINE_DI_FACTORY_DECL(PetInfoTableLoader)

class EmotionDefinitionLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, EmotionDefinitionTable>;
  EmotionDefinitionLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
                          std::shared_ptr<EmotionDefinitionTable> table)
      : csvTableLoader_(std::move(csvTableLoader)), table_(std::move(table)) {}
  // Cells: id, name, information, the texts as they stand.
  void Load(const std::string& fileName);

 private:
  std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader_;
  std::shared_ptr<EmotionDefinitionTable> table_;
};
ENGINE_DI_FACTORY_DECL(EmotionDefinitionLoader)

}  // namespace GameLogic::PetRoomSystem
