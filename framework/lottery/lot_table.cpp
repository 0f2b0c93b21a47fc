/*
 * Keeps one LotContainer per table row, all drawing from the same generator, and combines drawing
 * and counting for the row chosen with SetCurrentIndex, which is row 0 at first.
 */
#include "framework/lottery/lot_table.h"

#include <string>

#include "framework/exceptions.h"
#include "framework/files/serial_value_set.h"

namespace GameFramework::Lottery {

LotTable::LotTable(const SerialValueSetTable& table, std::shared_ptr<Engine::Random> random) {
  for (int i = 0; i < table.Count(); ++i) {
    auto row = table.GetValueSet(i);
    if (!row) throw ArgumentException("LotTable: no row with key " + std::to_string(i));
    containers_.emplace_back(row->values, random);
  }
}

void LotTable::SetCurrentIndex(int index) {
  if (index < 0) throw ArgumentOutOfRangeException("index can't less than 0");
  if (index >= Count()) {
    throw ArgumentOutOfRangeException("index can't more than table count(" + std::to_string(Count()) + ")");
  }
  // Set after both checks, so a refused index leaves the current row as it was.
  currentIndex_ = index;
}

int LotTable::Draw() {
  LotContainer& container = GetContainer(currentIndex_);
  int result = container.Draw();
  container.AddCount(result, 1);
  return result;
}

LotContainer& LotTable::GetContainer(int index) {
  // Draw comes through here too, so an empty table throws at its start index 0.
  if (index < 0 || index >= Count()) {
    throw ArgumentOutOfRangeException("LotTable: no row at " + std::to_string(index) + " of " +
                                      std::to_string(Count()));
  }
  return containers_[static_cast<std::size_t>(index)];
}

}  // namespace GameFramework::Lottery
