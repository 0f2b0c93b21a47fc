/*
 * Stores outfits of at least two pieces under ids the table assigns itself, silently dropping
 * smaller ones, and finds them by those ids.
 */
#include "apparel/definitions/outfit_definition.h"

#include "engine/container/factory.h"

namespace GameLogic::ApparelSystem {

void OutfitDefinitionTable::Add(const OutfitDefinition& definition) {
  if (!IsOutfitAmountNotEnough(definition)) return;
  OutfitDefinition kept = definition;
  // The incoming id is discarded; the amount is read before the push.
  kept.outfitId = GetOutfitAmount();
  outfitDefinitionData_.push_back(std::move(kept));
}

bool OutfitDefinitionTable::IsOutfitAmountNotEnough(const OutfitDefinition& definition) const {
  int pieces = 0;
  // Head 10001 with the other five at -1 counts 1 and gives false; adding coat 40001 counts 2 and
  // gives true.
  for (int id : {definition.outfitHeadId, definition.outfitEyesId, definition.outfitMouthId,
                 definition.outfitBodyId, definition.outfitCoatId, definition.outfitPantsId}) {
    if (id != -1) ++pieces;
  }
  return pieces >= 2;
}

std::optional<OutfitDefinition> OutfitDefinitionTable::GetDefinitionById(int outfitId) const {
  for (const auto& definition : outfitDefinitionData_) {
    if (definition.outfitId == outfitId) return definition;
  }
  return std::nullopt;
}

ENGINE_DI_FACTORY(OutfitDefinitionTable)

}  // namespace GameLogic::ApparelSystem
