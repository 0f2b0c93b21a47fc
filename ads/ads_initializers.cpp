#include "ads/ads_initializers.h"

#include <fmt/format.h>

#include <algorithm>

#include "ads/ads_queue_commands.h"
#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"

namespace GameLogic::AdsSystem {

AdsPlatformSwitcher::AdsPlatformSwitcher(
    std::shared_ptr<GetAdSettingProtocolHolder> getAdSettingProtocolHolder)
    : getAdSettingProtocolHolder_(std::move(getAdSettingProtocolHolder)) {}

void AdsPlatformSwitcher::Initialize() {
  // A negative count would never come down to 1, so the rotation would stick on it: it counts as 0.
  switchAdPlatformData_ = {
      {SelectAdType::Vungle, std::max(0, getAdSettingProtocolHolder_->GetVungleWatchTimes())},
      {SelectAdType::Google, std::max(0, getAdSettingProtocolHolder_->GetAdMobWatchTimes())},
  };
  int sum = 0;
  for (const auto& entry : switchAdPlatformData_) sum += entry.MaximumWatchAmount;
  if (sum == 0) switchAdPlatformData_ = {{SelectAdType::Vungle, 1}};
  currentLoopIndex_ = 0;
  LoadEntry_();
}

SelectAdType AdsPlatformSwitcher::GetCurrentAdType() {
  const int before = remainAdAmount_;
  remainAdAmount_ -= 1;
  if (before == 1) {
    IncreaseNextLoop_();
    LoadEntry_();
  }
  Logging::GameLogger::Log(Logging::LogLevelEnum::Info,
                           fmt::format("Current ad type is : {}, remain times : {}",
                                       SelectAdTypeName(selectAdType_), remainAdAmount_));
  return selectAdType_;
}

void AdsPlatformSwitcher::LoadEntry_() {
  if (switchAdPlatformData_.empty()) return;
  // Skips entries of count 0; some entry has a positive count (Initialize makes sure).
  for (std::size_t tries = 0; tries <= switchAdPlatformData_.size(); ++tries) {
    const SwitchAdPlatformData& entry = switchAdPlatformData_[currentLoopIndex_];
    selectAdType_ = entry.SelectAdType;
    remainAdAmount_ = entry.MaximumWatchAmount;
    if (remainAdAmount_ != 0) return;
    IncreaseNextLoop_();
  }
}

void AdsPlatformSwitcher::IncreaseNextLoop_() {
  currentLoopIndex_ = (currentLoopIndex_ + 1) % static_cast<int>(switchAdPlatformData_.size());
}

ENGINE_DI_FACTORY(AdsUIInitializer)
ENGINE_DI_FACTORY(AdsUIButtonTimer)
ENGINE_DI_FACTORY(AdsPlatformSwitcher)

}  // namespace GameLogic::AdsSystem
