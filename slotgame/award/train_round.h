#pragma once
// The train round: six neighbouring lamps, running from a drawn start towards lower positions, light
// besides the round's normal lamp, each scoring its own bets.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "framework/kernel/scene_module.h"

namespace GameLogic::LittlePirrinGame {
struct AwardData;
class DrawAwardData;
}  // namespace GameLogic::LittlePirrinGame

namespace Engine {
class Random;
}

namespace GameLogic::LittlePirrinGame {

class AdditionalAwardCreator;
class AdditionalAwardDrawer;
class DrawAwardDataCreator;
class NormalAwardContent;

class TrainAwardContent {
 public:
  void SetTrainStartPos(int position) { startPos_ = position; }
  int GetStartPos() const { return startPos_; }
  int GetSequenceCounts() const { return sequenceCounts_; }

 private:
  int sequenceCounts_ = 6;
  int startPos_ = 0;
};
ENGINE_DI_FACTORY_DECL(TrainAwardContent)

class PositionSequnceGenerator {
 public:
  void SetOneCircleOfCounts(int counts) { oneCircleOfCounts_ = counts; }
  // counts positions from start downwards, wrapping below 0; a negative argument or more than one turn
  // of the ring is an argument error.
  std::vector<int> GetSequencePos(int start, int counts) const;

 private:
  int oneCircleOfCounts_ = 24;
};
ENGINE_DI_FACTORY_DECL(PositionSequnceGenerator)

class SequenceAwardCreator {
 public:
  using Inject = Engine::DI::Deps<PositionSequnceGenerator, AdditionalAwardCreator>;
  SequenceAwardCreator(std::shared_ptr<PositionSequnceGenerator> generator,
                       std::shared_ptr<AdditionalAwardCreator> creator)
      : generator_(std::move(generator)), creator_(std::move(creator)) {}
  void SetOneCircleOfCounts(int counts) { generator_->SetOneCircleOfCounts(counts); }
  std::vector<AwardData> CreateSequenceAwards(int startPositionId, int sequnceCounts) const;

 private:
  std::shared_ptr<PositionSequnceGenerator> generator_;
  std::shared_ptr<AdditionalAwardCreator> creator_;
};
ENGINE_DI_FACTORY_DECL(SequenceAwardCreator)

class TrainAwardDrawer {
 public:
  using Inject = Engine::DI::Deps<AdditionalAwardDrawer, TrainAwardContent, Engine::Random>;
  TrainAwardDrawer(std::shared_ptr<AdditionalAwardDrawer> additional,
                   std::shared_ptr<TrainAwardContent> content, std::shared_ptr<Engine::Random> random)
      : additional_(std::move(additional)), content_(std::move(content)), random_(std::move(random)) {}
  void SetProbability(float probability) { winProbability_ = probability; }
  // A probability of 0 or less never wins, 1 or more always; a win draws the start from the extra-lamp
  // position lottery.
  void Draw();
  bool IsWon() const { return isWon_; }

 private:
  std::shared_ptr<AdditionalAwardDrawer> additional_;
  std::shared_ptr<TrainAwardContent> content_;
  std::shared_ptr<Engine::Random> random_;
  bool isWon_ = false;
  float winProbability_ = 0.0f;
};
ENGINE_DI_FACTORY_DECL(TrainAwardDrawer)

class TrainAwardCreator {
 public:
  using Inject =
      Engine::DI::Deps<TrainAwardContent, SequenceAwardCreator, NormalAwardContent, DrawAwardDataCreator>;
  TrainAwardCreator(std::shared_ptr<TrainAwardContent> content,
                    std::shared_ptr<SequenceAwardCreator> sequence,
                    std::shared_ptr<NormalAwardContent> normal, std::shared_ptr<DrawAwardDataCreator> creator)
      : content_(std::move(content)),
        sequence_(std::move(sequence)),
        normal_(std::move(normal)),
        creator_(std::move(creator)) {}
  // The round's normal lamp with the train's lamps as extra lamps.
  std::shared_ptr<DrawAwardData> Create() const;

 private:
  std::shared_ptr<TrainAwardContent> content_;
  std::shared_ptr<SequenceAwardCreator> sequence_;
  std::shared_ptr<NormalAwardContent> normal_;
  std::shared_ptr<DrawAwardDataCreator> creator_;
};
ENGINE_DI_FACTORY_DECL(TrainAwardCreator)

class TrainAwardModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::LittlePirrinGame
