#pragma once
// The client's CSV definition tables as the server reads them: the first row is a header, empty lines
// are skipped, cells are split on every comma (no quoting), as the client's loaders do.
#include <cstddef>
#include <string>
#include <vector>

namespace LocalServer {

struct CsvRow {
  int line = 0;  // 1-based line in the file
  std::vector<std::string> cells;
};

class DefinitionCsvFile {
 public:
  // Reads the file; throws std::runtime_error naming the path when it is missing, has no data rows or a
  // row has fewer than minCells cells.
  DefinitionCsvFile(std::string path, std::size_t minCells);

  const std::vector<CsvRow>& Rows() const { return rows_; }
  // The cell as a decimal integer; throws std::runtime_error naming the path and line when it is none.
  int Int(const CsvRow& row, std::size_t column) const;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::vector<CsvRow> rows_;
};

}  // namespace LocalServer
