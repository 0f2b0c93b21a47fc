/*
 * Computes the lamp-by-lamp track of a light round the ring in either direction, and shifts or
 * trims such tracks. The selector's SetUp must run before a track is requested, as it gives both
 * trackers the lamp count at which positions wrap. A track's length is worked out first and sizes
 * the vector, which is then filled. The spin speeds at the bottom stand apart from this and derive
 * from fixed base values.
 */
#include "slotgame/lamps/position_trackers.h"

#include <algorithm>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "slotgame/lamps/lamps_room.h"

namespace GameLogic::AnimationSystem {

// Goes through the derived tracker's length, so a missing lamp count throws here as well. A
// negative length, as from a negative round, becomes an empty track instead of a huge size after
// the cast.
std::vector<int> PositionTracker::CreatePositions(int start, int end, int round) const {
  return std::vector<int>(static_cast<std::size_t>(std::max(0, GetPositionsLength(start, end, round))), 0);
}

void PositionTracker::CheckSettingValidation_() const {
  if (countsOfOneRound_ == 0)
    throw GameFramework::InvalidOperationException("please specify counts of round");
}

// Counts both end lamps. With 24 lamps, start 20, end 3 and one round, end becomes 27 and the
// length is 24 + 27 - 20 + 1 = 32. Start equal to end with no rounds gives 1.
int ClockwisePositionTracker::GetPositionsLength(int start, int end, int round) const {
  CheckSettingValidation_();
  if (end < start) end += countsOfOneRound_;
  return round * countsOfOneRound_ + end - start + 1;
}

std::vector<int> ClockwisePositionTracker::GetPositionsTrack(int start, int end, int round) const {
  auto positions = CreatePositions(start, end, round);
  for (std::size_t i = 0; i < positions.size(); ++i)
    positions[i] = (start + static_cast<int>(i)) % countsOfOneRound_;
  return positions;
}
ENGINE_DI_FACTORY(ClockwisePositionTracker)

int CounterClockwisePositionTracker::GetPositionsLength(int start, int end, int round) const {
  CheckSettingValidation_();
  // A start below end has to pass 0 on the way down: with 24 lamps, 3 to 20 and no rounds, start
  // becomes 27 and the length 8, for 3, 2, 1, 0, 23, 22, 21, 20.
  if (start < end) start += countsOfOneRound_;
  return round * countsOfOneRound_ + start - end + 1;
}

std::vector<int> CounterClockwisePositionTracker::GetPositionsTrack(int start, int end, int round) const {
  auto positions = CreatePositions(start, end, round);
  // Must come after CreatePositions, which throws on a count of 0 before this line would divide by
  // it.
  int position = start % countsOfOneRound_;
  for (auto& entry : positions) {
    entry = position;
    position = position == 0 ? countsOfOneRound_ - 1 : position - 1;
  }
  return positions;
}
ENGINE_DI_FACTORY(CounterClockwisePositionTracker)

PositionTrackerSelector::PositionTrackerSelector(
    std::shared_ptr<CounterClockwisePositionTracker> counterClockwisePositionTracker,
    std::shared_ptr<ClockwisePositionTracker> clockwisePositionTracker,
    std::shared_ptr<LittlePirrinGame::LampRoomHolder> lampRoomHolder)
    : counterClockwisePositionTracker_(std::move(counterClockwisePositionTracker)),
      clockwisePositionTracker_(std::move(clockwisePositionTracker)),
      lampRoomHolder_(std::move(lampRoomHolder)) {}

// Reads the lamp total at this moment; if the total changes later, SetUp has to run again.
void PositionTrackerSelector::SetUp() {
  counterClockwisePositionTracker_->SetCountsOfOneRound(lampRoomHolder_->GetTotal());
  clockwisePositionTracker_->SetCountsOfOneRound(lampRoomHolder_->GetTotal());
}

std::shared_ptr<PositionTracker> PositionTrackerSelector::GetPositionTrackerByShootingInfo(
    bool isClockwise) const {
  if (isClockwise) return clockwisePositionTracker_;
  return counterClockwisePositionTracker_;
}
ENGINE_DI_FACTORY(PositionTrackerSelector)

std::vector<int> PositionsModifyer::TrimpPositionsToLength(const std::vector<int>& positions,
                                                           int totalLength) const {
  const auto length =
      static_cast<std::size_t>(std::clamp(totalLength, 0, static_cast<int>(positions.size())));
  return std::vector<int>(positions.begin(), positions.begin() + static_cast<std::ptrdiff_t>(length));
}

// Saves the track first because OffsetPositions reads it from the member while writing the new
// one: {4, 5, 6, 7} with offset 2 gives {4, 4, 4, 5}.
std::vector<int> PositionsModifyer::MovePositionsByOffset(const std::vector<int>& positions, int offset) {
  originPositions_ = positions;
  std::vector<int> moved(positions.size(), 0);
  if (positions.empty()) return moved;
  InitialPositionsWithValue(moved, positions[0]);
  OffsetPositions(moved, offset);
  return moved;
}

void PositionsModifyer::InitialPositionsWithValue(std::vector<int>& positions, int initialValue) const {
  std::fill(positions.begin(), positions.end(), initialValue);
}

void PositionsModifyer::OffsetPositions(std::vector<int>& positions, int offset) const {
  for (std::size_t i = 0; i < originPositions_.size(); ++i) {
    const auto target = static_cast<std::ptrdiff_t>(i) + offset;
    // A negative offset drops the first entries and the tail keeps the fill value: {4, 5, 6, 7} by
    // -1 gives {5, 6, 7, 4}.
    if (target < 0) continue;
    if (target >= static_cast<std::ptrdiff_t>(positions.size())) break;
    positions[static_cast<std::size_t>(target)] = originPositions_[i];
  }
}
ENGINE_DI_FACTORY(PositionsModifyer)

void ContinuousAnimatorSpeed::Reset() {
  currentFirstDuration = firstPhaseDuration_;
  currentSecondDuration = secondPhaseDuration_;
  currentSlowDuration = slowDownDuration_;
}

// Divides the base values, not the current ones, so calls do not build on each other: 2 and then 4
// leaves the first phase at 0.18 / 4 = 0.045. mag must not be 0.
void ContinuousAnimatorSpeed::IncreaseSpeedOf(int mag) {
  const auto magnification = static_cast<float>(mag);
  currentFirstDuration = firstPhaseDuration_ / magnification;
  currentSecondDuration = secondPhaseDuration_ / magnification;
  currentSlowDuration = slowDownDuration_ / magnification;
}

}  // namespace GameLogic::AnimationSystem
