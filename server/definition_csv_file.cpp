/*
 * Reads a whole table into memory in the constructor, checking only cell counts; text becomes a
 * number when Int is called, so a bad number surfaces there.
 */
#include "server/definition_csv_file.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <stdexcept>

namespace LocalServer {

DefinitionCsvFile::DefinitionCsvFile(std::string path, std::size_t minCells) : path_(std::move(path)) {
  std::ifstream in(path_, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("definition table {}: cannot read it", path_));
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    // Counted before any skip, so error messages give the file's own line numbers.
    ++line;
    // Binary mode keeps the CR of a CRLF ending; left in, it would make Int reject a last cell.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (line == 1 || text.empty()) continue;
    CsvRow row{line, {}};
    std::size_t start = 0;
    for (;;) {
      std::size_t comma = text.find(',', start);
      // "7,,x" gives "7", "" and "x"; a trailing comma adds an empty last cell.
      row.cells.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    if (row.cells.size() < minCells) {
      throw std::runtime_error(fmt::format("definition table {}: line {} has {} cells, {} needed", path_,
                                           line, row.cells.size(), minCells));
    }
    rows_.push_back(std::move(row));
  }
  if (rows_.empty()) throw std::runtime_error(fmt::format("definition table {}: no rows", path_));
}

int DefinitionCsvFile::Int(const CsvRow& row, std::size_t column) const {
  const std::string& cell = row.cells.at(column);
  int value = 0;
  auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  // from_chars stops at the first non-digit, so "12a" fails the end check; "-3" passes, while
  // "+3", " 3" and overflow fail.
  if (cell.empty() || error != std::errc() || end != cell.data() + cell.size()) {
    throw std::runtime_error(fmt::format("definition table {}: line {} column {}: {:?} is not an integer",
                                         path_, row.line, column, cell));
  }
  return value;
}

}  // namespace LocalServer
