#pragma once
// One lottery per row of a keyed value table; draws come from the current row.
#include <memory>
#include <vector>

#include "framework/lottery/lot_container.h"

namespace GameFramework {
class SerialValueSetTable;
}

namespace GameFramework::Lottery {

class LotTable {
 public:
  // Rows are taken by key 0, 1, ... up to the table's count; a missing key is an argument error.
  LotTable(const SerialValueSetTable& table, std::shared_ptr<Engine::Random> random);
  void SetCurrentIndex(int index);
  int GetCurrentIndex() const { return currentIndex_; }
  // Draws from the current row and counts the result.
  int Draw();
  int Count() const { return static_cast<int>(containers_.size()); }
  LotContainer& GetContainer(int index);

 private:
  std::vector<LotContainer> containers_;
  int currentIndex_ = 0;
};

}  // namespace GameFramework::Lottery
