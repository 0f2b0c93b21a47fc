/*
 * Reads the conversation CSV files into shared tables and answers lookups on them. Each loader
 * adds its rows to one table, and the holders give the conversation code a narrower view of it:
 * innate lines, the lines of one band, or band limits. Lines are grouped by conversation id and
 * filtered by band at each lookup. The loaders must have run before the holders are asked, since
 * an id or band that is not loaded throws.
 */
#include "bubbles/definitions/conversation_loaders.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/container/factory.h"
#include "framework/files/csv_table_loader.h"
#include "framework/files/int_parser.h"
#include "tutorial/bubble_tutorial_settings.h"

namespace GameLogic::PetBubbleSystem {

namespace {

// Turns a bad index into std::out_of_range with the name of what was looked up. The negative test
// is needed because the cast to size_t would make -1 a huge index.
template <class T>
const T& At(const std::vector<T>& list, int index, const char* what) {
  if (index < 0 || index >= static_cast<int>(list.size()))
    throw std::out_of_range(fmt::format("{} {} is outside the table's {}", what, index, list.size()));
  return list[static_cast<std::size_t>(index)];
}

// The lines of one band of a group, in file order.
std::vector<const Record*> Band(const SingleTypeConversationIdData& group, int interval) {
  // The pointers refer into group.Records, so they hold only while that list is unchanged; the
  // callers here use them within one call.
  std::vector<const Record*> lines;
  for (const Record& record : group.Records)
    if (record.interval == interval) lines.push_back(&record);
  return lines;
}

}  // namespace

void AllPetConversationTable::AddRecord(Record record, int conversationId) {
  // Groups are not created on demand, so the loader has to add them before the first record.
  if (conversationId < 0 || conversationId >= static_cast<int>(Data.size()))
    throw std::out_of_range(fmt::format("conversation id {} is above the last row's {}", conversationId,
                                        static_cast<int>(Data.size()) - 1));
  Data[static_cast<std::size_t>(conversationId)].Records.push_back(std::move(record));
}

const SingleTypeConversationIdData& AllPetConversationTable::GetSingleTypeConversationIdData(
    int conversationId) const {
  return At(Data, conversationId, "conversation id");
}

// The band number is the row's position in the table, counted from 0.
const IntervalRange& PetConversationIntervalTable::GetIntervalRange(int interval) const {
  return At(records, interval, "conversation band");
}

int PetConversationIntervalTableHolder::GetIntervalUpperLimit(int interval) const {
  return table_->GetIntervalRange(interval).Max;
}

int PetConversationIntervalTableHolder::GetIntervalMaximum() const { return table_->GetIntervalMaximum(); }

std::string InnateConversationTableHolder::GetConversation(int conversationId, int conversationIndex) const {
  // Innate lines are the records with band 0. The index counts within that band: for bands 0, 1, 0
  // in file order, index 1 is the third record.
  const auto lines = Band(table_->GetSingleTypeConversationIdData(conversationId), 0);
  return At(lines, conversationIndex, "innate line")->conversation;
}

int InnateConversationTableHolder::GetInnateConversationAmount(int conversationId) const {
  return static_cast<int>(Band(table_->GetSingleTypeConversationIdData(conversationId), 0).size());
}

std::string LevelConversationTableHolder::GetConversation(int conversationId, int currentInterval,
                                                          int currentIndex) const {
  const auto lines = Band(table_->GetSingleTypeConversationIdData(conversationId), currentInterval);
  return At(lines, currentIndex, "band line")->conversation;
}

// A band without lines gives 0, while an unknown conversation id throws.
int LevelConversationTableHolder::GetIntervalConversationAmount(int conversationId, int interval) const {
  return static_cast<int>(Band(table_->GetSingleTypeConversationIdData(conversationId), interval).size());
}

int PetConversationIntimacySettingTable::GetConversationIntimacy(int petId, int petLevel) const {
  // Tested before the table, so the tutorial's amount wins over a row for cat 0 at level 1.
  if (petId == 0 && petLevel == 1) return tutorialContent_->IncreaseIntimacyAmount;
  for (const auto& setting : petConversationIntimacySettings_) {
    if (setting.PetId != petId) continue;
    const auto& amounts = setting.IncreaseIntimacyAmounts;
    // Levels count from 1: with three amounts, level 3 reads the last one, and levels 0 and 4 give
    // 0.
    if (petLevel < 1 || static_cast<int>(amounts.size()) < petLevel) return 0;
    return amounts[static_cast<std::size_t>(petLevel - 1)];
  }
  return 0;
}

// Returns a pointer to the table's own row, the first one for the cat, or nullptr without a match,
// which callers must test.
const ConversationDiminishingDefine* ConversationDiminishingTable::Get(int petId) const {
  for (const auto& row : defines_)
    if (row.PetId == petId) return &row;
  return nullptr;
}

void PetConversationIntimacyLoader::Load(const std::string& fileName) {
  auto table = csv_->Load(fileName, 1);
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    const auto row = table->GetRowDataSet(i);
    PetConversationIntimacySetting setting;
    setting.PetId = GameFramework::ParseIntCell(row.Get(0));
    // Each cell after the id is the amount for the next level, so the row's width sets the highest
    // level that gives intimacy.
    for (int cell = 1; cell < row.GetTotal(); ++cell)
      setting.IncreaseIntimacyAmounts.push_back(GameFramework::ParseIntCell(row.Get(cell)));
    table_->Add(std::move(setting));
  }
}

void ConversationDiminishingLoader::Load(const std::string& fileName) {
  auto table = csv_->Load(fileName, 1);
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    const auto row = table->GetRowDataSet(i);
    ConversationDiminishingDefine define;
    define.PetId = GameFramework::ParseIntCell(row.Get(0));
    // The cells hold percentages: 80 becomes 0.8. The number of cells read is fixed by kRates, not
    // by the row's width.
    for (int cell = 1; cell <= kRates; ++cell)
      define.IntimacyRate.push_back(GameFramework::ParseFloatCell(row.Get(cell)) / 100.0f);
    table_->Add(std::move(define));
  }
}

void PetConversationLoader::Load(const std::string& fileName) {
  auto table = csv_->Load(fileName, 1);
  // The last row holds the highest id: one group per id up to it.
  const int last = GameFramework::ParseIntCell(table->GetRowDataSet(table->GetTotalCounts() - 1).Get(1));
  // Ids without lines still get an empty group, so the position in Data equals the id: a last id
  // of 3 makes groups 0 to 3. A row with a higher id than the last one makes AddRecord throw.
  for (int id = 0; id <= last; ++id) table_->AddNewSingleTypeConversationIdAmount();
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    const auto row = table->GetRowDataSet(i);
    const int id = GameFramework::ParseIntCell(row.Get(1));
    // Column 2 is the band and column 3 the text.
    table_->AddRecord({GameFramework::ParseIntCell(row.Get(2)), row.Get(3)}, id);
  }
}

void PetConversationIntervalLoader::Load(const std::string& fileName) {
  auto table = csv_->Load(fileName, 1);
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    const auto row = table->GetRowDataSet(i);
    // Column 0 is not read, so the order of the rows alone decides which band a range belongs to.
    table_->Add({GameFramework::ParseIntCell(row.Get(1)), GameFramework::ParseIntCell(row.Get(2))});
  }
}

ENGINE_DI_FACTORY(AllPetConversationTable)
ENGINE_DI_FACTORY(PetConversationIntervalTable)
ENGINE_DI_FACTORY(PetConversationIntervalTableHolder)
ENGINE_DI_FACTORY(InnateConversationTableHolder)
ENGINE_DI_FACTORY(LevelConversationTableHolder)
ENGINE_DI_FACTORY(PetConversationIntimacySettingTable)
ENGINE_DI_FACTORY(ConversationDiminishingTable)
ENGINE_DI_FACTORY(PetConversationIntimacyLoader)
ENGINE_DI_FACTORY(ConversationDiminishingLoader)
ENGINE_DI_FACTORY(PetConversationLoader)
ENGINE_DI_FACTORY(PetConversationIntervalLoader)

}  // namespace GameLogic::PetBubbleSystem
