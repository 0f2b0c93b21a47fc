#pragma once
// What a ball in a cup is worth, and the golden and heart cups hit in a game. The procedure is a stand-in
// without cup views or pop-ups: the table reports a ball in a cup with the cup's data.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::PinBall {

struct CupData;
class BallScoreRatio;
class CupGroupPresenter;
class LuckyGamePresenter;
class PinBallGameSoundPlayer;
class ScoreModel;

class CupRecorder {
 public:
  void Initialize() {
    goldenCupCount_ = 0;
    fishCupCount_ = 0;
  }
  void IncreaseGoldenCupCount() { ++goldenCupCount_; }
  void IncreaseFishCupCount() { ++fishCupCount_; }
  int GetGoldenCupCount() const { return goldenCupCount_; }
  int GetFishCupCount() const { return fishCupCount_; }

 private:
  int goldenCupCount_ = 0;
  int fishCupCount_ = 0;
};
ENGINE_DI_FACTORY_DECL(CupRecorder)

class CupProcedure : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<CupGroupPresenter, LuckyGamePresenter, ScoreModel, BallScoreRatio,
                                  PinBallGameSoundPlayer, CupRecorder, GameFramework::CallRecorder>;
  CupProcedure(std::shared_ptr<CupGroupPresenter> cupGroupPresenter,
               std::shared_ptr<LuckyGamePresenter> luckyGamePresenter, std::shared_ptr<ScoreModel> scoreModel,
               std::shared_ptr<BallScoreRatio> ballScoreRatio, std::shared_ptr<PinBallGameSoundPlayer> sound,
               std::shared_ptr<CupRecorder> cupRecorder,
               std::shared_ptr<GameFramework::CallRecorder> recorder);
  void SetUp();
  void Initialize();
  void RearrangeNormalCup();
  void RearrangeRainbowCups();
  void OnUpdate(float deltaTime);
  Engine::Subscription RegisterOnHitRainbowCupEvent(std::function<void(int)> action) {
    return onHitRainbowCup_.Register(std::move(action));
  }
  Engine::Subscription RegisterBallInCupEvent(std::function<void(const CupData&)> action) {
    return ballInCupEvent_.Register(std::move(action));
  }
  // A ball dropped into the cup.
  void OnBallIn(const CupData& cupData);

 private:
  std::shared_ptr<CupGroupPresenter> cupGroupPresenter_;
  std::shared_ptr<LuckyGamePresenter> luckyGamePresenter_;
  std::shared_ptr<ScoreModel> scoreModel_;
  std::shared_ptr<BallScoreRatio> ballScoreRatio_;
  std::shared_ptr<PinBallGameSoundPlayer> sound_;
  std::shared_ptr<CupRecorder> cupRecorder_;
  Engine::SingleListener<int> onHitRainbowCup_;
  Engine::SingleListener<const CupData&> ballInCupEvent_;
};
ENGINE_DI_FACTORY_DECL(CupProcedure)

}  // namespace GameLogic::PinBall
