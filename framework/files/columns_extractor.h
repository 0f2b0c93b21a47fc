#pragma once
// Views a flat float array as consecutive sets of a fixed number of values.
#include <memory>
#include <optional>
#include <vector>

#include "engine/container/deps.h"
#include "framework/files/segment_value_getter.h"

namespace GameFramework {

class ColumnsExtractor {
 public:
  using Inject = Engine::DI::Deps<SegmentValueGetter<float>>;
  explicit ColumnsExtractor(std::shared_ptr<SegmentValueGetter<float>> segmentGetter)
      : segmentGetter_(std::move(segmentGetter)) {}
  void SetRawDatas(std::vector<float> rawDatas) { rawDatas_ = std::move(rawDatas); }
  void SetColumnsOfOneSet(int columns) { columnsOfOneSet_ = columns; }
  // Whole sets only; a set size <= 0 raises "column of one set must greater than zero".
  int GetTotalSkills() const;
  // The values of set index; "setting is null, please specify first" before SetRawDatas.
  std::vector<float> ParseSetting(int index) const;
  // Value number column of every whole set, in set order.
  std::vector<float> ExtractIndexOfColumns(int column) const;

 private:
  const std::vector<float>& RawDatas_() const;
  std::optional<std::vector<float>> rawDatas_;
  int columnsOfOneSet_ = 0;
  std::shared_ptr<SegmentValueGetter<float>> segmentGetter_;
};
ENGINE_DI_FACTORY_DECL(ColumnsExtractor)

}  // namespace GameFramework
