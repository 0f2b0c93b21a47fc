// One round's award draw and the three wheel-award tables' load, against the shipped tables; each must
// stay far below a 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/container/kernel.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "framework/files/csv_table_loader.h"
#include "shop/additional_drawer_setter.h"
#include "slotgame/award/award_drawer.h"
#include "slotgame/award/bar_round.h"
#include "slotgame/award/fruit_award.h"
#include "slotgame/award/gold_round.h"
#include "slotgame/award/magnification_tables.h"
#include "slotgame/award/probability_tables.h"
#include "slotgame/award/simple_award_drawers.h"
#include "slotgame/award/train_round.h"
#include "slotgame/betting/bet_models.h"
#include "slotgame/betting/bet_presenters.h"
#include "slotgame/betting/bet_views.h"
#include "slotgame/lamps/lamp_converters.h"
#include "slotgame/lamps/lamp_modules.h"
#include "slotgame/lamps/lamp_views.h"
#include "support/call_recorder.h"

namespace {

namespace Feed = GameLogic::LittlePirrinGame;

// The std::string around the macro is needed: two string literals cannot be joined with +.
const std::string kAssets = std::string(CATGAME_SOURCE_DIR) + "/assets";

// The drawing's classes as the main scene binds them; the loaders one instance each.
std::shared_ptr<Engine::DI::Kernel> AwardKernel() {
  auto kernel = std::make_shared<Engine::DI::Kernel>();
  // A fixed seed, so every kernel starts with the same sequence and runs can be compared.
  kernel->Bind<Engine::Random>().ToConstant(std::make_shared<Engine::Random>(1));
  // The lamp converters draw from the scene's runtime.
  kernel->Bind<Engine::Runtime>().ToConstant(std::make_shared<Engine::Runtime>(nullptr, 1));
  kernel->Bind<TestSupport::CallRecorder>().ToConstant(std::make_shared<TestSupport::CallRecorder>());
  kernel->Bind<Feed::LampBaseRatioSetting>().ToConstant(std::make_shared<Feed::LampBaseRatioSetting>());
  // One presenter for the whole kernel: BM_AwardDrawerDraw raises the bets through its own Get,
  // and that reaches the drawing only if the classes there resolve the same instance.
  kernel->Bind<Feed::BetNumberPresenter>().ToSelf().InSingletonScope();
  kernel->Bind<Feed::BetRatioPresenter>().ToSelf().InSingletonScope();
  kernel->Bind<Feed::BetNumbersModel>().ToSelf();
  // The pointer is converted to the interface type first, so that the constant matches the type
  // being bound.
  kernel->Bind<Feed::IBetNumbersView>().ToConstant(
      std::shared_ptr<Feed::IBetNumbersView>(std::make_shared<Feed::MockBetNumbersView>()));
  kernel->Bind<Feed::BetRatioModel>().ToSelf().InSingletonScope();
  kernel->Bind<Feed::IBetRatioView>().ToConstant(
      std::shared_ptr<Feed::IBetRatioView>(std::make_shared<Feed::MockBetRatioView>()));
  // LoadTables fetches each loader, fills it and drops the pointer. The singleton scope is what
  // lets the drawers find the filled loader afterwards; a new instance would have no rows.
  kernel->Bind<Feed::FruitSettingLoader>().ToSelf().InSingletonScope();
  kernel->Bind<Feed::FruitAwardDrawer>().ToSelf().InSingletonScope();
  kernel->Bind<Feed::NormalProbabilityLoader>().ToSelf().InSingletonScope();
  kernel->Bind<Feed::AdditionalProbabilityLoader>().ToSelf().InSingletonScope();
  kernel->Bind<Feed::BarProbabilityLoader>().ToSelf().InSingletonScope();
  kernel->Bind<Feed::GoldSettingLoader>().ToSelf().InSingletonScope();
  kernel->Bind<Feed::TrainSettingLoader>().ToSelf().InSingletonScope();
  GameLogic::DrawAwardSystem::DrawerSettingModule drawer;
  Feed::LittlePirrinGameProbabilityLoaderModule loaders;
  Feed::SimpleAwardModule simple;
  Feed::MagAwardModule mags;
  Feed::GoldenAwardModule gold;
  Feed::BarAwardDrawerModule bar;
  Feed::TrainAwardModule train;
  Feed::ConverterModule converters;
  // The list's type is spelled out because the eight modules have different classes and it cannot
  // be deduced from their addresses.
  for (GameFramework::SceneModule* module : std::initializer_list<GameFramework::SceneModule*>{
           &drawer, &loaders, &simple, &mags, &gold, &bar, &train, &converters}) {
    // The kernel has to be set first, since Load adds the module's bindings to it. The modules are
    // locals and end with this function; the kernel is returned without them.
    module->SetKernel(kernel);
    module->Load();
  }
  return kernel;
}

// The six loads of the definition-table step, in their order.
void LoadTables(Engine::DI::Kernel& kernel) {
  // Four loaders read this one file (gold, fruit, bar and train), so the six loads open only three
  // different files.
  const std::string special = kAssets + "/WheelAward/SpecialAwardProbabilities.csv";
  kernel.Get<Feed::GoldSettingLoader>()->Load(special);
  kernel.Get<Feed::FruitSettingLoader>()->Load(special);
  kernel.Get<Feed::BarProbabilityLoader>()->Load(special);
  kernel.Get<Feed::AdditionalProbabilityLoader>()->Load(kAssets +
                                                        "/WheelAward/AdditionalAwardProbabilities.csv");
  kernel.Get<Feed::NormalProbabilityLoader>()->Load(kAssets + "/WheelAward/NormalAwardProbabilities.csv");
  kernel.Get<Feed::TrainSettingLoader>()->Load(special);
}

// Every iteration gets a new kernel, so the tables are always loaded into empty loaders. Building
// the kernel is kept out of the time; resolving the loaders inside LoadTables is part of it.
void BM_LoadWheelAwardTables(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto kernel = AwardKernel();
    state.ResumeTiming();
    LoadTables(*kernel);
  }
}
BENCHMARK(BM_LoadWheelAwardTables)->Unit(benchmark::kMicrosecond);

void BM_AwardDrawerDraw(benchmark::State& state) {
  auto kernel = AwardKernel();
  LoadTables(*kernel);
  // The order matters: the set-up works on loaded tables, so it follows LoadTables and comes
  // before the first draw.
  kernel->Get<Feed::LittlePirrinDrawerSetter>()->SetUp();
  auto bets = kernel->Get<Feed::BetNumberPresenter>();
  // Bets are raised before the loop so that the draws run with something staked. They are not
  // touched again, so each iteration draws under the same bets.
  bets->IncreaseAll();
  auto drawer = kernel->Get<Feed::AwardDrawer>();
  // The draws go on through one random sequence, so the iterations cover a mix of awards and the
  // figure is an average over them. DoNotOptimize keeps the unused result from being dropped.
  for (auto _ : state) benchmark::DoNotOptimize(drawer->Draw());
}
BENCHMARK(BM_AwardDrawerDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
