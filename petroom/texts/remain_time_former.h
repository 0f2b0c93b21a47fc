#pragma once
// Remaining-time and reset-time texts of the timed panels, in the player's language.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/localdata/regulate_date_time_parser.h"

namespace GameFramework {
class LocalizationTextHandler;
}

namespace GameLogic::PetRoomSystem {

// Replaces "{0}" .. "{3}" by the values; a text with any other brace shows as it stands.
std::string FillNumberedPlaceholders(const std::string& text, const std::vector<std::string>& values);

class RemainTimeFormer {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalizationTextHandler>;
  explicit RemainTimeFormer(std::shared_ptr<GameFramework::LocalizationTextHandler> texts)
      : texts_(std::move(texts)) {}
  // "RemainDateFormat_4" with days, hours, minutes, seconds; a negative time counts as 0.
  std::string ParseRemainSecondTime(long long seconds) const;
  // "RemainTime_2" with days and hours; a negative time counts as 0.
  std::string ParseRemainHourTime(long long seconds) const;
  // "MorningTime" up to 11 o'clock, else "AfternoonTime", followed by "<hour>:00".
  std::string ParseLocalizationTime(GameFramework::DateTime resetTime) const;

 private:
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts_;
};
ENGINE_DI_FACTORY_DECL(RemainTimeFormer)

}  // namespace GameLogic::PetRoomSystem
