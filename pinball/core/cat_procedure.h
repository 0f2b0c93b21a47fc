#pragma once
// The mini-game cat beside the pin-ball table: it idles while a game runs and reacts to the cups.
#include "engine/container/deps.h"

namespace GameLogic::PinBall {

struct CupData;

class ICatProcedure {
 public:
  virtual ~ICatProcedure() = default;
  // A game starts / ends: the cat reacts only in between.
  virtual void GameStart() = 0;
  virtual void GameEnd() = 0;
  // A ball dropped into this cup.
  virtual void PlayCatAnim(const CupData& cupData) = 0;
  virtual void PlayIdleAnim() = 0;
  virtual void OnUpdate(float deltaTime) = 0;
  virtual void SetUp() = 0;
  virtual void Initialize() = 0;
};

// A cat that does nothing, for scenes without one.
class MockCatProcedure : public ICatProcedure {
 public:
  void GameStart() override {}
  void GameEnd() override {}
  void PlayCatAnim(const CupData&) override {}
  void PlayIdleAnim() override {}
  void OnUpdate(float) override {}
  void SetUp() override {}
  void Initialize() override {}
};
ENGINE_DI_FACTORY_DECL(MockCatProcedure)

}  // namespace GameLogic::PinBall
