#pragma once
// A table of raw CSV row texts and the cells of one row.
#include <memory>
#include <string>
#include <vector>

#include "framework/files/segment_value_getter.h"

namespace GameFramework {

// The cells of one row, in column order.
class RowDataSet {
 public:
  RowDataSet(SegmentValueGetter<std::string> extractor, std::vector<std::string> data)
      : extractor_(extractor), data_(std::move(data)) {}
  // Cell at index; at or past the cell count a general error, negative an index error.
  const std::string& Get(int index) const;
  std::vector<std::string> GetSegmentData(int fromIndex, int total) const;
  int GetTotal() const { return static_cast<int>(data_.size()); }

 private:
  SegmentValueGetter<std::string> extractor_;
  std::vector<std::string> data_;
};

class CsvTable {
 public:
  void AddRowData(const std::string& text) { rowData_.push_back(text); }
  // Keeps the storage for the next fill.
  void Clear() { rowData_.clear(); }
  int GetTotalCounts() const { return static_cast<int>(rowData_.size()); }
  // The raw row text; outside 0..count-1 "index: {0} out of range: {1}".
  const std::string& GetRowData(int index) const;
  // The row split at every ','.
  RowDataSet GetRowDataSet(int index) const;

 private:
  std::vector<std::string> rowData_;
  SegmentValueGetter<std::string> extractor_;
};
ENGINE_DI_FACTORY_DECL(CsvTable)

}  // namespace GameFramework
