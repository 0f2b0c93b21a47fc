#pragma once
// Filling the scene's shared tables from CSV files, row-wise or column-wise.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/files/csv_table.h"
#include "framework/files/game_file_loader.h"

namespace Logging {
class CsvContentBuilder;
}  // namespace Logging

namespace GameFramework {

// Reads a file column-wise: output row k is "k," + column (start + k) of every row.
class CSVTransposeHandler {
 public:
  using Inject = Engine::DI::Deps<FileScanner, Logging::CsvContentBuilder>;
  CSVTransposeHandler(std::shared_ptr<FileScanner> fileScanner,
                      std::shared_ptr<Logging::CsvContentBuilder> csvContentBuilder);
  void SetStartReadingRowIndex(int index) { fileScanner_->SetStartReadingRowIndex(index); }
  void SetStartReadingColumnIndex(int index) { startColumnIndex_ = index; }
  // No rows raise "row data is empty, in file: "; a row shorter than the first an index error.
  void Transpose(const std::string& filePath);
  // The handler's one table, refilled by the next Transpose.
  std::shared_ptr<CsvTable> GetCsvRowTable() const { return table_; }
  const std::string& GetRow(int index) const { return table_->GetRowData(index); }

 private:
  std::shared_ptr<FileScanner> fileScanner_;
  std::shared_ptr<Logging::CsvContentBuilder> csvContentBuilder_;
  std::shared_ptr<CsvTable> table_;
  std::vector<std::vector<std::string>> rowStrings_;
  int startColumnIndex_ = 0;
  std::string filePath_;
};
ENGINE_DI_FACTORY_DECL(CSVTransposeHandler)

// The scene's one table loader. Every Load clears and refills the same table, so a caller reads the
// returned table completely before anyone loads again, and never keeps it.
class CsvTableLoader {
 public:
  using Inject = Engine::DI::Deps<FileScanner, CSVTransposeHandler, CsvTable>;
  CsvTableLoader(std::shared_ptr<FileScanner> fileScanner,
                 std::shared_ptr<CSVTransposeHandler> csvTransposeHandler, std::shared_ptr<CsvTable> table)
      : fileScanner_(std::move(fileScanner)),
        csvTransposeHandler_(std::move(csvTransposeHandler)),
        table_(std::move(table)) {}
  std::shared_ptr<CsvTable> Load(const std::string& filePath, int startRowIndex);
  std::shared_ptr<CsvTable> LoadTranspose(const std::string& filePath, int startRowIndex,
                                          int startColumnIndex);

 private:
  std::shared_ptr<FileScanner> fileScanner_;
  std::shared_ptr<CSVTransposeHandler> csvTransposeHandler_;
  std::shared_ptr<CsvTable> table_;
};
ENGINE_DI_FACTORY_DECL(CsvTableLoader)

}  // namespace GameFramework
