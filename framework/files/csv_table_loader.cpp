/*
 * Fills tables from CSV files through a line scanner, either row by row or with columns turned
 * into rows. Each of the two ways refills a table of its own and hands out a shared pointer to it,
 * so a later load of the same kind changes what earlier callers hold. CsvTableLoader sets the
 * start indexes before each scan, so none carries over from an earlier load.
 */
#include "framework/files/csv_table_loader.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/files/text_split.h"
#include "framework/logging/content_builder.h"

namespace GameFramework {

namespace {

// Registers a callback for one scan and drops it afterwards, so the scanner never keeps a dangling owner.
void ScanWith(FileScanner& scanner, const std::string& path, FileScanner::ParseCallback callback) {
  // Resetting in a destructor also covers a scan that throws.
  struct Reset {
    FileScanner& scanner;
    ~Reset() {
      scanner.RegisterOnParse([](const std::string&) {});
    }
  } reset{scanner};
  scanner.RegisterOnParse(std::move(callback));
  scanner.ScanFileLineByLine(path);
}

}  // namespace

CSVTransposeHandler::CSVTransposeHandler(std::shared_ptr<FileScanner> fileScanner,
                                         std::shared_ptr<Logging::CsvContentBuilder> csvContentBuilder)
    : fileScanner_(std::move(fileScanner)),
      csvContentBuilder_(std::move(csvContentBuilder)),
      table_(std::make_shared<CsvTable>()) {}

void CSVTransposeHandler::Transpose(const std::string& filePath) {
  if (startColumnIndex_ < 0)
    throw ArgumentOutOfRangeException(fmt::format("start column {}", startColumnIndex_));
  filePath_ = filePath;
  rowStrings_.clear();
  ScanWith(*fileScanner_, filePath,
           [this](const std::string& line) { rowStrings_.push_back(SplitAt(line, ',')); });
  // Checked before the Clear below, so a file without rows leaves the previous table content in
  // place.
  if (rowStrings_.empty()) throw IOException("row data is empty, in file: " + filePath);
  table_->Clear();
  // The first row fixes the column count: extra cells in longer rows are ignored, and a start
  // column at or past the count gives an empty table.
  const std::size_t columns = rowStrings_.front().size();
  std::vector<std::string> cells;
  const auto start = static_cast<std::size_t>(startColumnIndex_);
  for (std::size_t k = 0; start + k < columns; ++k) {
    const std::size_t column = start + k;
    cells.clear();
    for (std::size_t row = 0; row < rowStrings_.size(); ++row) {
      if (column >= rowStrings_[row].size()) {
        throw IndexOutOfRangeException(fmt::format("row {} of {} has {} cells, column {} is missing", row,
                                                   filePath, rowStrings_[row].size(), column));
      }
      cells.push_back(rowStrings_[row][column]);
    }
    // The leading number is k, not the file's column: with start 1 and rows "a,1,2" and "b,3,4",
    // the first output row is "0," followed by the formatted cells 1 and 3.
    table_->AddRowData(std::to_string(k) + "," + csvContentBuilder_->Format(cells));
  }
}

std::shared_ptr<CsvTable> CsvTableLoader::Load(const std::string& filePath, int startRowIndex) {
  // The callback only appends, so old rows must go first; a failed scan then leaves none of them
  // behind.
  table_->Clear();
  fileScanner_->SetStartReadingRowIndex(startRowIndex);
  CsvTable& table = *table_;
  ScanWith(*fileScanner_, filePath, [&table](const std::string& line) { table.AddRowData(line); });
  return table_;
}

std::shared_ptr<CsvTable> CsvTableLoader::LoadTranspose(const std::string& filePath, int startRowIndex,
                                                        int startColumnIndex) {
  csvTransposeHandler_->SetStartReadingRowIndex(startRowIndex);
  csvTransposeHandler_->SetStartReadingColumnIndex(startColumnIndex);
  csvTransposeHandler_->Transpose(filePath);
  return csvTransposeHandler_->GetCsvRowTable();
}

ENGINE_DI_FACTORY(CSVTransposeHandler)
ENGINE_DI_FACTORY(CsvTableLoader)

}  // namespace GameFramework
