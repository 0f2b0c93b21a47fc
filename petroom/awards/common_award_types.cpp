/*
 * Turns an award's letter code into its kind by searching a fixed table.
 */
#include "petroom/awards/common_award_types.h"

#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"

namespace GameLogic::PetRoomSystem {

CommonAwardType CommonAwardTypeParser::ConvertTextToType(const std::string& code) const {
  // The position is the enum value, so keep both in the same order: "Y" at index 2 gives Yarn.
  // Case matters.
  static const char* const kCodes[] = {"C", "D", "Y", "V", "P", "A", "F", "G", "S"};
  for (int type = 0; type < static_cast<int>(std::size(kCodes)); ++type) {
    if (code == kCodes[type]) return static_cast<CommonAwardType>(type);
  }
  Logging::GameLogger::Log(Logging::LogLevelEnum::Error, "Not found CommonAwardType : " + code);
  return CommonAwardType::Coin;
}

ENGINE_DI_FACTORY(CommonAwardTypeParser)

}  // namespace GameLogic::PetRoomSystem
