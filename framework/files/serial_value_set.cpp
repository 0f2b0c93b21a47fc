/*
 * Builds tables of integer-keyed rows from comma-separated text. A table's AddNewSet makes a set
 * of its own kind, FillSet_ splits the row and feeds the cells through the virtual AddValue, and
 * AddSet stores the set unless its key is taken. Lookups go through FindSet_ in the base and are
 * cast back to the table's kind.
 */
#include "framework/files/serial_value_set.h"

#include <fmt/format.h>

#include "framework/exceptions.h"
#include "framework/files/csv_loader.h"
#include "framework/files/int_parser.h"
#include "framework/files/text_split.h"

namespace GameFramework {

namespace {

template <typename T>
std::string SetText(int index, const std::vector<T>& values) {
  // Index 3 with 1.5 and 2.5 gives "Index :3 Set :1.5 ,2.5".
  std::string text = "Index :" + std::to_string(index) + " Set :";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += " ,";
    text += fmt::format("{}", values[i]);
  }
  return text;
}

}  // namespace

std::string SerialValueSet::ToString() const { return SetText(index, values); }
void SerialValueSet::AddValue(const std::string& text) { values.push_back(ParseFloatCell(text)); }
std::string RawSerialValueSet::ToString() const { return SetText(index, values); }
void RawSerialValueSet::AddValue(const std::string& text) { values.push_back(text); }

void SerialValueSetTableBase::AddSet(std::shared_ptr<SerialValueSetBase> set) {
  for (const auto& existing : sets_) {
    if (existing->index == set->index) throw Exception("Can't add exist serialValueSet " + set->ToString());
  }
  sets_.push_back(std::move(set));
}

void SerialValueSetTableBase::FillSet_(SerialValueSetBase& set, const std::string& rawData) const {
  std::vector<std::string> cells = SplitAt(rawData, ',');
  // SplitAt returns at least one piece, so cells[0] exists even for an empty row, which then fails
  // as a number.
  set.index = ParseIntCell(cells[0]);
  for (std::size_t i = 1; i < cells.size(); ++i) set.AddValue(cells[i]);
}

std::shared_ptr<SerialValueSetBase> SerialValueSetTableBase::FindSet_(int index) const {
  // With keys 0, 1 and 5 the count is 3: asking for 5 raises, while asking for 2 passes here and
  // ends in nullptr.
  if (index < 0 || index >= Count()) {
    throw IndexOutOfRangeException(fmt::format("Table Count:{} Index:{}", Count(), index));
  }
  for (const auto& set : sets_) {
    if (set->index == index) return set;
  }
  return nullptr;
}

void SerialValueSetTable::AddNewSet(const std::string& rawData) {
  auto set = std::make_shared<SerialValueSet>();
  // Filling comes first because AddSet compares the key; a row that fails to parse also leaves the
  // table unchanged.
  FillSet_(*set, rawData);
  AddSet(set);
}

std::shared_ptr<SerialValueSet> SerialValueSetTable::GetValueSet(int index) const {
  // AddSet is public and takes either kind of set, so the cast can give null, just as a key that
  // was not found does.
  return std::dynamic_pointer_cast<SerialValueSet>(FindSet_(index));
}

void RawSerialValueSetTable::AddNewSet(const std::string& rawData) {
  auto set = std::make_shared<RawSerialValueSet>();
  FillSet_(*set, rawData);
  AddSet(set);
}

std::shared_ptr<RawSerialValueSet> RawSerialValueSetTable::GetValueSet(int index) const {
  return std::dynamic_pointer_cast<RawSerialValueSet>(FindSet_(index));
}

std::shared_ptr<RawSerialValueSetTable> RawSerialValueSetLoader::Load(const std::string& fileName) const {
  auto table = std::make_shared<RawSerialValueSetTable>();
  std::vector<std::string> lines = CSVLoader(folders_).LoadCSVFile(fileName);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // "7" is skipped as too short, while "12" becomes a set with key 12 and no values.
    if (lines[i].size() > 1) table->AddNewSet(lines[i]);
  }
  return table;
}

}  // namespace GameFramework
