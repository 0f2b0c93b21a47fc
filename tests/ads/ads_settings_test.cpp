// The app's ad settings file: the developers' key switch is off unless the file turns it on.
#include "ads/ads_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "support/captured_log.h"
#include "support/test_folders.h"

namespace {

using GameLogic::AdsSystem::LoadAdsSettingFile;
using Logging::LogLevelEnum;

// Each case splices one member text into an otherwise complete settings file, loads it, then
// checks the switch, a neighbouring value and the number of Error lines naming the member.
TEST(AdsSettingFile, TheDevelopersKeyIsOffUnlessTheFileTurnsItOn) {
  const struct {
    const char* member;
    bool on;
    // A string where a boolean belongs costs one Error line and leaves the switch off; a missing
    // member or a plain false is accepted without one.
    int errors;
  } cases[] = {{"", false, 0},
               {R"(, "DrawPrizeWithKeyA": true)", true, 0},
               {R"(, "DrawPrizeWithKeyA": false)", false, 0},
               {R"(, "DrawPrizeWithKeyA": "yes")", false, 1}};
  for (const auto& c : cases) {
    TestSupport::TestFolders folders;
    TestSupport::CapturedLog log;
    const std::string path = TestSupport::TestFolders::Write(
        folders.Asset("/Ads/AdsSetting.json"),
        std::string(R"({"GoogleAdUnitId": "g", "GoogleTestAdUnitId": "t", "VungleAppId": "a",)") +
            R"( "VunglePlacementId": "p", "HourWatchAdsTimes": 3)" + c.member + "}");
    const auto setting = LoadAdsSettingFile(path);
    EXPECT_EQ(setting.developer.drawPrizeWithKeyA, c.on) << c.member;
    // Checked in the wrong-type case too: one bad member must not cost the file its other values.
    EXPECT_EQ(setting.hourWatchAds.HourWatchAdsTimes, 3);
    EXPECT_EQ(log.Count(LogLevelEnum::Error, "DrawPrizeWithKeyA"), c.errors) << c.member;
  }
}

}  // namespace
