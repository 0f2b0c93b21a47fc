/*
 * Loads a CSV table into memory on construction and passes its lines, split into cells, to a
 * reader callback. A cell parser either throws, and ForEachLine then adds the path and line, or
 * logs the bad cell and carries on with 0. Weights parsed as fractions of 1 can afterwards be
 * checked as a sum.
 */
#include "pinball/cups/pin_ball_table_file.h"

#include <fmt/format.h>

#include <cmath>

#include "framework/files/int_parser.h"
#include "framework/files/text_split.h"
#include "framework/logging/game_logger.h"

namespace GameLogic::PinBall {

GameFramework::ArgumentException TableIndexOutOfRange(int index, int count) {
  return GameFramework::ArgumentException(
      fmt::format("table index({}) out of range, total table count is {}", index, count));
}

// path_ is declared before lines_, so the load reads the filled member and not the moved-from
// argument.
PinBallTableFile::PinBallTableFile(const GameFramework::CSVLoader& loader, std::string path)
    : path_(std::move(path)), lines_(loader.LoadCSVFile(path_)) {}

PinBallTableFile::Cells PinBallTableFile::CellsOf(int line) const {
  return GameFramework::SplitAt(Line(line), ',');
}

// The first failing line ends the loop. A SettingException raised by read is caught here as well,
// so a callback that calls Fail itself gets the place in its message twice.
void PinBallTableFile::ForEachLine(int firstLine,
                                   const std::function<void(int line, const Cells& cells)>& read) const {
  for (int line = firstLine; line < LineCount(); ++line) {
    try {
      read(line, CellsOf(line));
    } catch (const GameFramework::Exception& error) {
      Fail(line, error.what());
    }
  }
}

void PinBallTableFile::Fail(int line, const std::string& message) const {
  throw SettingException(fmt::format("{} ({}, line {})", message, path_, line));
}

void PinBallTableFile::Fail(const std::string& message) const {
  throw SettingException(fmt::format("{} ({})", message, path_));
}

// The reference points into cells, and the cells ForEachLine passes last only for that callback,
// so copy what must outlive it.
const std::string& CellAt(const PinBallTableFile::Cells& cells, int index) {
  if (index < 0 || index >= static_cast<int>(cells.size())) {
    throw GameFramework::IndexOutOfRangeException(
        fmt::format("the line has {} cells, cell {} is read", cells.size(), index));
  }
  return cells[static_cast<std::size_t>(index)];
}

void ThrowNoElement(int index, int count) {
  throw GameFramework::IndexOutOfRangeException(fmt::format("element {} of {} is read", index, count));
}

// Without a '%' find returns npos and substr keeps the whole text, so "12.5%" and "12.5" both give
// 0.125.
float ParsePercentCell(const std::string& text) {
  return GameFramework::ParseFloatCell(text.substr(0, text.find('%'))) / 100.0f;
}

namespace {

template <class Parse>
auto ParseOrZero(const PinBallTableFile& file, int line, const std::string& text, Parse parse) {
  // Only a FormatException turns into 0; other exceptions pass on to the caller.
  try {
    return parse(text);
  } catch (const GameFramework::FormatException& error) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             fmt::format("{} read as 0 ({}, line {})", error.what(), file.Path(), line));
    return decltype(parse(text)){};
  }
}

// Weights off 100 % by more than this many percent are reported.
constexpr float kSumTolerance = 0.2f;

}  // namespace

void WarnUnlessWholeHundred(const PinBallTableFile& file, int line, const std::vector<float>& weights) {
  float sum = 0.0f;
  for (float weight : weights) sum += weight * 100.0f;
  // Three weights of 0.333 add up to 99.9 and pass; three of 0.33 add up to 99 and are logged, as
  // is an empty list with its sum of 0.
  if (std::abs(sum - 100.0f) <= kSumTolerance) return;
  Logging::GameLogger::Log(
      Logging::LogLevelEnum::Warn,
      fmt::format("the weights add up to {:g}%, not 100% ({}, line {})", sum, file.Path(), line));
}

int ParseIntOrZero(const PinBallTableFile& file, int line, const std::string& text) {
  return ParseOrZero(file, line, text, GameFramework::ParseIntCell);
}

float ParsePercentOrZero(const PinBallTableFile& file, int line, const std::string& text) {
  return ParseOrZero(file, line, text, ParsePercentCell);
}

}  // namespace GameLogic::PinBall
