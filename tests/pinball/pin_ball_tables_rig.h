#pragma once
// A complete set of small pin-ball tables in a fresh asset folder, and a fresh container per case with the
// payout module bound on it (its state outlives games, so every case starts from its own).
//
// The tables tell their rows apart: layout k of cup table T scores 10 * T + k + 1 in slot 4; rainbow layout
// p scores 200 + p there; every probability line m of a mode-indexed file draws lot m (one-hot), and the
// award at lot m of award line t is distinct for each (t, m).
#include <memory>
#include <string>

#include "engine/container/kernel.h"
#include "engine/core/random.h"
#include "framework/application_folders.h"
#include "framework/timer/count_down_trigger.h"
#include "pinball/cups/payout_module.h"
#include "support/test_folders.h"

namespace PinBallTest {

class PinBallTablesRig {
 public:
  static constexpr const char* kCup = "/PinBallGame/Cup/";
  static constexpr const char* kLucky = "/PinBallGame/LuckyGame/";

  PinBallTablesRig() {
    // payout: normal, low, high.
    Write(kCup, "PayoutCorrespondingCupTable.csv", "Payout,Normal,Low,High\n0,0,1,2\n1,1,0,2\n2,2,0,1\n");
    for (int table = 0; table < 3; ++table) {
      Write(kCup, "CupArrangement" + std::to_string(table) + ".csv",
            "Id,C0,C1,C2,C3,C4,C5,C6,C7,C8\n" + Layout(0, 10 * table + 1) + Layout(1, 10 * table + 2));
    }
    Write(kCup, "GoldenCupScoreTable.csv", "Table,Score\n0,100\n1,100\n2,100\n");
    Write(kCup, "CupProbabilityTable.csv", "Level,L0,L1\nLevel0,0%,100%\nLevel1,100%,0%\n");
    Write(kCup, "RainbowCupArrangement.csv",
          "Id,C0,C1,C2,C3,C4,C5,C6,C7,C8\n" + Layout(0, 200) + Layout(1, 201) + Layout(2, 202));
    Write(kCup, "GoldenCupSizeRandomSetting.csv", OneHotByMode(3));
    Write("/PinBallGame/", "PayoutAdjustTable.csv", "Payout,Upper,Lower\n0,10,5\n1,20,10\n2,30,20\n");
    Write(kLucky, "LuckyGameRandomSetting.csv", OneHotByMode(3));
    Write(kLucky, "LuckyGameAwardTable.csv", "Payout,A0,A1,A2\n0,0,1,2\n1,3,4,5\n2,6,0,1\n");
    Write(kLucky, "TreasureAwardsTable.csv",
          "Payout,S0,S1,S2,S3,S4\nType,DoubleShoot,TripleShoot,DoubleShoot,TripleShoot,DoubleShoot\n"
          "0,1,2,3,4,5\n1,11,12,13,14,15\n2,21,22,23,24,25\n");
    Write(kLucky, "TreasureRandomSetting.csv", OneHotByMode(5));
    Write(kLucky, "LuckyBagAwardsTable.csv",
          "Payout,S0,S1,S2,S3,S4,S5,S6\n0,0,1,10,11,100,101,110\n1,111,1000,1001,1010,1011,1100,1101\n"
          "2,1110,1111,10000,10001,10010,10011,10100\n");
    Write(kLucky, "LuckyBagRandomSetting.csv", OneHotByMode(7));
  }

  // "<id>,X,X,X,X,<score>,X,X,X,X": one cup in the middle.
  static std::string Layout(int id, int score) {
    return std::to_string(id) + ",X,X,X,X," + std::to_string(score) + ",X,X,X,X\n";
  }
  // Three lines (PullDown, Normal, PullHigh) of `lots` percentages, line m all on lot m.
  static std::string OneHotByMode(int lots) {
    std::string text = "Mode";
    for (int lot = 0; lot < lots; ++lot) text += ",Lot" + std::to_string(lot);
    text += "\n";
    for (int mode = 0; mode < 3; ++mode) {
      text += "Mode" + std::to_string(mode);
      for (int lot = 0; lot < lots; ++lot) text += lot == mode ? ",100" : ",0";
      text += "\n";
    }
    return text;
  }

  // Replaces one table (header included) before the container makes its class.
  std::string Write(const std::string& folder, const std::string& name, const std::string& text) {
    return TestSupport::TestFolders::Write(dirs_.Asset(folder + name), text);
  }
  std::string Path(const std::string& folder, const std::string& name) const {
    return dirs_.Asset(folder + name);
  }
  std::shared_ptr<const GameFramework::ApplicationFolders> Folders() const { return dirs_.Folders(); }

  // A fresh container with the payout module, the asset folder and a seeded generator.
  std::shared_ptr<Engine::DI::Kernel> NewKernel(std::uint32_t seed = 7) const {
    auto kernel = std::make_shared<Engine::DI::Kernel>();
    kernel->Bind<GameFramework::ApplicationFolders>().ToConstant(dirs_.Folders());
    kernel->Bind<Engine::Random>().ToConstant(std::make_shared<Engine::Random>(seed));
    kernel->Bind<GameFramework::Timer::CountDownTrigger>().ToSelf();
    GameLogic::PinBall::PayoutModule module;
    module.SetKernel(kernel);
    module.Load();
    kernel->SetStrict(true);
    return kernel;
  }

 private:
  TestSupport::TestFolders dirs_;
};

}  // namespace PinBallTest
