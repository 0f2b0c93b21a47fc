/*
 * Counts how many lights stand on each lamp and keeps the bright layer in step with those counts.
 * The holder changes the counter first and then the view, so a lamp off the ring raises in the
 * model before anything is drawn. Code that changes the shared model directly has to call Refresh
 * for the lamps to follow.
 */
#include "slotgame/lamps/lamps_room.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "slotgame/lamps/lamp_views.h"

namespace GameLogic::LittlePirrinGame {

std::size_t LampsRoomModel::Index_(int lampId) const {
  if (lampId < 0 || lampId >= GetTotal()) {
    throw GameFramework::IndexOutOfRangeException(
        fmt::format("lamp index out of range: {}, lamps: {}", lampId, GetTotal()));
  }
  return static_cast<std::size_t>(lampId);
}

int& LampsRoomModel::Room_(int lampId) { return guessCountsInRooms_[Index_(lampId)]; }

void LampsRoomModel::CheckIn(int lampId) { ++Room_(lampId); }

void LampsRoomModel::CheckOut(int lampId) {
  int& room = Room_(lampId);
  // Stops at 0: 2 becomes 1, 1 becomes 0 and 0 stays 0, so an extra check-out can't cancel a later
  // check-in.
  room = room - 1 < 0 ? 0 : room - 1;
}

void LampsRoomModel::ClearRoomOf(int lampId) { Room_(lampId) = 0; }

void LampsRoomModel::ClearAllRooms() { guessCountsInRooms_.assign(guessCountsInRooms_.size(), 0); }

bool LampsRoomModel::IsEmpty(int lampId) const { return GetCount(lampId) == 0; }

int LampsRoomModel::GetCount(int lampId) const { return guessCountsInRooms_[Index_(lampId)]; }

void LampRoomHolder::CheckIn(int lampId) {
  lampsRoomModel_->CheckIn(lampId);
  brightLampsView_->TurnOnLamp(lampId);
}

void LampRoomHolder::CheckOut(int lampId) {
  lampsRoomModel_->CheckOut(lampId);
  // With two lights on the lamp, the first check-out leaves 1 and the lamp lit; the second leaves
  // 0 and darkens it.
  if (lampsRoomModel_->IsEmpty(lampId)) brightLampsView_->TurnOffLamp(lampId);
}

void LampRoomHolder::ClearAllLamps() {
  lampsRoomModel_->ClearAllRooms();
  brightLampsView_->TurnOffAll();
}

void LampRoomHolder::Refresh() {
  brightLampsView_->TurnOffAll();
  for (int lamp = 0; lamp < GetTotal(); ++lamp) {
    if (!lampsRoomModel_->IsEmpty(lamp)) brightLampsView_->TurnOnLamp(lamp);
  }
}

int LampRoomHolder::GetOneClockWiseFrom(int currentLamp) const {
  // Wraps at the end of the ring: with 24 lamps, 22 gives 23 and 23 gives 0.
  return currentLamp + 1 >= GetTotal() ? 0 : currentLamp + 1;
}

int LampRoomHolder::GetOneCounterClockwiseFrom(int currentLamp) const {
  return currentLamp - 1 < 0 ? GetTotal() - 1 : currentLamp - 1;
}

ENGINE_DI_FACTORY(LampRoomHolder)

}  // namespace GameLogic::LittlePirrinGame
