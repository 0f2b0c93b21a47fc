#pragma once
// Reading the pin-ball setting tables: one CSV file of the asset folder, its header skipped, each line split
// on ','. A fault found while a line is read becomes a SettingException naming the file and the line, so a
// broken shipped table says where it is broken.
#include <functional>
#include <string>
#include <vector>

#include "framework/exceptions.h"
#include "framework/files/csv_loader.h"

namespace GameLogic::PinBall {

// Inconsistent setting tables.
class SettingException : public GameFramework::Exception {
 public:
  explicit SettingException(const std::string& message) : Exception(message) {}
  const char* TypeName() const override { return "SettingException"; }
};

// "table index(<index>) out of range, total table count is <count>": a row selection past the table.
GameFramework::ArgumentException TableIndexOutOfRange(int index, int count);

class PinBallTableFile {
 public:
  using Cells = std::vector<std::string>;
  // Reads the file at once; a missing or blank file fails in the CSV reader, naming it.
  PinBallTableFile(const GameFramework::CSVLoader& loader, std::string path);

  const std::string& Path() const { return path_; }
  // Lines of the file, the header included.
  int LineCount() const { return static_cast<int>(lines_.size()); }
  // Line `line` (0 is the header), whole and split on ','.
  const std::string& Line(int line) const { return lines_.at(static_cast<std::size_t>(line)); }
  Cells CellsOf(int line) const;
  // Runs `read` on every line from `firstLine` on; a game exception it raises comes out as a SettingException
  // with the same message, naming the file and the line.
  void ForEachLine(int firstLine, const std::function<void(int line, const Cells& cells)>& read) const;
  // "<message> (<path>, line <line>)".
  [[noreturn]] void Fail(int line, const std::string& message) const;
  // "<message> (<path>)".
  [[noreturn]] void Fail(const std::string& message) const;

 private:
  std::string path_;
  std::vector<std::string> lines_;
};

[[noreturn]] void ThrowNoElement(int index, int count);
// Element `index` of a table's rows or of one row, or IndexOutOfRangeException.
template <class Row>
const auto& ElementAt(const Row& row, int index) {
  if (index < 0 || index >= static_cast<int>(row.size())) ThrowNoElement(index, static_cast<int>(row.size()));
  return row[static_cast<std::size_t>(index)];
}
// Cell `index` of a line; a shorter line is an error.
const std::string& CellAt(const PinBallTableFile::Cells& cells, int index);
// A weight written as a percentage, with or without a trailing "%": the number before it / 100.
float ParsePercentCell(const std::string& text);
// A whole number; a cell that is not one reads as 0 and is logged at Error with the file and the line.
int ParseIntOrZero(const PinBallTableFile& file, int line, const std::string& text);
// The same for a percentage.
float ParsePercentOrZero(const PinBallTableFile& file, int line, const std::string& text);
// Logs at Warn, with the file and the line, weights (fractions of 1) that do not add up to 100 %.
void WarnUnlessWholeHundred(const PinBallTableFile& file, int line, const std::vector<float>& weights);

}  // namespace GameLogic::PinBall
