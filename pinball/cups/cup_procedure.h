/*
 * Declares the procedure that sits between the row of cups and the score, and the recorder that
 * holds its two counts. A caller runs SetUp, then Initialize for a game, then OnUpdate with the
 * frame time; hits arrive through the row's events, not by a call from outside. The two Register
 * methods let other code hear of hits, and the recorder is held by shared_ptr, so its counts can
 * be read elsewhere.
 */
#pragma once
// What a ball in a cup is worth, and the golden and heart cups hit in a game: asks for a new layout when
// the row is rearranged, pays score and golden cups into the win score with a pop-up over the cup, sends
// hearts to the lucky game and rainbow hits to the rainbow shoot.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "engine/core/subscription.h"

namespace GameFramework {
class SceneObjectPool;
}

namespace GameLogic::PinBall {

// Declarations are enough, since the class holds these types by shared_ptr or names them by
// reference; the .cpp includes the full ones.
struct CupData;
class BallScoreRatio;
class CupArranger;
class CupGroupPresenter;
class LuckyGamePresenter;
class LuckyGameProcedure;
class PinBallGameSoundPlayer;
class ScoreModel;

// Select the pools of the cup pop-ups and hearts.
struct CupScoreViewPoolTag {};
// Both pop-up pools have the type SceneObjectPool, so the container needs a tag to tell which is
// which.
struct GoldCupScoreViewPoolTag {};
struct CupHeartViewPoolTag {};

class CupRecorder {
 public:
  void Initialize() {
    goldenCupCount_ = 0;
    fishCupCount_ = 0;
  }
  void IncreaseGoldenCupCount() { ++goldenCupCount_; }
  // Counts heart cups: CupProcedure calls it for a hit of kind Heart.
  void IncreaseFishCupCount() { ++fishCupCount_; }
  int GetGoldenCupCount() const { return goldenCupCount_; }
  int GetFishCupCount() const { return fishCupCount_; }

 private:
  int goldenCupCount_ = 0;
  int fishCupCount_ = 0;
};
ENGINE_DI_FACTORY_DECL(CupRecorder)

class CupProcedure {
 public:
  using Inject = Engine::DI::Deps<CupArranger, CupGroupPresenter, LuckyGamePresenter, LuckyGameProcedure,
                                  ScoreModel, BallScoreRatio,
                                  Engine::DI::Tagged<GameFramework::SceneObjectPool, CupScoreViewPoolTag>,
                                  Engine::DI::Tagged<GameFramework::SceneObjectPool, GoldCupScoreViewPoolTag>,
                                  PinBallGameSoundPlayer, CupRecorder>;
  // The parameters follow the order of Inject. Swapping the two pools here would still compile, as
  // they share a type, and ordinary cups would then draw from the gold pool.
  CupProcedure(std::shared_ptr<CupArranger> cupArranger, std::shared_ptr<CupGroupPresenter> cupGroupPresenter,
               std::shared_ptr<LuckyGamePresenter> luckyGamePresenter,
               std::shared_ptr<LuckyGameProcedure> luckyGameProcedure, std::shared_ptr<ScoreModel> scoreModel,
               std::shared_ptr<BallScoreRatio> ballScoreRatio,
               std::shared_ptr<GameFramework::SceneObjectPool> cupScoreViewPool,
               std::shared_ptr<GameFramework::SceneObjectPool> goldCupScoreViewPool,
               std::shared_ptr<PinBallGameSoundPlayer> sound, std::shared_ptr<CupRecorder> cupRecorder);
  void SetUp();
  void Initialize();
  void RearrangeNormalCup();
  void RearrangeRainbowCups();
  void OnUpdate(float deltaTime);
  // The listener gets the cup's score already multiplied by the ratio's integer part.
  Engine::Subscription RegisterOnHitRainbowCupEvent(std::function<void(int)> action) {
    return onHitRainbowCup_.Register(std::move(action));
  }
  Engine::Subscription RegisterBallInCupEvent(std::function<void(const CupData&)> action) {
    return ballInCupEvent_.Register(std::move(action));
  }

 private:
  void OnBallIn_(const CupData& cupData);
  void OnCupMoveToBottom_();
  void ShowScoreUI_(const CupData& cupData, int score);
  void ShowGoldScoreUI_(const CupData& cupData, int score);

  std::shared_ptr<CupArranger> cupArranger_;
  std::shared_ptr<CupGroupPresenter> cupGroupPresenter_;
  std::shared_ptr<LuckyGamePresenter> luckyGamePresenter_;
  std::shared_ptr<LuckyGameProcedure> luckyGameProcedure_;
  std::shared_ptr<ScoreModel> scoreModel_;
  std::shared_ptr<BallScoreRatio> ballScoreRatio_;
  std::shared_ptr<GameFramework::SceneObjectPool> cupScoreViewPool_;
  std::shared_ptr<GameFramework::SceneObjectPool> goldCupScoreViewPool_;
  std::shared_ptr<PinBallGameSoundPlayer> sound_;
  std::shared_ptr<CupRecorder> cupRecorder_;
  Engine::Vector3 cupScoreUIOffset_{0.0f, 0.56f, 0.0f};
  Engine::SingleListener<int> onHitRainbowCup_;
  Engine::SingleListener<const CupData&> ballInCupEvent_;
  // Declared last, so destroyed first, while the presenter and the other members the callbacks use
  // still exist.
  Engine::Subscription ballIn_;
  Engine::Subscription cupMoveToBottom_;
};
ENGINE_DI_FACTORY_DECL(CupProcedure)

}  // namespace GameLogic::PinBall
