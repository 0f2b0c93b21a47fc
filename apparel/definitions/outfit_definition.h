#pragma once
// One outfit: a name key and an apparel id per slot (-1 for none); the table keeps the outfits of two
// pieces or more, numbered by their place among the kept ones.
#include <optional>
#include <string>
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::ApparelSystem {

struct OutfitDefinition {
  int outfitId = 0;
  std::string outfitName;
  int outfitHeadId = -1;
  int outfitEyesId = -1;
  int outfitMouthId = -1;
  int outfitBodyId = -1;
  int outfitCoatId = -1;
  int outfitPantsId = -1;
};

class OutfitDefinitionTable {
 public:
  using Inject = Engine::DI::Deps<>;
  // Keeps the outfit, renumbered, when it has two pieces or more; drops it otherwise.
  void Add(const OutfitDefinition& definition);
  // True when at least two of the six pieces are not -1 (enough pieces, whatever the name says).
  bool IsOutfitAmountNotEnough(const OutfitDefinition& definition) const;
  std::optional<OutfitDefinition> GetDefinitionById(int outfitId) const;
  int GetOutfitAmount() const { return static_cast<int>(outfitDefinitionData_.size()); }
  const std::vector<OutfitDefinition>& GetRawData() const { return outfitDefinitionData_; }
  void Clear() { outfitDefinitionData_.clear(); }

 private:
  std::vector<OutfitDefinition> outfitDefinitionData_;
};
ENGINE_DI_FACTORY_DECL(OutfitDefinitionTable)

}  // namespace GameLogic::ApparelSystem
