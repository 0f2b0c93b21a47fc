// Loading the four cat tables from the shipped assets: the cats, their levels, emotions and level coins.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/container/kernel.h"
#include "framework/files/csv_table_loader.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/definitions/pet_level_tables.h"

namespace {

using namespace GameLogic::PetRoomSystem;

// A fresh set of tables per iteration, filled the way the definition load fills them.
void BM_LoadCatTables(benchmark::State& state) {
  const std::string assets = std::string(CATGAME_SOURCE_DIR) + "/assets";
  for (auto _ : state) {
    Engine::DI::Kernel kernel;
    kernel.Bind<GameFramework::CsvTableLoader>().ToSelf().InSingletonScope();
    kernel.Bind<PetInfoTable>().ToSelf().InSingletonScope();
    kernel.Bind<DrawPetProbabilityTable>().ToSelf().InSingletonScope();
    kernel.Bind<EmotionDefinitionTable>().ToSelf().InSingletonScope();
    kernel.Bind<PetLevelUpgradeSettingTable>().ToSelf().InSingletonScope();
    kernel.Bind<UpgradeAwardCoinSettingTable>().ToSelf().InSingletonScope();
    kernel.Get<PetInfoTableLoader>()->Load(assets + "/Pet/PetSetting.csv");
    kernel.Get<PetLevelUpgradeSettingLoader>()->Load(assets + "/Pet/PetLevel.csv");
    kernel.Get<EmotionDefinitionLoader>()->Load(assets + "/Pet/EmotionDefinition.csv");
    kernel.Get<PetUpgradeLevelAwardLoader>()->Load(assets + "/Pet/UpgradeLevelAward.csv");
    benchmark::DoNotOptimize(kernel.Get<PetInfoTable>()->GetTotal());
  }
}
// Goal: at most 1 ms, a tenth of the budget for every definition table.
BENCHMARK(BM_LoadCatTables)->Unit(benchmark::kMicrosecond);

}  // namespace
