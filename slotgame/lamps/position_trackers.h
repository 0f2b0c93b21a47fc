#pragma once
// Ring positions a light passes from a start to an end lamp with full laps between, in either direction,
// and the shifting that turns a leading light's track into a trailing one's.
#include <memory>
#include <vector>

#include "engine/container/deps.h"

namespace GameLogic::LittlePirrinGame {
class LampRoomHolder;
}

namespace GameLogic::AnimationSystem {

class PositionTracker {
 public:
  virtual ~PositionTracker() = default;
  virtual int GetPositionsLength(int start, int end, int round) const = 0;
  virtual std::vector<int> GetPositionsTrack(int start, int end, int round) const = 0;

  void SetCountsOfOneRound(int counts) { countsOfOneRound_ = counts; }
  int GetCountsOfOneRound() const { return countsOfOneRound_; }
  // A zeroed track of the right length.
  std::vector<int> CreatePositions(int start, int end, int round) const;

 protected:
  // Lamps per lap must be set before any track is asked for; 0 laps is a valid track.
  void CheckSettingValidation_() const;

  int countsOfOneRound_ = 0;
};

class ClockwisePositionTracker : public PositionTracker {
 public:
  int GetPositionsLength(int start, int end, int round) const override;
  std::vector<int> GetPositionsTrack(int start, int end, int round) const override;
};
ENGINE_DI_FACTORY_DECL(ClockwisePositionTracker)

class CounterClockwisePositionTracker : public PositionTracker {
 public:
  int GetPositionsLength(int start, int end, int round) const override;
  std::vector<int> GetPositionsTrack(int start, int end, int round) const override;
};
ENGINE_DI_FACTORY_DECL(CounterClockwisePositionTracker)

// Picks a shot's tracker by its direction; its set-up gives both the ring's lamp count.
class PositionTrackerSelector {
 public:
  using Inject = Engine::DI::Deps<CounterClockwisePositionTracker, ClockwisePositionTracker,
                                  LittlePirrinGame::LampRoomHolder>;
  PositionTrackerSelector(std::shared_ptr<CounterClockwisePositionTracker> counterClockwisePositionTracker,
                          std::shared_ptr<ClockwisePositionTracker> clockwisePositionTracker,
                          std::shared_ptr<LittlePirrinGame::LampRoomHolder> lampRoomHolder);

  void SetUp();
  std::shared_ptr<PositionTracker> GetPositionTrackerByShootingInfo(bool isClockwise) const;

 private:
  std::shared_ptr<CounterClockwisePositionTracker> counterClockwisePositionTracker_;
  std::shared_ptr<ClockwisePositionTracker> clockwisePositionTracker_;
  std::shared_ptr<LittlePirrinGame::LampRoomHolder> lampRoomHolder_;
};
ENGINE_DI_FACTORY_DECL(PositionTrackerSelector)

// A trailing light: how many frames it lags the leader and how many frames before the leader's end it stops.
struct SequenceAnimationSetting {
  SequenceAnimationSetting(int startIndex, int endingIndex)
      : startIndexFromBegining(startIndex), endingIndexFromLast(endingIndex) {}
  int startIndexFromBegining;
  int endingIndexFromLast;
};

class PositionsModifyer {
 public:
  // The first totalLength entries (fewer when the track is shorter; none for a negative length).
  std::vector<int> TrimpPositionsToLength(const std::vector<int>& positions, int totalLength) const;
  // Same length: the first offset entries hold positions[0], entry offset + i holds positions[i].
  std::vector<int> MovePositionsByOffset(const std::vector<int>& positions, int offset);
  void InitialPositionsWithValue(std::vector<int>& positions, int initialValue) const;
  void OffsetPositions(std::vector<int>& positions, int offset) const;

 private:
  std::vector<int> originPositions_;
};
ENGINE_DI_FACTORY_DECL(PositionsModifyer)

// Seconds per lamp of a spin's three phases: the fixed base values and the current ones a spin uses.
class ContinuousAnimatorSpeed {
 public:
  float currentFirstDuration = 0.0f;
  float currentSecondDuration = 0.0f;
  float currentSlowDuration = 0.0f;

  void Reset();
  void IncreaseSpeedOf(int mag);

 private:
  static constexpr float firstPhaseDuration_ = 0.18f;
  static constexpr float secondPhaseDuration_ = 0.01f;
  static constexpr float slowDownDuration_ = 0.3f;
};

}  // namespace GameLogic::AnimationSystem
