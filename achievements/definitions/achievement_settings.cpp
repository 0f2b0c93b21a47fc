/*
 * Turns the achievement tables into step objects and tab slots and answers questions about them.
 * Each kind's Load hands Load_ a row parser, which builds on the shared Step helper and adds what
 * is special to the kind; the rows end up in that loader's achievements_ list.
 * AchievementSettingGetter picks a loader by kind and asks it for a step or for how far a quest
 * goes, so the tables must be loaded first, or its lookups throw. The tab loaders read their
 * tables the same way but produce slots, the daily one in a holder it shares.
 */
#include "achievements/definitions/achievement_settings.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "achievements/definitions/daily_achievement_setting.h"
#include "achievements/record_table_finder.h"
#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table.h"
#include "framework/files/csv_table_loader.h"
#include "framework/files/int_parser.h"
#include "framework/files/text_split.h"
#include "framework/logging/content_builder.h"
#include "framework/logging/game_logger.h"

namespace GameLogic::AchievementSystem {

namespace {

// A failure to parse is not caught here, so it leaves through the Load that is reading the row.
int Int(const GameFramework::RowDataSet& row, int column) {
  return GameFramework::ParseIntCell(row.Get(column));
}

// The integer of a piece, 0 when it is none.
int IntOrZero(const std::vector<std::string>& pieces, std::size_t index) {
  // A code with too few pieces ends up here: "A12" has no second piece, so its cat id becomes 0.
  if (index >= pieces.size()) return 0;
  try {
    return GameFramework::ParseIntCell(pieces[index]);
  } catch (const std::exception&) {
    return 0;
  }
}

// The columns every kind has: id, quest, step, and the amount, award and text at the given columns.
template <class Setting>
std::shared_ptr<Setting> Step(const GameFramework::RowDataSet& row, AchievementType kind, int target,
                              int award, int description) {
  // With target 4, award 5 and description 7, the amount is read from column 4, the award type
  // from 5, its count from 6 and the text from 7. Column 3 is then left for the kind's own value.
  auto setting = std::make_shared<Setting>();
  setting->id = Int(row, 0);
  setting->questId = Int(row, 1);
  setting->progress = Int(row, 2);
  setting->questType = kind;
  // A negative target means the caller fills the amount itself, as the intimacy loader does
  // because its cell is a decimal number.
  if (target >= 0) setting->targetAmount = Int(row, target);
  setting->awardType = row.Get(award);
  // The count always sits in the column right after the award type.
  setting->awardCounts = Int(row, award + 1);
  setting->description = row.Get(description);
  return setting;
}

}  // namespace

std::string AchievementTypeName(AchievementType type) {
  // Indexed by the enum's number, so the names must keep the enum's order. A number outside 0 to 7
  // is printed as digits: 8 gives "8".
  static const char* const kNames[] = {"LampCount", "IntimacyScore", "ConsumedTreasure", "PetInteractive",
                                       "PetLevel",  "PetBubbleGame", "PetRoomLevel",     "PinBallGame"};
  const int value = static_cast<int>(type);
  return value >= 0 && value < 8 ? kNames[value] : std::to_string(value);
}

// ---- The loaders ----

template <class Setting, class Parse>
void AchievementLoader::Load_(const std::string& filePath, Parse parse) {
  // This template is defined here and not in the header, so a loader calling it from another
  // source file would not link unless it were instantiated here.
  std::shared_ptr<GameFramework::CsvTable> table = csvTableLoader_->Load(filePath, 1);
  // Parsed whole before any row is kept: a bad cell leaves the list as it was.
  std::vector<std::shared_ptr<AchievementSetting>> rows;
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    const GameFramework::RowDataSet row = table->GetRowDataSet(i);
    rows.push_back(parse(row));
  }
  // Appending keeps file order, which Get relies on for its first match and IsReachLastProgress
  // for the quest's last row.
  achievements_.insert(achievements_.end(), rows.begin(), rows.end());
}

std::shared_ptr<const AchievementSetting> AchievementLoader::Get(int questId, int progress) const {
  for (const auto& setting : achievements_)
    if (setting->questId == questId && setting->progress == progress) return setting;
  // Null is a normal answer at this level; AchievementSettingGetter turns it into an exception.
  return nullptr;
}

std::vector<const AchievementSetting*> AchievementLoader::RowsOf_(int questId) const {
  // Plain pointers into achievements_, which keeps ownership; the callers drop them before they
  // return.
  std::vector<const AchievementSetting*> rows;
  for (const auto& setting : achievements_)
    if (setting->questId == questId) rows.push_back(setting.get());
  // The result is never empty, which is what lets IsReachLastProgress call back() without a check.
  if (rows.empty())
    throw GameFramework::Exception("cant find achievement settings in id: " + std::to_string(questId));
  return rows;
}

bool AchievementLoader::CanProgress(int askQuestId, int progress) const {
  // Compares with the number of rows, not with the step values in them: three rows give true for 0
  // and 1 and false for 2. The cast keeps the comparison signed, so a negative progress does not
  // turn into a huge unsigned number.
  return progress < static_cast<int>(RowsOf_(askQuestId).size()) - 1;
}

bool AchievementLoader::IsReachLastProgress(int questId, int progress) const {
  // Looks at the step value of the last row, so a step the quest doesn't have simply gives false.
  return RowsOf_(questId).back()->progress == progress;
}

void LampCountAchievementLoader::Load(const std::string& filePath) {
  Load_<LampCountAchievement>(filePath, [this](const GameFramework::RowDataSet& row) {
    auto setting = Step<LampCountAchievement>(row, AchievementType::LampCount, 4, 5, 7);
    // Column 3 names the lamps as text; the injected parser turns it into the enum list.
    setting->targetLamps = recordLampEnumParser_->ParseLampEnumsFromString(row.Get(3));
    return setting;
  });
}

int ParseIntimacyTarget(const std::string& cell) {
  // Converting a float that is out of range, or NaN, to int is undefined in C++, so each such case
  // is handled before the cast at the end. A cell of "12.9" passes all the checks and gives 12.
  const float value = GameFramework::ParseFloatCell(cell);
  // Float rounding makes values just under 2^31 exactly 2^31, which no int holds.
  if (value >= 2147483648.0f) {
    Logging::GameLogger::Log(
        Logging::LogLevelEnum::Error,
        "Number in intimacy score achievement is too large. Please fix intimacy achievement setting file.");
    return std::numeric_limits<int>::max();
  }
  // NaN fails every ordered comparison, so the check above lets it through to here.
  if (std::isnan(value)) return 0;
  // Exactly -2^31 still fits an int, so returning the minimum is also right for equality.
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

void IntimacyScoreAchievementLoader::Load(const std::string& filePath) {
  Load_<IntimacyScoreAchievement>(filePath, [](const GameFramework::RowDataSet& row) {
    // This table has its text in column 3 and its amount in 4, hence the different indexes; -1
    // keeps Step from reading the amount as an integer.
    auto setting = Step<IntimacyScoreAchievement>(row, AchievementType::IntimacyScore, -1, 5, 3);
    setting->targetAmount = ParseIntimacyTarget(row.Get(4));
    return setting;
  });
}

void ConsumedTreasureAchievementLoader::Load(const std::string& filePath) {
  Load_<ConsumedTreasureAchievement>(filePath, [](const GameFramework::RowDataSet& row) {
    auto setting = Step<ConsumedTreasureAchievement>(row, AchievementType::ConsumedTreasure, 4, 5, 7);
    // Kept as the raw text of the cell; it is not checked or converted at this point.
    setting->purchaseType = row.Get(3);
    return setting;
  });
}

void PetInteractiveAchievementLoader::Load(const std::string& filePath) {
  Logging::ContentBreaker breaker;
  // Capturing the breaker by reference works because Load_ runs the parser for every row before it
  // returns.
  Load_<PetInteractiveAchievement>(filePath, [&breaker](const GameFramework::RowDataSet& row) {
    auto setting = Step<PetInteractiveAchievement>(row, AchievementType::PetInteractive, 4, 5, 7);
    breaker.SetBreakChar('_');
    // One cell can list several pets, separated by the '_' set just above.
    setting->pets = breaker.BreakToInt(row.Get(3));
    return setting;
  });
}

void PetLevelAchievementLoader::Load(const std::string& filePath) {
  Load_<PetLevelAchievement>(filePath, [](const GameFramework::RowDataSet& row) {
    auto setting = Step<PetLevelAchievement>(row, AchievementType::PetLevel, 4, 5, 7);
    setting->catId = Int(row, 3);
    return setting;
  });
}

void PetBubbleGameAchievementLoader::Load(const std::string& filePath) {
  Load_<PetBubbleGameAchievement>(filePath, [](const GameFramework::RowDataSet& row) {
    auto setting = Step<PetBubbleGameAchievement>(row, AchievementType::PetBubbleGame, 4, 5, 7);
    // The cell holds the enum's number, so renumbering PetBubbleGameType would change the meaning
    // of existing tables.
    setting->gameType = static_cast<PetBubbleGameType>(Int(row, 3));
    return setting;
  });
}

void PetRoomLevelAchievementLoader::Load(const std::string& filePath) {
  Load_<PetRoomLevelAchievement>(filePath, [](const GameFramework::RowDataSet& row) {
    // This kind has no value of its own in column 3, so amount, award and text all sit one column
    // further left.
    return Step<PetRoomLevelAchievement>(row, AchievementType::PetRoomLevel, 3, 4, 6);
  });
}

void PinBallGameAchievementLoader::Load(const std::string& filePath) {
  Load_<PinBallGameAchievement>(filePath, [](const GameFramework::RowDataSet& row) {
    auto setting = Step<PinBallGameAchievement>(row, AchievementType::PinBallGame, 4, 5, 7);
    // Stored by number too, so PinBallGameRecordType has to keep its values in step with the
    // table.
    setting->RecordType = static_cast<PinBallGameRecordType>(Int(row, 3));
    return setting;
  });
}

// ---- The step lookups ----

AchievementSettingGetter::AchievementSettingGetter(
    std::shared_ptr<LampCountAchievementLoader> lampCount,
    std::shared_ptr<PetInteractiveAchievementLoader> petInteractive,
    std::shared_ptr<ConsumedTreasureAchievementLoader> consumedTreasure,
    std::shared_ptr<PetLevelAchievementLoader> petLevel,
    std::shared_ptr<IntimacyScoreAchievementLoader> intimacyScore,
    std::shared_ptr<PetBubbleGameAchievementLoader> petBubbleGame,
    std::shared_ptr<PetRoomLevelAchievementLoader> petRoomLevel,
    std::shared_ptr<PinBallGameAchievementLoader> pinBallGame)
    : loaders_{std::move(lampCount),    std::move(petInteractive), std::move(consumedTreasure),
               std::move(petLevel),     std::move(intimacyScore),  std::move(petBubbleGame),
               std::move(petRoomLevel), std::move(pinBallGame)} {}

const AchievementLoader& AchievementSettingGetter::LoaderOf_(AchievementType questType) const {
  // The kind is asked of each loader, so the order of the list does not matter. Null entries are
  // skipped, and a kind that no loader reports reaches the throw.
  for (const auto& loader : loaders_)
    if (loader && loader->GetAchievementType() == questType) return *loader;
  throw GameFramework::Exception("cant find loader");
}

std::shared_ptr<const AchievementSetting> AchievementSettingGetter::GetAchieveSetting(
    AchievementType questType, int questId, int progress) const {
  auto setting = LoaderOf_(questType).Get(questId, progress);
  // Callers can use the result without a null check, because a missing step never gets past this
  // point.
  if (!setting) {
    throw GameFramework::Exception(fmt::format("cant find achievement type: {},quest_id: {}, progress{}",
                                               AchievementTypeName(questType), questId, progress));
  }
  return setting;
}

bool AchievementSettingGetter::CanProgress(AchievementType questType, int questId, int progress) const {
  // Throws for an unknown kind, and also for a quest without rows, so false always means that the
  // quest exists.
  return LoaderOf_(questType).CanProgress(questId, progress);
}

bool AchievementSettingGetter::IsReachLastProgress(AchievementType questType, int questId,
                                                   int progress) const {
  return LoaderOf_(questType).IsReachLastProgress(questId, progress);
}

// ---- The tabs ----

void InteractiveAndPetAchievementSettingLoader::Load(const std::string& filePath) {
  std::shared_ptr<GameFramework::CsvTable> table = csvTableLoader_->Load(filePath, 1);
  std::vector<InteractiveAndPetLevelAchievementSetting> rows;
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    const GameFramework::RowDataSet row = table->GetRowDataSet(i);
    // Filled by position: columns 0 to 3 go to id, tag_id, quest_type and quest_id, so reordering
    // the struct's fields would mix up the values.
    rows.push_back({Int(row, 0), Int(row, 1), static_cast<AchievementType>(Int(row, 2)), Int(row, 3)});
  }
  // Added only after every row has parsed, so a bad cell leaves settings_ unchanged.
  settings_.insert(settings_.end(), rows.begin(), rows.end());
}

std::vector<InteractiveAndPetLevelAchievementSetting> InteractiveAndPetAchievementSettingLoader::OfTag_(
    int tag) const {
  // The caller gets copies in file order, and an empty list when no row has the tag.
  std::vector<InteractiveAndPetLevelAchievementSetting> slots;
  for (const auto& setting : settings_)
    if (setting.tag_id == tag) slots.push_back(setting);
  return slots;
}

void DailyAchievementSettingLoader::Load(const std::string& filePath) {
  std::shared_ptr<GameFramework::CsvTable> table = csvTableLoader_->Load(filePath, 1);
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    const GameFramework::RowDataSet row = table->GetRowDataSet(i);
    const auto questType = static_cast<AchievementType>(Int(row, 2));
    const int repeatId = Int(row, 3);
    const int questId = Int(row, 4);
    // Slots go into the holder as rows are read, because a later row must find the slot an earlier
    // one added. Two rows with repeat id 5 and quests 11 and 12 give one slot holding both quests.
    if (auto* slot = dailyAchievementSettingTableHolder_->GetDailyAchievementSettingByRepeatID(repeatId)) {
      slot->AddQuestId(questId);
      // The slot keeps the tag and kind of its first row; those of later rows with the same repeat
      // id are not stored.
      continue;
    }
    DailyAchievementSetting slot;
    // The slot's id is the repeat id as well; column 0 of the table is not read.
    slot.id = repeatId;
    slot.tag_id = Int(row, 1);
    slot.quest_type = questType;
    slot.repeat_id = repeatId;
    slot.AddQuestId(questId);
    dailyAchievementSettingTableHolder_->Add(std::move(slot));
  }
}

std::vector<int> ApparelAchievementAwardSettingParser::ParseSetting(const std::string& setting) const {
  // "A12_3" splits at 'A' into an empty piece and "12_3", and that splits at '_' into 12 and 3,
  // giving {12, 3}.
  const std::vector<std::string> byA = GameFramework::SplitAt(setting, 'A');
  const std::vector<std::string> ids =
      byA.size() > 1 ? GameFramework::SplitAt(byA[1], '_') : std::vector<std::string>{};
  // There are always two elements, so callers may index both; text without an 'A' gives {0, 0}.
  return {IntOrZero(ids, 0), IntOrZero(ids, 1)};
}

// Each line pairs with an ENGINE_DI_FACTORY_DECL in the header, so a class added there needs its
// line here too.
ENGINE_DI_FACTORY(LampCountAchievementLoader)
ENGINE_DI_FACTORY(IntimacyScoreAchievementLoader)
ENGINE_DI_FACTORY(ConsumedTreasureAchievementLoader)
ENGINE_DI_FACTORY(PetInteractiveAchievementLoader)
ENGINE_DI_FACTORY(PetLevelAchievementLoader)
ENGINE_DI_FACTORY(PetBubbleGameAchievementLoader)
ENGINE_DI_FACTORY(PetRoomLevelAchievementLoader)
ENGINE_DI_FACTORY(PinBallGameAchievementLoader)
ENGINE_DI_FACTORY(AchievementSettingGetter)
ENGINE_DI_FACTORY(InteractiveAndPetAchievementSettingLoader)
ENGINE_DI_FACTORY(DailyAchievementSettingLoader)
ENGINE_DI_FACTORY(ApparelAchievementAwardSettingParser)

}  // namespace GameLogic::AchievementSystem
