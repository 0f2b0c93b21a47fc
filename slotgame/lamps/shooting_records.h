#pragma once
// The shots of an additional award's phase: their records, the group sizes they are fired in, the queue
// that hands them out group by group, and the counters of arrived shots.
#include <deque>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/container/kernel.h"

namespace Engine {
class Random;
}

namespace GameLogic::LittlePirrinGame {
class DrawAwardData;
struct AwardWithScore;
}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::AnimationSystem {

struct ShootingInfo {
  bool isClockwise = false;
  int destination = 0;  // ring position of the shot lamp
  int gainScore = 0;
};
ENGINE_DI_FACTORY_DECL(ShootingInfo)

using ShootingInfos = std::vector<std::shared_ptr<ShootingInfo>>;

// The same records serve every round.
class ShootingInfoPool {
 public:
  explicit ShootingInfoPool(ShootingInfos shootingInfos) : shootingInfos_(std::move(shootingInfos)) {}
  // The first `counts` records, odd ones clockwise; more than the pool holds is refused.
  ShootingInfos GetInterchangeOfShootingInfos(int counts);

 private:
  ShootingInfos shootingInfos_;
};

class ShootingInfoPoolProvider : public Engine::DI::IProvider<ShootingInfoPool> {
 public:
  explicit ShootingInfoPoolProvider(int countsOfShootingInfos = 24)
      : countsOfShootingInfos_(countsOfShootingInfos) {}
  std::shared_ptr<ShootingInfoPool> Create(Engine::DI::Context& context) override;

 private:
  int countsOfShootingInfos_;
};

// Splits a number of shots into groups whose sizes are drawn from the given ones.
class EmitPatternCreator {
 public:
  using Inject = Engine::DI::Deps<Engine::Random>;
  explicit EmitPatternCreator(std::shared_ptr<Engine::Random> random) : random_(std::move(random)) {}
  std::vector<int> CreateRandomEmitPattern(int totalCounts, const std::vector<int>& patterns);

 private:
  std::shared_ptr<Engine::Random> random_;
  std::vector<int> emitBacklog_;
  std::vector<int> patterns_;
};
ENGINE_DI_FACTORY_DECL(EmitPatternCreator)

class ShootingEmitQueue {
 public:
  void SetEmitContents(const std::vector<int>& pattern, const ShootingInfos& shootingInfos);
  void EnqueueShootingInfos_(const ShootingInfos& shootingInfos);
  // The next group; empty once the pattern is used up.
  ShootingInfos DequeueCurrentEmit();
  int GetCurrentEmitCounts_() const;
  ShootingInfos DequeueShootingInfoFromTop_(int counts);
  void IncreaseCurrentDispatchCounts_();
  int Counts() const { return static_cast<int>(shootingInfoQueue_.size()); }
  void Reset() { currentDispatch_ = 0; }

 private:
  std::deque<std::shared_ptr<ShootingInfo>> shootingInfoQueue_;
  int currentDispatch_ = 0;
  std::vector<int> emitPattern_;
};
ENGINE_DI_FACTORY_DECL(ShootingEmitQueue)

class IShootingInfoScoreDisplayer {
 public:
  virtual ~IShootingInfoScoreDisplayer() = default;
  virtual void SetShootingInfos(const ShootingInfos& shootingInfos) = 0;
  virtual void AddOneShootingInfoToBonusWin() = 0;
};

// Counts the arrived shots of the current group.
class ShootingInfoScoreDisplayer : public IShootingInfoScoreDisplayer {
 public:
  void SetShootingInfos(const ShootingInfos& shootingInfos) override;
  void AddOneShootingInfoToBonusWin() override;
  int GetCurrentDisplayIndex() const { return currentDisplayIndex_; }

 private:
  ShootingInfos shootingInfos_;
  int currentDisplayIndex_ = 0;
};
ENGINE_DI_FACTORY_DECL(ShootingInfoScoreDisplayer)

class MockShootingInfoScoreDisplayer : public IShootingInfoScoreDisplayer {
 public:
  void SetShootingInfos(const ShootingInfos&) override {}
  void AddOneShootingInfoToBonusWin() override {}
};
ENGINE_DI_FACTORY_DECL(MockShootingInfoScoreDisplayer)

// Developer tooling: a fixed award with four shots, to replay the shooting phase.
class MockDrawAwardDataCreator {
 public:
  std::shared_ptr<LittlePirrinGame::DrawAwardData> CreateAdditionalAwardsWithStartPosition(
      int startPosition) const;
  LittlePirrinGame::AwardWithScore CreateAwardWithScore(int Id, int score) const;
};
ENGINE_DI_FACTORY_DECL(MockDrawAwardDataCreator)

}  // namespace GameLogic::AnimationSystem
