#include "petroom/widgets/panel_index_holder.h"

#include <algorithm>

#include "engine/container/factory.h"
#include "framework/exceptions.h"

namespace GameLogic::PetRoomSystem {

void PanelIndexHolder::SetIndexRange(int buttonsPerPage, int entryCount) {
  if (buttonsPerPage <= 0) throw GameFramework::ArgumentOutOfRangeException("buttonsPerPage");
  const int pages = entryCount / buttonsPerPage + (entryCount % buttonsPerPage != 0 ? 1 : 0);
  // An empty list still shows its one (empty) page, which the iterator can hold.
  pageIndexAmount_ = std::max(0, pages - 1);
  iterator_.SetRange(0, pageIndexAmount_);
}

void PanelIndexHolder::SwitchToPage(int pageIndex) {
  for (int step = 0; step <= pageIndexAmount_; ++step) {
    Next();
    if (GetCurrentIndex() == pageIndex) return;
  }
}

ENGINE_DI_FACTORY(PanelIndexHolder)

}  // namespace GameLogic::PetRoomSystem
