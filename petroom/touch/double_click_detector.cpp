/*
 * Pairs clicks through one flag and schedules its reset after each click.
 */
#include "petroom/touch/double_click_detector.h"

namespace GameLogic::PetRoomSystem {

void DoubleClickDetector::Click() {
  if (clickOnce_) {
    // Cleared before the callback runs, so a Click made from inside it counts as a new first
    // click.
    clickOnce_ = false;
    onDoubleClick_();
  } else {
    clickOnce_ = true;
  }
  eventInvoker_.Invoke(GameFramework::Timer::Action::Of<&DoubleClickDetector::ResetClickState>(this),
                       kClickSpan);
}

}  // namespace GameLogic::PetRoomSystem
