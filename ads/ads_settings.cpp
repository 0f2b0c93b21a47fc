/*
 * Turns the ad settings file into one value object and logs what it cannot use. The object starts
 * with the defaults and each member is overwritten only after its own check, so one bad member
 * does not cost the others. No failure handled here stops the caller, which gets a usable object
 * back each time.
 */
#include "ads/ads_settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"

namespace GameLogic::AdsSystem {

namespace {

void LogError(const std::string& message) { Logging::GameLogger::Log(Logging::LogLevelEnum::Error, message); }

// Leaves value untouched when the member is absent or not a string; both cases log the same
// "missing" message.
void ReadText(const nlohmann::json& json, const char* name, std::string& value, const std::string& path) {
  auto found = json.find(name);
  if (found != json.end() && found->is_string()) {
    value = found->get<std::string>();
    return;
  }
  LogError(std::string("The ad setting ") + name + " is missing from " + path + ".");
}

}  // namespace

// Made only where no module binds the settings (a container of a few features, in tests).
ENGINE_DI_FACTORY(AdsNetworkSetting)
ENGINE_DI_FACTORY(HourWatchAdsSetting)
ENGINE_DI_FACTORY(UnLimitWatchAdsSetting)
ENGINE_DI_FACTORY(AdsDeveloperSetting)

AdsSettingFile LoadAdsSettingFile(const std::string& path) {
  AdsSettingFile setting;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // An app without the file plays the editor's and the test units' ads only.
    Logging::GameLogger::Log(Logging::LogLevelEnum::Warn,
                             "No ad settings at " + path + ": the defaults stand.");
    return setting;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The false argument turns parse exceptions off: malformed text gives a discarded value, which
  // the object check below refuses, just as it refuses valid JSON such as [5].
  nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (!json.is_object()) {
    LogError("Cannot analyze the ad settings " + path + ".");
    return setting;
  }
  ReadText(json, "GoogleAdUnitId", setting.network.googleAdUnitId, path);
  ReadText(json, "GoogleTestAdUnitId", setting.network.googleTestAdUnitId, path);
  ReadText(json, "VungleAppId", setting.network.vungleAppId, path);
  ReadText(json, "VunglePlacementId", setting.network.vunglePlacementId, path);
  auto times = json.find("HourWatchAdsTimes");
  // Read as long long so that 5000000000 fails the range check instead of being narrowed to an int
  // first. 1000 passes, 1001 and 5.5 are logged and leave 5.
  if (times != json.end() && times->is_number_integer() && times->get<long long>() >= 0 &&
      times->get<long long>() <= 1000) {
    setting.hourWatchAds.HourWatchAdsTimes = times->get<int>();
  } else {
    LogError("The ad setting HourWatchAdsTimes in " + path + " is not a whole number from 0 to 1000.");
  }
  if (auto key = json.find("DrawPrizeWithKeyA"); key != json.end()) {
    if (key->is_boolean()) {
      setting.developer.drawPrizeWithKeyA = key->get<bool>();
    } else {
      LogError("The ad setting DrawPrizeWithKeyA in " + path + " is not true or false.");
    }
  }
  return setting;
}

}  // namespace GameLogic::AdsSystem
