#pragma once
// The page shown by a bag panel, wrapping at both ends.
#include "engine/container/deps.h"
#include "framework/toolkit/ranges.h"

namespace GameLogic::PetRoomSystem {

class PanelIndexHolder {
 public:
  // Pages 0 .. last for the entries; back to page 0. No entries give the one page 0; fewer than one button
  // per page raises ArgumentOutOfRangeException.
  void SetIndexRange(int buttonsPerPage, int entryCount);
  // A page outside the range leaves the current page as it was.
  void SwitchToPage(int pageIndex);
  void Next() { iterator_.Next(); }
  void Prev() { iterator_.Prev(); }
  int GetCurrentIndex() const { return iterator_.CurrentIndex(); }

 private:
  GameFramework::IndexIterator iterator_;
  int pageIndexAmount_ = 0;  // the last page
};
ENGINE_DI_FACTORY_DECL(PanelIndexHolder)

}  // namespace GameLogic::PetRoomSystem
