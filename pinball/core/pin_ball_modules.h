#pragma once
// The pin-ball room's modules: its scene objects, its screen, the shooting and the score limit, the guns,
// its sounds and the game's links to the mini-games' store and its cat.
#include <memory>

#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"
#include "pinball/core/guns.h"

namespace GameLogic::PinBall {

class PinBallSoundPackage;
struct BallColorSetting;

class PinBallSceneModule : public GameFramework::SceneModule {
 public:
  PinBallSceneModule();
  void Load() override;

 private:
  Engine::ObjectTemplate pinBallSceneBuilder_;
  Engine::ObjectTemplate gameSceneBounding_;
  Engine::ObjectTemplate retrieveArea_;
  Engine::ObjectTemplate pinBallGameCamera_;
  Engine::ObjectTemplate pinBallBackground_;
};

class BinPallScreenModule : public GameFramework::SceneModule {
 public:
  BinPallScreenModule();
  void Load() override;

 private:
  Engine::ObjectTemplate gameCanvas_;
  Engine::ObjectTemplate creditView_;
  Engine::ObjectTemplate scoreView_;
  Engine::ObjectTemplate playerControlView_;
  Engine::ObjectTemplate pinBallGameManualView_;
  Engine::ObjectTemplate frameView_;
  Engine::ObjectTemplate payoutInfoView_;
};

class BallShootModule : public GameFramework::SceneModule {
 public:
  BallShootModule();
  void Load() override;

 private:
  float ballSize_ = 0.4f;
  Engine::ObjectTemplate ballShooter_;
  Engine::ObjectTemplate normalShooter_;
  Engine::ObjectTemplate doubleShooter_;
  Engine::ObjectTemplate multiShooter_;
  Engine::ObjectTemplate sixShooter_;
  Engine::ObjectTemplate ufoShooter_;
  Engine::ObjectTemplate ballPool_;
  Engine::ObjectTemplate ball_;
  std::shared_ptr<BallColorSetting> ballColorSetting_;
};

// The gun assembler with the scene's three shooter settings.
class GunAssemblerModule : public GameFramework::SceneModule {
 public:
  GunAssemblerModule();
  void SetSettings(const GunSettings& settings) { settings_ = settings; }
  void Load() override;

 private:
  GunSettings settings_;
};

// The pin-ball sounds; the package's clips are named after their values until the scene sets others.
class PinBallAudioModule : public GameFramework::SceneModule {
 public:
  PinBallAudioModule();
  void SetPackage(std::shared_ptr<PinBallSoundPackage> package) { package_ = std::move(package); }
  void Load() override;

 private:
  std::shared_ptr<PinBallSoundPackage> package_;
};

class PinBallGameIntegrateModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::PinBall
