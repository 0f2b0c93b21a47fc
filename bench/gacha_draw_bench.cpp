// One gacha ten-draw with its processing (the weighted picks, the owned test, the grants and the results)
// over the shipped apparel table, on in-memory holders. Goal: under 167 us (1 % of a 60 Hz frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "apparel/definitions/apparel_loaders.h"
#include "engine/container/kernel.h"
#include "framework/files/csv_table_loader.h"
#include "shop/draw_goods_setting_table.h"
#include "shop/gacha/gasha_pon_data_processor.h"
#include "tests/support/gacha_rig.h"

namespace {

void BM_GaShaPonTenDrawWithItsProcessing(benchmark::State& state) {
  TestSupport::GaShaPonRig rig;
  Engine::DI::Kernel kernel;
  GameLogic::ApparelSystem::ApparelDefinitionLoader(rig.apparels, kernel.Get<GameFramework::CsvTableLoader>())
      .Load(std::string(CATGAME_SOURCE_DIR) + "/assets/Apparel/ApparelDefinition.csv");
  // The cat owns every other apparel, so that a draw has both new ones and repeats.
  std::vector<int> owned;
  const auto definitions = rig.apparels->GetAllDefinitions();
  for (std::size_t i = 0; i < definitions.size(); i += 2) owned.push_back(definitions[i].apparelId);
  rig.CatOwns(0, owned);
  GameLogic::IAPSystem::DrawGoodsSetting machine;
  machine.DrawGoodsId = 11000;
  machine.UsingProbabilityIndex = 0;
  for (auto _ : state) {
    rig.processor->ProcessDrawGaShaPonData(machine, 0, 10,
                                           GameLogic::IAPSystem::GaShaPonType::DiamondDrawApparel);
    benchmark::DoNotOptimize(rig.processor->GetPerformanceDrawGaShaPonData().data());
    rig.recorder->Clear();
  }
  if (rig.processor->GetPerformanceDrawGaShaPonData().size() != 10) state.SkipWithError("not ten results");
}
BENCHMARK(BM_GaShaPonTenDrawWithItsProcessing)->Unit(benchmark::kMicrosecond);

}  // namespace
