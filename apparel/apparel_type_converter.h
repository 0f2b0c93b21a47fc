#pragma once
// The conversions between an apparel id, its slot and the editor tables' kinds.
#include <variant>

#include "apparel/apparel_types.h"
#include "engine/container/deps.h"

namespace GameLogic::ApparelSystem {

class ApparelTypeConverter {
 public:
  // The slot by the id's first decimal digit; any other first character (0, a minus sign) logs
  // "Not found apparel id : <id>" at Error and answers Head.
  ApparelType ConvertApparelIdToType(int apparelId) const;
  ApparelType ConvertToApparelType(ClothType clothType) const;
  ApparelType ConvertToApparelType(DecorationType decorationType) const;
  // Coat and Pants raise ArgumentOutOfRangeException "Cannot convert to DecorationType".
  DecorationType ConvertToDecorationType(ApparelType apparelType) const;
  // The decoration slots raise ArgumentOutOfRangeException "Cannot convert to ClothType".
  ClothType ConvertToClothType(ApparelType apparelType) const;
  // Which editor table serves the slot; a value outside 0 .. 5 raises "Cannot convert ApparelType".
  std::variant<DecorationType, ClothType> SearchApparelType(ApparelType apparelType) const;
};
ENGINE_DI_FACTORY_DECL(ApparelTypeConverter)

}  // namespace GameLogic::ApparelSystem
