// The drawer set-up over the shipped tables, and the odds a player meets over many rounds.
#include <gtest/gtest.h>

#include <map>

#include "award_rig.h"
#include "framework/files/csv_table_loader.h"
#include "support/captured_log.h"

using namespace AwardTest;

TEST(ShippedWheelAwards, SetUpInstallsTheTablesAndTheMagnifications) {
  TestSupport::CapturedLog log;
  AwardRig rig;
  auto& kernel = rig.Kernel();
  kernel.Bind<FruitSettingLoader>().ToSelf().InSingletonScope();
  kernel.Bind<NormalProbabilityLoader>().ToSelf().InSingletonScope();
  kernel.Bind<AdditionalProbabilityLoader>().ToSelf().InSingletonScope();
  kernel.Bind<BarProbabilityLoader>().ToSelf().InSingletonScope();
  kernel.Bind<GoldSettingLoader>().ToSelf().InSingletonScope();
  kernel.Bind<TrainSettingLoader>().ToSelf().InSingletonScope();
  LittlePirrinGameProbabilityLoaderModule loaders;
  loaders.SetKernel(Engine::DI::NonOwning(&kernel));
  loaders.Load();
  const std::string folder = std::string(CATGAME_SOURCE_DIR) + "/assets/WheelAward/";
  kernel.Get<GoldSettingLoader>()->Load(folder + "SpecialAwardProbabilities.csv");
  kernel.Get<FruitSettingLoader>()->Load(folder + "SpecialAwardProbabilities.csv");
  kernel.Get<BarProbabilityLoader>()->Load(folder + "SpecialAwardProbabilities.csv");
  kernel.Get<AdditionalProbabilityLoader>()->Load(folder + "AdditionalAwardProbabilities.csv");
  kernel.Get<NormalProbabilityLoader>()->Load(folder + "NormalAwardProbabilities.csv");
  kernel.Get<TrainSettingLoader>()->Load(folder + "SpecialAwardProbabilities.csv");

  kernel.Get<LittlePirrinDrawerSetter>()->SetUp();
  const auto& ratios = rig.Ratios();
  EXPECT_EQ(rig.Get<MagnificationContents>()->GetBigMags(),
            (std::vector<int>{ratios.SevenMag, ratios.StarMag, ratios.WatermelonMag}));
  EXPECT_EQ(rig.Get<NormalAwardMagnification>()->GetSmallMags(),
            (std::vector<int>{ratios.BellMag, ratios.LemonMag, ratios.OrangeMag}));
  EXPECT_EQ(rig.Get<BarMagContents>()->GetBarMags(),
            (std::vector<int>{ratios.SmallBarMag, ratios.BigBarMag}));
  for (const auto& line : log.Sink().Lines())
    EXPECT_NE(line.level, Logging::LogLevelEnum::Error) << line.text;

  // Every kind the shipped odds allow comes up, about as often as the tables say.
  std::map<AwardType, int> kinds;
  const int rounds = 4000;
  for (int round = 0; round < rounds; ++round) {
    ++kinds[rig.Get<AwardDrawer>()->Draw()->awardType];
    rig.ClearCalls();
  }
  // The fruit round draws first and wins over every other kind.
  EXPECT_NEAR(kinds[AwardType::Fruit], 0.05 * rounds, 0.02 * rounds);
  EXPECT_NEAR(kinds[AwardType::GoldenCoin], 0.05 * 0.95 * rounds, 0.02 * rounds);
  EXPECT_NEAR(kinds[AwardType::BarAward], 0.05 * 0.95 * 0.95 * rounds, 0.02 * rounds);
  EXPECT_GT(kinds[AwardType::Train], 0);
  EXPECT_GT(kinds[AwardType::Additional], 0.1 * rounds);  // the trigger and the two once-more lamps
  EXPECT_GT(kinds[AwardType::Normal], 0.5 * rounds);
  EXPECT_EQ(kinds[AwardType::OnceMore], 0);  // a once-more lamp always brings extra lamps
}
