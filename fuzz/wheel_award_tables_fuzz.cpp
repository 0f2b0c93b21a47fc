// clang-format off
// fuzz-sources: framework engine slotgame/award slotgame/lamps slotgame/betting slotgame/animation slotgame/views slotgame/shell petslots/gateway petroom/definitions apparel/customize
// clang-format on
// Arbitrary bytes as each wheel-award table, read by its loader and gathered into the drawers' set. Only
// the game's own exceptions may come out; anything else (or a sanitizer report) is a finding.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/container/kernel.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "fuzz/fuzz_temp_folder.h"
#include "slotgame/award/fruit_award.h"
#include "slotgame/award/probability_tables.h"

namespace {

namespace Feed = GameLogic::LittlePirrinGame;

void Expect(const std::function<void()>& read) {
  try {
    read();
  } catch (const GameFramework::Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzSupport::TempFolder temp;
  const std::string path = temp.Root() + "/Table.csv";
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      << std::string(reinterpret_cast<const char*>(data), size);
  Engine::DI::Kernel kernel;
  kernel.Bind<GameFramework::ApplicationFolders>().ToConstant(
      std::make_shared<GameFramework::ApplicationFolders>());
  kernel.Bind<Feed::FruitSettingLoader>().ToSelf().InSingletonScope();
  kernel.Bind<Feed::NormalProbabilityLoader>().ToSelf().InSingletonScope();
  kernel.Bind<Feed::AdditionalProbabilityLoader>().ToSelf().InSingletonScope();
  kernel.Bind<Feed::BarProbabilityLoader>().ToSelf().InSingletonScope();
  kernel.Bind<Feed::GoldSettingLoader>().ToSelf().InSingletonScope();
  kernel.Bind<Feed::TrainSettingLoader>().ToSelf().InSingletonScope();
  kernel.Bind<Feed::IProbabilityLoader>().To<Feed::ProbabilityLoader>().InSingletonScope();
  Expect([&] { kernel.Get<Feed::GoldSettingLoader>()->Load(path); });
  Expect([&] { kernel.Get<Feed::FruitSettingLoader>()->Load(path); });
  Expect([&] { kernel.Get<Feed::BarProbabilityLoader>()->Load(path); });
  Expect([&] { kernel.Get<Feed::AdditionalProbabilityLoader>()->Load(path); });
  Expect([&] { kernel.Get<Feed::NormalProbabilityLoader>()->Load(path); });
  Expect([&] { kernel.Get<Feed::TrainSettingLoader>()->Load(path); });
  Expect([&] { kernel.Get<Feed::IProbabilityLoader>()->Load(); });
  return 0;
}
