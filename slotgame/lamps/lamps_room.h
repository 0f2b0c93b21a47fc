#pragma once
// The per-lamp light counters: several lights may hold one lamp lit, and it darkens when the last leaves.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::LittlePirrinGame {

class IBrightLampsView;

class LampsRoomModel {
 public:
  explicit LampsRoomModel(std::vector<int> guessCountsInRooms)
      : guessCountsInRooms_(std::move(guessCountsInRooms)) {}

  // Each raises IndexOutOfRangeException for a lamp off the ring.
  void CheckIn(int lampId);
  // Never below 0.
  void CheckOut(int lampId);
  void ClearRoomOf(int lampId);
  void ClearAllRooms();
  bool IsEmpty(int lampId) const;
  int GetCount(int lampId) const;
  int GetTotal() const { return static_cast<int>(guessCountsInRooms_.size()); }

 private:
  std::size_t Index_(int lampId) const;
  int& Room_(int lampId);

  std::vector<int> guessCountsInRooms_;
};

class LampRoomHolder {
 public:
  using Inject = Engine::DI::Deps<IBrightLampsView, LampsRoomModel>;
  LampRoomHolder(std::shared_ptr<IBrightLampsView> brightLampsView,
                 std::shared_ptr<LampsRoomModel> lampsRoomModel)
      : brightLampsView_(std::move(brightLampsView)), lampsRoomModel_(std::move(lampsRoomModel)) {}

  // One more light on the lamp; it is lit.
  void CheckIn(int lampId);
  // One light fewer; dark once none is left.
  void CheckOut(int lampId);
  void ClearAllLamps();
  // Redraws every lamp from its counter.
  void Refresh();
  int GetOneClockWiseFrom(int currentLamp) const;
  int GetOneCounterClockwiseFrom(int currentLamp) const;
  int GetTotal() const { return lampsRoomModel_->GetTotal(); }

 private:
  std::shared_ptr<IBrightLampsView> brightLampsView_;
  std::shared_ptr<LampsRoomModel> lampsRoomModel_;
};
ENGINE_DI_FACTORY_DECL(LampRoomHolder)

}  // namespace GameLogic::LittlePirrinGame
