/*
 * Reads the layout files and answers which nine-slot layout the cup row shows next. Constructing
 * CupArrangementTable drives the normal load in a fixed order: the payout map gives the number of
 * layout files, the thresholds decide which cells turn golden, and table 0's length fixes how many
 * weights a probability line needs. A draw then takes an id from the lottery, while target payout
 * and level group pick the table to look it up in. The rainbow path has one file and no lottery.
 * Settings that do not fit together throw during loading.
 */
#include "pinball/cups/cup_arrangement_tables.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "engine/core/random.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/files/int_parser.h"
#include "framework/files/text_split.h"
#include "pinball/cups/pin_ball_table_file.h"

namespace GameLogic::PinBall {

namespace {

using Type = CupData::Type;

// The cup row's pools: 7 score cups, 5 golden cups, 7 rainbow cups.
constexpr int kScoreCups = 7;
constexpr int kGoldenCups = 5;
constexpr int kRainbowCups = 7;

std::string CupFolder(const GameFramework::ApplicationFolders& folders) {
  return folders.assetPath + "/PinBallGame/Cup/";
}

int CountCups(const ArrangementData& data, bool (*counted)(Type)) {
  int count = 0;
  for (const CupData& cup : data.cupGroupData) count += counted(cup.type) ? 1 : 0;
  return count;
}

}  // namespace

// --- one layout line ---

ArrangementData ArrangementDataParser::ParseData(const std::string& row) const {
  const auto cells = GameFramework::SplitAt(row, ',');
  // Checked before a cell is indexed. Cells after the tenth are ignored.
  if (static_cast<int>(cells.size()) < ArrangementData::CupCount + 1) {
    throw GameFramework::FormatException(fmt::format(
        "a layout line needs an id and {} cells, it has {} cells", ArrangementData::CupCount, cells.size()));
  }
  ArrangementData data;
  data.index = GameFramework::ParseIntCell(cells[0]);
  for (int slot = 0; slot < ArrangementData::CupCount; ++slot) {
    data.cupGroupData[static_cast<std::size_t>(slot)] =
        ParseSingleCupData_(slot, cells[static_cast<std::size_t>(slot) + 1]);
  }
  // Runs once all nine cells are parsed, because it judges them by their scores.
  CreateGoldenCupFormHighestCup_(data);
  return data;
}

CupData ArrangementDataParser::ParseSingleCupData_(int slot, const std::string& text) const {
  CupData cup;
  cup.index = slot;
  // Hearts are tested first: IsEntityCup_ is true for everything but X, so an H would otherwise go
  // to the integer parser. The cells H, X, 0 and 5 give Heart, FAIL, NoScore and SCORE; golden
  // cups are marked in a later pass.
  if (IsHerat_(text)) {
    cup.type = Type::Heart;
  } else if (IsEntityCup_(text)) {
    cup.score = GameFramework::ParseIntCell(text);
    cup.type = cup.score != 0 ? Type::SCORE : Type::NoScore;
  } else {
    cup.type = Type::FAIL;
  }
  return cup;
}

// Empty, heart and zero cells carry score 0, so the threshold has to be above 0 to keep them from
// turning golden. Slots come out in ascending order.
std::vector<int> ArrangementDataParser::GetBigPrizeIndex_(const ArrangementData& data) const {
  std::vector<int> slots;
  for (const CupData& cup : data.cupGroupData) {
    if (cup.score >= goldenCupScore_) slots.push_back(cup.index);
  }
  return slots;
}

// Turns every cell at or above the threshold golden, not just the best one. With threshold 20 and
// scores 5, 30, 0, 20 in slots 0 to 3 and less elsewhere, slots 1 and 3 become BIG_PRIZE, and the
// ascending walk leaves goldCupIndex at 3. Without a golden cup it stays 0, which is also a real
// slot, so look at the cup's type before relying on it.
void ArrangementDataParser::CreateGoldenCupFormHighestCup_(ArrangementData& data) const {
  for (int slot : GetBigPrizeIndex_(data)) {
    data.cupGroupData[static_cast<std::size_t>(slot)].type = Type::BIG_PRIZE;
    data.goldCupIndex = slot;
  }
}

// --- one layout file ---

void ArrangementTableLoader::LoadData(const std::string& file) {
  // Start empty so that a reload replaces the old layouts. An exception further down leaves the
  // table partly filled.
  cupTable_.clear();
  const PinBallTableFile table(csvLoader_, file);
  // The heading line is not a layout. The count is needed before the walk, since each id is tested
  // against it.
  arrangmentCount_ = table.LineCount() - 1;
  // The threshold takes effect at parsing, so SetGoldenCupScore has to be called before LoadData;
  // layouts already loaded keep their golden cups.
  parser_.SetGoldenCupScore(goldenCupScore_);
  table.ForEachLine(1, [&](int line, const PinBallTableFile::Cells&) {
    ArrangementData data = parser_.ParseData(table.Line(line));
    // Ids may come in any order. Range and uniqueness together leave no gap: three lines with
    // distinct ids in 0..2 must be 0, 1 and 2.
    if (data.index < 0 || data.index >= arrangmentCount_) {
      throw SettingException(
          fmt::format("layout id {} is not one of 0..{}", data.index, arrangmentCount_ - 1));
    }
    if (cupTable_.count(data.index) != 0) {
      throw SettingException(fmt::format("layout id {} is repeated", data.index));
    }
    // Done after parsing, when golden cells no longer count as score cells.
    CheckPools_(data);
    cupTable_.emplace(data.index, data);
  });
}

// Refuses at load time what CupRepository could not show later, so these limits have to agree with
// the numbers of cups that CupRepositoryProvider::Create makes.
void ArrangementTableLoader::CheckPools_(const ArrangementData& data) const {
  if (pools_ == CupPools::Rainbow) {
    // In the rainbow shoot every cell but empty and heart takes a rainbow cup, golden and zero
    // cells included. One X and one H leave 7 and fit; one X alone leaves 8 and throws.
    const int rainbow = CountCups(data, [](Type t) { return t != Type::FAIL && t != Type::Heart; });
    if (rainbow > kRainbowCups) {
      throw SettingException(
          fmt::format("layout {} needs {} rainbow cups, the row has {}", data.index, rainbow, kRainbowCups));
    }
    return;
  }
  // Eight scoring cells fit when one of them is golden, as 7 score cups and 1 golden cup. With
  // none golden, 8 is over the score pool.
  const int score = CountCups(data, [](Type t) { return t == Type::SCORE; });
  if (score > kScoreCups) {
    throw SettingException(
        fmt::format("layout {} needs {} score cups, the row has {}", data.index, score, kScoreCups));
  }
  const int golden = CountCups(data, [](Type t) { return t == Type::BIG_PRIZE; });
  if (golden > kGoldenCups) {
    throw SettingException(
        fmt::format("layout {} needs {} golden cups, the row has {}", data.index, golden, kGoldenCups));
  }
}

// The pointer refers into cupTable_ and is good until the next LoadData or the end of the loader.
const ArrangementData* ArrangementTableLoader::GetData(int id) const {
  if (id < 0 || id >= arrangmentCount_) return nullptr;
  auto it = cupTable_.find(id);
  return it == cupTable_.end() ? nullptr : &it->second;
}

// --- golden thresholds ---

GoldenCupScoreTable::GoldenCupScoreTable(std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : csvLoader_(std::move(folders)) {}

void GoldenCupScoreTable::LoadTable(const std::string& file) {
  const PinBallTableFile table(csvLoader_, file);
  table.ForEachLine(1, [&](int, const PinBallTableFile::Cells& cells) {
    // Column 0 goes through the integer parser but its value is dropped; a threshold belongs to a
    // table by its position in the file.
    GameFramework::ParseIntCell(CellAt(cells, 0));
    goldenCupScores_.push_back(GameFramework::ParseIntCell(CellAt(cells, 1)));
  });
}

int GoldenCupScoreTable::GetScoreByIndex(int table) const {
  if (table < 0 || table >= GetCount()) throw TableIndexOutOfRange(table, GetCount());
  return goldenCupScores_[static_cast<std::size_t>(table)];
}

// --- every layout table ---

CupArrangementController::CupArrangementController(
    std::shared_ptr<GoldenCupScoreTable> goldenCupScoreTable,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : goldenCupScoreTable_(std::move(goldenCupScoreTable)), csvLoader_(std::move(folders)) {}

// A prefix ending in CupArrangement, table 2 and the extension .csv give a path ending in
// CupArrangement2.csv.
std::string CupArrangementController::TableFileName(int table) const {
  return tableName_ + std::to_string(table) + cupTableFileExtension_;
}

// The four setters have to be called first: names and count are read here, and a count left at 0
// loads no layout table.
void CupArrangementController::LoadAllCupTable() {
  goldenCupScoreTable_->LoadTable(goldenCupScoreTableName_);
  // Spare thresholds are accepted. Too few are reported here with both counts, before a layout
  // file is opened.
  if (goldenCupScoreTable_->GetCount() < tableCount_) {
    throw SettingException(fmt::format("{} golden thresholds for {} cup tables ({})",
                                       goldenCupScoreTable_->GetCount(), tableCount_,
                                       goldenCupScoreTableName_));
  }
  cupTableList_.clear();
  for (int table = 0; table < tableCount_; ++table) {
    ArrangementTableLoader loader(csvLoader_);
    loader.SetGoldenCupScore(goldenCupScoreTable_->GetScoreByIndex(table));
    loader.LoadData(TableFileName(table));
    cupTableList_.push_back(std::move(loader));
  }
}

// The reference lasts until the next LoadAllCupTable, which clears the list.
const ArrangementTableLoader& CupArrangementController::GetCupTableLoader(int table) const {
  const int count = static_cast<int>(cupTableList_.size());
  if (table < 0 || table >= count) throw TableIndexOutOfRange(table, count);
  return cupTableList_[static_cast<std::size_t>(table)];
}

// --- payout -> table numbers ---

void PayoutCorrespondingCupTable::LoadTable(const std::string& file) {
  const PinBallTableFile table(csvLoader_, file);
  table.ForEachLine(1, [&](int, const PinBallTableFile::Cells& cells) {
    const int payout = GameFramework::ParseIntCell(CellAt(cells, 0));
    CorrespondingGroup group;
    // The columns run normal, low, high, unlike the struct's low, normal, high, so each one is
    // assigned by name.
    group.normal = GameFramework::ParseIntCell(CellAt(cells, 1));
    group.low = GameFramework::ParseIntCell(CellAt(cells, 2));
    group.high = GameFramework::ParseIntCell(CellAt(cells, 3));
    if (!payoutCupMap_.emplace(payout, group).second) {
      throw SettingException(fmt::format("target payout {} is repeated", payout));
    }
    // Lists a group only for a new normal number. Normals 0, 0, 1, 2 list three groups, so tables
    // 0 to 2 are loaded; low and high numbers have to lie in that range too, or GetCupTableLoader
    // throws when such a table is asked for.
    bool known = false;
    for (const auto& listed : correspodingCupGroupList_) known = known || listed.normal == group.normal;
    if (!known) correspodingCupGroupList_.push_back(group);
  });
}

int PayoutCorrespondingCupTable::GetGroupIndex(int group, int payout) const {
  auto it = payoutCupMap_.find(payout);
  if (it == payoutCupMap_.end()) {
    throw GameFramework::ArgumentException(fmt::format("no cup tables for target payout {}", payout));
  }
  if (group == 1) return it->second.normal;
  if (group == 2) return it->second.high;
  return it->second.low;
}

// --- layout weights ---

void CupArrangementProbability::LoadProbabilityTable(const std::string& file) {
  const PinBallTableFile table(csvLoader_, file);
  table.ForEachLine(1, [&](int line, const PinBallTableFile::Cells& cells) {
    // Needs SetArrangementCount first: the row parser compares each line with that count, which
    // starts at 0.
    const std::vector<float> weights = ParseProbabilityArray_(cells);
    WarnUnlessWholeHundred(table, line, weights);
    probabilityTable_.try_emplace(line - 1, weights, random_);
  });
}

std::vector<float> CupArrangementProbability::ParseProbabilityArray_(
    const std::vector<std::string>& cells) const {
  // Cell 0 is not read as a weight. With 20 layouts a line needs 21 cells.
  const int weights = static_cast<int>(cells.size()) - 1;
  if (weights != arrangementCount_) {
    throw SettingException(fmt::format("Arrangement Count({}) and probability Count({}) not match.",
                                       arrangementCount_, weights));
  }
  std::vector<float> parsed;
  for (int i = 1; i <= weights; ++i) parsed.push_back(ParsePercentCell(cells[static_cast<std::size_t>(i)]));
  return parsed;
}

int CupArrangementProbability::GetCupTableIndex(int level) {
  auto it = probabilityTable_.find(level);
  if (it == probabilityTable_.end()) {
    throw GameFramework::ArgumentException(fmt::format("Can't get probability with payout = {}", level));
  }
  const int id = it->second.Draw();
  // The draw is recorded in the same container that GetLotContainer exposes.
  it->second.AddCount(id, 1);
  // The lottery was built with one weight per layout; this stops an id past the current count
  // before it is used for a lookup.
  if (id >= arrangementCount_) {
    throw GameFramework::ArgumentException(
        fmt::format("Table index({}) over arrangementCount ({})", id, arrangementCount_));
  }
  return id;
}

const GameFramework::Lottery::LotContainer& CupArrangementProbability::GetLotContainer(int level) const {
  auto it = probabilityTable_.find(level);
  if (it == probabilityTable_.end()) {
    throw GameFramework::ArgumentException(fmt::format("Can't get probability with payout = {}", level));
  }
  return it->second;
}

// --- the chooser ---

CupArrangementTable::CupArrangementTable(std::shared_ptr<CupArrangementController> controller,
                                         std::shared_ptr<const GameFramework::ApplicationFolders> folders,
                                         std::shared_ptr<Engine::Random> random)
    : controller_(std::move(controller)),
      payoutCorrespondingCupTable_(GameFramework::CSVLoader(folders)),
      probability_(GameFramework::CSVLoader(folders), std::move(random)) {
  // The loaders above got copies of folders, because it is still read here.
  const std::string path = CupFolder(*folders);
  payoutCorrespondingCupTable_.LoadTable(path + kPayoutCorrespondingCupTable);
  // Without a group no layout file would be loaded, and the lookups of table 0 below would fail
  // with a bare index error instead of naming the file.
  if (payoutCorrespondingCupTable_.GetCorrespondingGroupCount() == 0) {
    throw SettingException(fmt::format("no target payout ({}{})", path, kPayoutCorrespondingCupTable));
  }
  controller_->SetTableName(path + kCupArrangement);
  controller_->SetGoldenCupScoreTableName(path + kGoldenCupScoreTable);
  controller_->SetTableCount(payoutCorrespondingCupTable_.GetCorrespondingGroupCount());
  controller_->SetCupTableFileExtension(".csv");
  controller_->LoadAllCupTable();
  // Has to pass before table 0's length is taken as the bound for ids in all tables.
  CheckTableLengths_();
  singleArrangementTableCount_ = controller_->GetCupTableLoader(0).GetTableCount();
  probability_.SetArrangementCount(singleArrangementTableCount_);
  probability_.LoadProbabilityTable(path + kCupProbabilityTable);
}

// The drawn id is bounded by table 0's count, so every table holds at least that many layouts.
void CupArrangementTable::CheckTableLengths_() const {
  const int first = controller_->GetCupTableLoader(0).GetTableCount();
  for (int table = 1; table < payoutCorrespondingCupTable_.GetCorrespondingGroupCount(); ++table) {
    const int count = controller_->GetCupTableLoader(table).GetTableCount();
    // Longer tables pass, but a draw does not reach their extra ids: with 20 layouts in table 0
    // and 22 here, ids 20 and 21 are found only by asking for them directly.
    if (count < first) {
      throw SettingException(fmt::format("{} layouts, fewer than the {} of {} ({})", count, first,
                                         controller_->TableFileName(0), controller_->TableFileName(table)));
    }
  }
}

// The id is drawn without regard to payout or group; these only decide in which table it is looked
// up. The same id can thus mean another layout after the payout changes.
ArrangementData CupArrangementTable::GetCupTableByProbability() {
  return GetCurrentPayoutArrangementDataByIndex(probability_.GetCupTableIndex(probabilityTableIndex_));
}

// SetTargetPayout has to come first unless the payout file has a line for 0, the initial target.
ArrangementData CupArrangementTable::GetCurrentPayoutArrangementDataByIndex(int id) const {
  const int table = payoutCorrespondingCupTable_.GetGroupIndex(levelGroupIndex_, targetPayout_);
  const ArrangementData* data = controller_->GetCupTableLoader(table).GetData(id);
  if (data == nullptr) {
    throw GameFramework::ArgumentException(
        fmt::format("no layout {} in {}", id, controller_->TableFileName(table)));
  }
  return *data;
}

// --- rainbow ---

RainbowCupArrangementController::RainbowCupArrangementController(
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : tableName_(CupFolder(*folders) + "RainbowCupArrangement.csv"),
      rainbowArrangementLoader_(GameFramework::CSVLoader(folders), CupPools::Rainbow) {
  // Set before loading, as the parser needs it. The row shows these golden cells as rainbow cups,
  // but goldCupIndex still records the right-most one.
  rainbowArrangementLoader_.SetGoldenCupScore(goldCupScore_);
  rainbowArrangementLoader_.LoadData(tableName_);
}

void RainbowCupArrangementController::SetCurrentTableIndex(int index) {
  const int count = rainbowArrangementLoader_.GetTableCount();
  if (index < 0 || index >= count) throw TableIndexOutOfRange(index, count);
  currentTableIndex_ = index;
}

ArrangementData RainbowCupArrangementController::GetRainbowArrangementData() const {
  // The index starts at 0 and doubles as the layout id; with no layouts loaded the lookup finds
  // nothing and throws.
  const ArrangementData* data = rainbowArrangementLoader_.GetData(currentTableIndex_);
  if (data == nullptr) {
    throw GameFramework::ArgumentException(
        fmt::format("no rainbow layout {} in {}", currentTableIndex_, tableName_));
  }
  return *data;
}

// --- the arranger ---

ArrangementData CupArranger::GetArrangementDataByProbability() {
  // Assigned only once the draw has succeeded, so an exception keeps the previous layout as the
  // current one.
  currentArrangementData_ = table_->GetCupTableByProbability();
  return *currentArrangementData_;
}

ArrangementData CupArranger::GetRainbowArrangementData() const {
  return rainbowController_->GetRainbowArrangementData();
}

ENGINE_DI_FACTORY(GoldenCupScoreTable)
ENGINE_DI_FACTORY(CupArrangementController)
ENGINE_DI_FACTORY(CupArrangementTable)
ENGINE_DI_FACTORY(RainbowCupArrangementController)
ENGINE_DI_FACTORY(CupArranger)

}  // namespace GameLogic::PinBall
