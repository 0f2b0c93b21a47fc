#pragma once
// The rows of the apparel table (slot, rarity, exchange value, gacha weights) and the apparel room's
// per-cat wearing restrictions.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "apparel/apparel_types.h"
#include "engine/container/deps.h"
#include "ui/currency/currency_type.h"

namespace GameLogic::ApparelSystem {

// One row of the apparel table; a default row is all zero.
struct ApparelDefinition {
  int id = 0;
  ApparelSystem::ApparelType ApparelType = ApparelSystem::ApparelType::Head;
  ApparelSystem::ApparelRarity ApparelRarity = ApparelSystem::ApparelRarity::Star1;
  // Paid out when a cat receives the apparel it owns already.
  GameUI::CurrencyType CurrencyType = GameUI::CurrencyType::USD;
  int CurrencyAmount = 0;
  int apparelId = 0;
};

// The gacha weights of one form: entry i of each list belongs to table row i.
struct ApparelProbability {
  int DrawProbabilityFormIndex = 0;
  std::vector<float> OnceProbabilities;
  std::vector<float> TenTimesProbabilities;
  std::vector<float> PromiseTimesProbabilities;
};

class ApparelDefinitionTable {
 public:
  void AddApparelDefinition(const ApparelDefinition& definition) {
    apparelDefinitions_.push_back(definition);
  }
  // Appends the three weights to the form's lists, making the form on its first weight.
  void AddDrawGoodsProbability(int probabilityFormIndex, float one, float ten, float promise);
  // Empties the table for a fresh load.
  void Clear();
  // Every row in file order.
  std::vector<ApparelDefinition> GetAllDefinitions() const { return apparelDefinitions_; }
  // The first row with the row id, else a default row.
  ApparelDefinition GetApparelDefinitionById(int id) const;
  // The first row with the apparel id, else a default row.
  ApparelDefinition GetApparelDefinitionByApparelId(int apparelId) const;
  // The first row of that slot and apparel id, else none.
  std::optional<ApparelDefinition> GetApparelDefinitionByTypeId(ApparelType apparelType, int apparelId) const;
  std::vector<ApparelDefinition> GetApparelDefinitions(ApparelType apparelType) const;
  std::vector<int> GetApparelDefinitionsId(ApparelType apparelType) const;
  // The weights of that form, else none.
  const ApparelProbability* GetDrawProbability(int goodsId) const;

 private:
  std::vector<ApparelDefinition> apparelDefinitions_;
  std::vector<ApparelProbability> apparelProbabilities_;
};
ENGINE_DI_FACTORY_DECL(ApparelDefinitionTable)

// Per cat and slot, the apparel ids that cat cannot wear. Every lookup answers an array, empty when
// nothing is listed.
class ApparelRoomSettingTable {
 public:
  void AddHeadDecoration(int petId, const std::string& decorations);
  void AddEyeDecoration(int petId, const std::string& decorations);
  void AddMouseDecoration(int petId, const std::string& decorations);
  void AddBodyDecoration(int petId, const std::string& decorations);
  void AddCoatClothes(int petId, const std::string& clothes);
  void AddPantsClothes(int petId, const std::string& clothes);
  // "10101_10102" as {10101, 10102}; a piece that is not an integer raises a format error.
  static std::vector<int> BreakUnderline(const std::string& underline);
  // A value outside 0 .. 5 raises ArgumentOutOfRangeException for "apparelType".
  std::vector<int> GetApparelByPetId(int petId, ApparelType apparelType) const;
  std::vector<int> GetDecorationByPetId(int petId, DecorationType decorationType) const;
  std::vector<int> GetClothesByPetId(int petId, ClothType clothType) const;
  bool IsApparelDisable(int petId, int apparelId) const;
  void Clear();

 private:
  using Lists = std::map<int, std::vector<int>>;
  // A pet listed twice in one slot is a data error.
  static void Add_(Lists& lists, int petId, const std::string& text);
  static std::vector<int> Find_(const Lists& lists, int petId);

  Lists disableHeadDecoration_;
  Lists disableEyeDecoration_;
  Lists disableMouseDecoration_;
  Lists disableBodyDecoration_;
  Lists disableCoatClothes_;
  Lists disablePantsClothes_;
};
ENGINE_DI_FACTORY_DECL(ApparelRoomSettingTable)

}  // namespace GameLogic::ApparelSystem
