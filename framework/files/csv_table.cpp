/*
 * Keeps rows as raw text and splits one into cells only when asked, so each GetRowDataSet call
 * splits anew and returns cells that outlive a Clear of the table.
 */
#include "framework/files/csv_table.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/files/text_split.h"

namespace GameFramework {

const std::string& RowDataSet::Get(int index) const {
  // The negative test comes first because it raises a different exception type from an index past
  // the end.
  if (index < 0) throw IndexOutOfRangeException(fmt::format("cell index {} is negative", index));
  if (index >= GetTotal())
    throw Exception(fmt::format("index out of range, index: {}, total:{}", index, GetTotal()));
  return data_[static_cast<std::size_t>(index)];
}

std::vector<std::string> RowDataSet::GetSegmentData(int fromIndex, int total) const {
  return extractor_.GetSegmentValues(data_, fromIndex, total);
}

const std::string& CsvTable::GetRowData(int index) const {
  if (index < 0 || index >= GetTotalCounts()) {
    throw Exception(fmt::format("index: {} out of range: {}", index, GetTotalCounts()));
  }
  return rowData_[static_cast<std::size_t>(index)];
}

RowDataSet CsvTable::GetRowDataSet(int index) const {
  return RowDataSet(extractor_, SplitAt(GetRowData(index), ','));
}

ENGINE_DI_FACTORY(CsvTable)

}  // namespace GameFramework
