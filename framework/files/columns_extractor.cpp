/*
 * Cuts one flat float list into equal sets by index arithmetic; the data and the set size must
 * both be given before sets are counted.
 */
#include "framework/files/columns_extractor.h"

#include <fmt/format.h>

#include "engine/container/factory.h"

namespace GameFramework {

const std::vector<float>& ColumnsExtractor::RawDatas_() const {
  if (!rawDatas_) throw Exception("setting is null, please specify first");
  return *rawDatas_;
}

int ColumnsExtractor::GetTotalSkills() const {
  if (columnsOfOneSet_ <= 0) throw Exception("column of one set must greater than zero");
  // Integer division drops an incomplete last set: 7 values in sets of 3 count as 2.
  return static_cast<int>(RawDatas_().size()) / columnsOfOneSet_;
}

std::vector<float> ColumnsExtractor::ParseSetting(int index) const {
  return segmentGetter_->GetSegmentValues(RawDatas_(), index * columnsOfOneSet_, columnsOfOneSet_);
}

std::vector<float> ColumnsExtractor::ExtractIndexOfColumns(int column) const {
  // While the set size is still 0 this rejects every column, before GetTotalSkills can raise its
  // own error.
  if (column < 0 || column >= columnsOfOneSet_) {
    throw IndexOutOfRangeException(fmt::format("column {} outside a set of {}", column, columnsOfOneSet_));
  }
  std::vector<float> values;
  const int sets = GetTotalSkills();
  for (int set = 0; set < sets; ++set) values.push_back(ParseSetting(set)[static_cast<std::size_t>(column)]);
  return values;
}

ENGINE_DI_FACTORY(ColumnsExtractor)

}  // namespace GameFramework
