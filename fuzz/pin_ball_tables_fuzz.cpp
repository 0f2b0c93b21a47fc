// fuzz-sources: framework engine pinball/cups pinball/luckygame
// Arbitrary bytes as one of the pin-ball tables (the first byte picks which; the others stay the shipped
// samples), read by the payout steering and the tables it steers, then drawn from; and each line of the
// bytes as a cup layout and a weight. Only the game's own exceptions may come out; anything else (or a
// sanitizer report) is a finding.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/container/kernel.h"
#include "engine/core/random.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/timer/count_down_trigger.h"
#include "fuzz/fuzz_temp_folder.h"
#include "pinball/cups/cup_arrangement_tables.h"
#include "pinball/cups/golden_cup_size_table.h"
#include "pinball/cups/payout_module.h"
#include "pinball/cups/payout_steering.h"
#include "pinball/cups/pin_ball_table_file.h"
#include "pinball/luckygame/lucky_game_award_tables.h"
#include "pinball/luckygame/treasure_award_tables.h"

namespace {

namespace PinBall = GameLogic::PinBall;
namespace fs = std::filesystem;

// The first input byte indexes this list modulo its length, so adding or reordering entries
// changes which table a saved input reaches. With 14 entries, a first byte of 30 picks index 2,
// CupArrangement3.csv.
const char* const kTables[] = {
    "Cup/PayoutCorrespondingCupTable.csv",
    "Cup/CupArrangement0.csv",
    "Cup/CupArrangement3.csv",
    "Cup/GoldenCupScoreTable.csv",
    "Cup/CupProbabilityTable.csv",
    "Cup/RainbowCupArrangement.csv",
    "Cup/GoldenCupSizeRandomSetting.csv",
    "PayoutAdjustTable.csv",
    "LuckyGame/LuckyGameRandomSetting.csv",
    "LuckyGame/LuckyGameAwardTable.csv",
    "LuckyGame/TreasureAwardsTable.csv",
    "LuckyGame/TreasureRandomSetting.csv",
    "LuckyGame/LuckyBagAwardsTable.csv",
    "LuckyGame/LuckyBagRandomSetting.csv",
};

// Guards one step at a time: a game exception ends that step only, while any other exception goes
// on to the fuzzer.
void Expect(const std::function<void()>& run) {
  try {
    run();
  } catch (const GameFramework::Exception&) {
  }
}

// The shipped samples under the temp folder's asset path.
std::shared_ptr<GameFramework::ApplicationFolders> Assets(const FuzzSupport::TempFolder& temp) {
  auto folders = std::make_shared<GameFramework::ApplicationFolders>();
  folders->assetPath = temp.Root() + "/Assets";
  fs::create_directories(folders->assetPath);
  // The fuzzer overwrites tables, so it works on a copy and leaves the source tree untouched. The
  // copy is recursive to bring the Cup and LuckyGame subfolders along.
  fs::copy(std::string(CATGAME_SOURCE_DIR) + "/assets/PinBallGame", folders->assetPath + "/PinBallGame",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  return folders;
}

// Builds a whole new kernel for each input, so no table parsed from earlier bytes survives, then
// steers the payout and draws from the tables it affects.
void ReadAndDraw(const std::shared_ptr<GameFramework::ApplicationFolders>& folders) {
  auto kernel = std::make_shared<Engine::DI::Kernel>();
  kernel->Bind<GameFramework::ApplicationFolders>().ToConstant(folders);
  // A fixed seed, renewed for each input, makes the draws repeat, so a failing input fails the
  // same way when it is run again.
  kernel->Bind<Engine::Random>().ToConstant(std::make_shared<Engine::Random>(1));
  kernel->Bind<GameFramework::Timer::CountDownTrigger>().ToSelf();
  // One arranger per kernel: the Get calls in the loop below share it instead of each starting
  // from a new one.
  kernel->Bind<PinBall::CupArranger>().ToSelf().InSingletonScope();
  PinBall::PayoutModule module;
  module.SetKernel(kernel);
  // Outside Expect, so loading the module must not throw whatever the replaced table holds.
  module.Load();
  // The outer Expect covers set-up: if the adjuster refuses its tables, the draws are skipped. The
  // inner ones keep a refused payout or draw from stopping those after it.
  Expect([&] {
    auto adjuster = kernel->Get<PinBall::PayoutAdjuster>();
    adjuster->SetUp();
    adjuster->SetCheckSectionCount(5);
    for (int payout = 0; payout < 8; ++payout) Expect([&] { adjuster->SetTargetPayout(payout); });
    // Steers with zero, a small and a very large payout, and draws from each table after each
    // change.
    for (float payout : {0.0f, 5.0f, 1000.0f}) {
      Expect([&] { kernel->Get<PinBall::PayoutController>()->ChangePayoutRateByPayout(payout); });
      Expect([&] { kernel->Get<PinBall::CupArranger>()->GetArrangementDataByProbability(); });
      Expect([&] { kernel->Get<PinBall::CupArranger>()->GetRainbowArrangementData(); });
      Expect([&] { kernel->Get<PinBall::LuckyGameAwardController>()->GetAwardsDataByProbability(); });
      Expect([&] { kernel->Get<PinBall::RedTreasureAwardController>()->GetAwardsDataByProbability(); });
      Expect([&] { kernel->Get<PinBall::BlueTreasureAwardController>()->GetAwardsDataByProbability(); });
      Expect([&] { kernel->Get<PinBall::GoldenCupSizeTable>()->GetGoldenSizeIndexByProbability(); });
    }
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzSupport::TempFolder temp;
  // Copied once per process, after temp exists. Later inputs rely on the samples being whole
  // again, which the restore below takes care of.
  static const std::shared_ptr<GameFramework::ApplicationFolders> folders = Assets(temp);
  // Must come before data[0] is read; an input of one byte is fine and gives an empty table.
  if (size == 0) return 0;
  const std::string path = folders->assetPath + "/PinBallGame/" + kTables[data[0] % std::size(kTables)];
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  // Read before the file is truncated, in binary mode so that the restored sample is identical
  // byte for byte.
  const std::string original = [&] {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }();
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  ReadAndDraw(folders);
  // Puts the sample back, so the next input again meets exactly one replaced table and its result
  // does not depend on the inputs before it.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << original;

  std::istringstream lines(bytes);
  // Feeds the same bytes to the cell parsers without a file around them. "a\n\nb" gives "a", an
  // empty line and "b"; a carriage return stays in the line.
  for (std::string line; std::getline(lines, line);) {
    // Separate Expects, so a line refused as a layout is still tried as a weight.
    Expect([&] { PinBall::ArrangementDataParser().ParseData(line); });
    Expect([&] { PinBall::ParsePercentCell(line); });
  }
  return 0;
}
