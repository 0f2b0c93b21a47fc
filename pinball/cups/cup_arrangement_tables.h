#pragma once
// The cup layouts of the pin-ball row: several tables of nine-slot layouts, the table in use chosen by the
// game's target payout and the payout steering's adjust mode, one layout drawn by weight at every
// rearrangement; and the rainbow shoot's one layout per target payout.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/files/csv_loader.h"
#include "framework/lottery/lot_container.h"
#include "pinball/cups/cup_data.h"

namespace Engine {
class Random;
}
namespace GameFramework {
struct ApplicationFolders;
}

namespace GameLogic::PinBall {

// One layout line: the id, then the nine cells "H" (heart), "X" (empty) or a score (0: a cup worth nothing).
class ArrangementDataParser {
 public:
  ArrangementData ParseData(const std::string& row) const;
  // A cell scoring at least this becomes a golden cup.
  void SetGoldenCupScore(int score) { goldenCupScore_ = score; }

 private:
  CupData ParseSingleCupData_(int slot, const std::string& text) const;
  static bool IsHerat_(const std::string& text) { return text == "H"; }
  static bool IsEntityCup_(const std::string& text) { return text != "X"; }
  std::vector<int> GetBigPrizeIndex_(const ArrangementData& data) const;
  void CreateGoldenCupFormHighestCup_(ArrangementData& data) const;

  int goldenCupScore_ = 1;
};

// What the cup row can show at once: a layout needing more cups of a kind than its pool holds is refused.
enum class CupPools { Normal, Rainbow };

// One layout file, its layouts by id. Ids run 0..rows-1 and every layout fits the cup pools.
class ArrangementTableLoader {
 public:
  explicit ArrangementTableLoader(GameFramework::CSVLoader csvLoader, CupPools pools = CupPools::Normal)
      : csvLoader_(std::move(csvLoader)), pools_(pools) {}
  void LoadData(const std::string& file);
  // The layout with this id, or none.
  const ArrangementData* GetData(int id) const;
  int GetTableCount() const { return arrangmentCount_; }
  void SetGoldenCupScore(int score) { goldenCupScore_ = score; }

 private:
  void CheckPools_(const ArrangementData& data) const;

  GameFramework::CSVLoader csvLoader_;
  CupPools pools_;
  std::map<int, ArrangementData> cupTable_;
  int arrangmentCount_ = 0;
  int goldenCupScore_ = 1;
  ArrangementDataParser parser_;
};

// The golden threshold of every layout table, by table number.
class GoldenCupScoreTable {
 public:
  using Inject = Engine::DI::Deps<GameFramework::ApplicationFolders>;
  explicit GoldenCupScoreTable(std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  // Appends one threshold per line.
  void LoadTable(const std::string& file);
  int GetScoreByIndex(int table) const;
  int GetCount() const { return static_cast<int>(goldenCupScores_.size()); }

 private:
  GameFramework::CSVLoader csvLoader_;
  std::vector<int> goldenCupScores_;
};
ENGINE_DI_FACTORY_DECL(GoldenCupScoreTable)

// Every layout table of normal play; position = table number.
class CupArrangementController {
 public:
  using Inject = Engine::DI::Deps<GoldenCupScoreTable, GameFramework::ApplicationFolders>;
  CupArrangementController(std::shared_ptr<GoldenCupScoreTable> goldenCupScoreTable,
                           std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  void SetTableName(std::string prefix) { tableName_ = std::move(prefix); }
  void SetGoldenCupScoreTableName(std::string file) { goldenCupScoreTableName_ = std::move(file); }
  void SetTableCount(int count) { tableCount_ = count; }
  void SetCupTableFileExtension(std::string extension) { cupTableFileExtension_ = std::move(extension); }
  // The thresholds, then prefix + N + extension for N = 0 .. count-1.
  void LoadAllCupTable();
  const ArrangementTableLoader& GetCupTableLoader(int table) const;
  // The file of table N.
  std::string TableFileName(int table) const;

 private:
  std::shared_ptr<GoldenCupScoreTable> goldenCupScoreTable_;
  GameFramework::CSVLoader csvLoader_;
  std::vector<ArrangementTableLoader> cupTableList_;
  std::string tableName_;
  std::string cupTableFileExtension_;
  std::string goldenCupScoreTableName_;
  int tableCount_ = 0;
};
ENGINE_DI_FACTORY_DECL(CupArrangementController)

// The three table numbers of one target payout.
struct CorrespondingGroup {
  int low = 0;
  int normal = 0;
  int high = 0;
};

// Target payout -> its group; lines read payout, normal, low, high.
class PayoutCorrespondingCupTable {
 public:
  explicit PayoutCorrespondingCupTable(GameFramework::CSVLoader csvLoader)
      : csvLoader_(std::move(csvLoader)) {}
  void LoadTable(const std::string& file);
  // Groups with distinct normal numbers: the number of layout files.
  int GetCorrespondingGroupCount() const { return static_cast<int>(correspodingCupGroupList_.size()); }
  // normal for group 1, high for 2, low otherwise; a payout without a line is an error.
  int GetGroupIndex(int group, int payout) const;

 private:
  GameFramework::CSVLoader csvLoader_;
  std::map<int, CorrespondingGroup> payoutCupMap_;
  std::vector<CorrespondingGroup> correspodingCupGroupList_;
};

// One lottery over the layout ids per probability level (line of the file, from 0).
class CupArrangementProbability {
 public:
  CupArrangementProbability(GameFramework::CSVLoader csvLoader, std::shared_ptr<Engine::Random> random)
      : csvLoader_(std::move(csvLoader)), random_(std::move(random)) {}
  void SetArrangementCount(int count) { arrangementCount_ = count; }
  // Every line must weigh exactly the layout count.
  void LoadProbabilityTable(const std::string& file);
  // Draws a layout id from the level's lottery and counts it.
  int GetCupTableIndex(int level);
  const GameFramework::Lottery::LotContainer& GetLotContainer(int level) const;

 private:
  std::vector<float> ParseProbabilityArray_(const std::vector<std::string>& cells) const;

  GameFramework::CSVLoader csvLoader_;
  std::shared_ptr<Engine::Random> random_;
  std::map<int, GameFramework::Lottery::LotContainer> probabilityTable_;
  int arrangementCount_ = 0;
};

// The layout chooser of normal play: loads every table at construction.
class CupArrangementTable {
 public:
  using Inject =
      Engine::DI::Deps<CupArrangementController, GameFramework::ApplicationFolders, Engine::Random>;
  CupArrangementTable(std::shared_ptr<CupArrangementController> controller,
                      std::shared_ptr<const GameFramework::ApplicationFolders> folders,
                      std::shared_ptr<Engine::Random> random);

  void SetTargetPayout(int payout) { targetPayout_ = payout; }
  // 0 low, 1 normal, 2 high: the payout steering's adjust mode.
  void SetLevelGroupIndex(int group) { levelGroupIndex_ = group; }
  // A layout of the current table, drawn by weight.
  ArrangementData GetCupTableByProbability();
  ArrangementData GetCurrentPayoutArrangementDataByIndex(int id) const;

  int GetTargetPayout() const { return targetPayout_; }
  int GetLevelGroupIndex() const { return levelGroupIndex_; }

  static constexpr const char* kPayoutCorrespondingCupTable = "PayoutCorrespondingCupTable.csv";
  static constexpr const char* kCupArrangement = "CupArrangement";
  static constexpr const char* kGoldenCupScoreTable = "GoldenCupScoreTable.csv";
  static constexpr const char* kCupProbabilityTable = "CupProbabilityTable.csv";

 private:
  void CheckTableLengths_() const;

  std::shared_ptr<CupArrangementController> controller_;
  PayoutCorrespondingCupTable payoutCorrespondingCupTable_;
  CupArrangementProbability probability_;
  int singleArrangementTableCount_ = 0;
  int probabilityTableIndex_ = 0;  // nothing changes it: only the first probability line weighs a draw
  int targetPayout_ = 0;
  int levelGroupIndex_ = 1;
};
ENGINE_DI_FACTORY_DECL(CupArrangementTable)

// The rainbow shoot's layouts: the one whose id is the target payout.
class RainbowCupArrangementController {
 public:
  using Inject = Engine::DI::Deps<GameFramework::ApplicationFolders>;
  explicit RainbowCupArrangementController(std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  // An index past the layouts is an error and keeps the current one.
  void SetCurrentTableIndex(int index);
  ArrangementData GetRainbowArrangementData() const;
  int GetCurrentTableIndex() const { return currentTableIndex_; }

 private:
  std::string tableName_;
  ArrangementTableLoader rainbowArrangementLoader_;
  int currentTableIndex_ = 0;
  int goldCupScore_ = 20;
};
ENGINE_DI_FACTORY_DECL(RainbowCupArrangementController)

// What the cup procedure asks for a new row.
class CupArranger {
 public:
  using Inject = Engine::DI::Deps<CupArrangementTable, RainbowCupArrangementController>;
  CupArranger(std::shared_ptr<CupArrangementTable> table,
              std::shared_ptr<RainbowCupArrangementController> rainbowController)
      : table_(std::move(table)), rainbowController_(std::move(rainbowController)) {}
  // Draws a layout and remembers it as the current one.
  ArrangementData GetArrangementDataByProbability();
  // Not remembered.
  ArrangementData GetRainbowArrangementData() const;
  const std::optional<ArrangementData>& GetCurrentArrangementData() const { return currentArrangementData_; }

 private:
  std::shared_ptr<CupArrangementTable> table_;
  std::shared_ptr<RainbowCupArrangementController> rainbowController_;
  std::optional<ArrangementData> currentArrangementData_;
};
ENGINE_DI_FACTORY_DECL(CupArranger)

}  // namespace GameLogic::PinBall
