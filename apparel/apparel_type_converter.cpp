/*
 * Maps apparel ids to slots, and slots to and from the cloth and decoration kinds. The class keeps
 * no state, so calls may come in any order. Narrowing a slot to a kind it does not belong to
 * throws, while an unknown id is logged and falls back to a slot.
 */
#include "apparel/apparel_type_converter.h"

#include <string>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/logging/game_logger.h"

namespace GameLogic::ApparelSystem {

ApparelType ApparelTypeConverter::ConvertApparelIdToType(int apparelId) const {
  // Only the leading digit counts, not the id's length: 50210 gives '5', so Coat. The digits do
  // not follow the enum's numbers, as '9' is Body (3).
  switch (std::to_string(apparelId).front()) {
    case '1':
      return ApparelType::Head;
    case '2':
      return ApparelType::Eye;
    case '3':
      return ApparelType::Mouth;
    case '4':
    case '5':
      return ApparelType::Coat;
    case '6':
    case '7':
    case '8':
      return ApparelType::Pants;
    case '9':
      return ApparelType::Body;
    default:
      Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                               "Not found apparel id : " + std::to_string(apparelId));
      return ApparelType::Head;
  }
}

ApparelType ApparelTypeConverter::ConvertToApparelType(ClothType clothType) const {
  // Any value other than Coat comes out as Pants, without a range check.
  return clothType == ClothType::Coat ? ApparelType::Coat : ApparelType::Pants;
}

ApparelType ApparelTypeConverter::ConvertToApparelType(DecorationType decorationType) const {
  // The cast holds because both enums number Head, Eye, Mouth and Body 0 to 3; they must be
  // renumbered together.
  return static_cast<ApparelType>(static_cast<int>(decorationType));
}

DecorationType ApparelTypeConverter::ConvertToDecorationType(ApparelType apparelType) const {
  const int slot = static_cast<int>(apparelType);
  if (slot < 0 || slot > static_cast<int>(ApparelType::Body)) {
    throw GameFramework::ArgumentOutOfRangeException("Cannot convert to DecorationType");
  }
  return static_cast<DecorationType>(slot);
}

ClothType ApparelTypeConverter::ConvertToClothType(ApparelType apparelType) const {
  if (apparelType == ApparelType::Coat) return ClothType::Coat;
  if (apparelType == ApparelType::Pants) return ClothType::Pants;
  throw GameFramework::ArgumentOutOfRangeException("Cannot convert to ClothType");
}

std::variant<DecorationType, ClothType> ApparelTypeConverter::SearchApparelType(
    ApparelType apparelType) const {
  const int slot = static_cast<int>(apparelType);
  // The alternative held tells the caller which table to use: Body (3) passes this range test as a
  // decoration, Pants (5) fails it and becomes ClothType::Pants (1).
  if (slot >= 0 && slot <= static_cast<int>(ApparelType::Body)) return static_cast<DecorationType>(slot);
  if (apparelType == ApparelType::Coat) return ClothType::Coat;
  if (apparelType == ApparelType::Pants) return ClothType::Pants;
  throw GameFramework::ArgumentOutOfRangeException("Cannot convert ApparelType");
}

ENGINE_DI_FACTORY(ApparelTypeConverter)

}  // namespace GameLogic::ApparelSystem
