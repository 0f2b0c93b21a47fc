/*
 * Tells the scene's dependency container how to make the pin-ball room's objects. Each module
 * prepares its templates, settings or clips ahead of time, and Load turns them into bindings on
 * kernel_, which must be set by then. Nearly everything is bound as a singleton, so the objects
 * the scene builder arranges are the same ones the presenters and guns work with. The modules lean
 * on each other's bindings: the scene builder from one module asks for the canvas, the barrel and
 * the ball pool bound by others.
 */
#include "pinball/core/pin_ball_modules.h"

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/container/kernel.h"
#include "framework/pools/object_pool.h"
#include "framework/pools/pool_bind_helpers.h"
#include "framework/templates/template_binding.h"
#include "pinball/core/ball_shooter.h"
#include "pinball/core/balls.h"
#include "pinball/core/cat_procedure.h"
#include "pinball/core/credit.h"
#include "pinball/core/guns.h"
#include "pinball/core/pin_ball_game_camera.h"
#include "pinball/core/pin_ball_game_manual.h"
#include "pinball/core/pin_ball_scene_builder.h"
#include "pinball/core/pin_ball_sound.h"
#include "pinball/core/player_control.h"
#include "pinball/core/score.h"
#include "pinball/core/table_forces.h"
#include "pinball/cups/payout_info_view.h"
#include "pinball/luckygame/items.h"
#include "pinball/luckygame/lucky_game.h"
#include "ui/canvases/game_canvas.h"

namespace GameLogic::PinBall {

PinBallSceneModule::PinBallSceneModule()
    : pinBallSceneBuilder_(PinBallSceneBuilderTemplate()),
      gameSceneBounding_(GameSceneBoundingTemplate()),
      retrieveArea_(RetrieveAreaTemplate()),
      pinBallGameCamera_(PinBallGameCameraTemplate()),
      pinBallBackground_(PinBallBackgroundTemplate()) {}

// Singleton scope matters here: the camera that PinBallSceneBuilder sets up and parents must be
// the one other classes receive, not a second copy.
void PinBallSceneModule::Load() {
  Engine::DI::Kernel& k = *kernel_;
  // The builder's injected members also name the canvas, the shooter, the pool, the cup group and
  // the lucky game view, none of which this module binds. Their bindings must be loaded before the
  // builder is first requested.
  ToTemplate(k.Bind<PinBallSceneBuilder>(), pinBallSceneBuilder_).InSingletonScope();
  ToTemplate(k.Bind<GameSceneBounding>(), gameSceneBounding_).InSingletonScope();
  ToTemplate(k.Bind<RetrieveArea>(), retrieveArea_).InSingletonScope();
  ToTemplate(k.Bind<PinBallGameCamera>(), pinBallGameCamera_).InSingletonScope();
  ToTemplate(k.Bind<PinBallBackground>(), pinBallBackground_).InSingletonScope();
}

BinPallScreenModule::BinPallScreenModule()
    : gameCanvas_(GameUI::GameCanvasTemplate("PinBallCanvas", Engine::UI::RenderMode::ScreenSpaceCamera)),
      creditView_(CreditViewTemplate()),
      scoreView_(ScoreViewTemplate()),
      playerControlView_(PlayerControlViewTemplate()),
      pinBallGameManualView_(PinBallGameManualViewTemplate()),
      frameView_(FrameViewTemplate()),
      payoutInfoView_(PayoutInfoViewTemplate()) {}

void BinPallScreenModule::Load() {
  Engine::DI::Kernel& k = *kernel_;
  // Applies where the injection target carries PinBallCanvasTag, as the builder's gameCanvas_
  // property does. The tag keeps this canvas apart from other GameCanvas bindings in the same
  // container.
  ToTemplate(k.Bind<GameUI::GameCanvas>(), gameCanvas_).WhenTargetHas<PinBallCanvasTag>().InSingletonScope();
  ToTemplate(k.Bind<CreditView>(), creditView_).InSingletonScope();
  ToTemplate(k.Bind<ScoreView>(), scoreView_).InSingletonScope();
  ToTemplate(k.Bind<PlayerControlView>(), playerControlView_).InSingletonScope();
  ToTemplate(k.Bind<PinBallGameManualView>(), pinBallGameManualView_).InSingletonScope();
  ToTemplate(k.Bind<FrameView>(), frameView_).InSingletonScope();
  ToTemplate(k.Bind<PayoutInfoView>(), payoutInfoView_).InSingletonScope();
  // These three are plain classes without a template, so the container makes them from their
  // constructor dependencies. ScreenBuilder also asks for item, award and cup views that must be
  // bound by other modules.
  k.Bind<ScreenBuilder>().ToSelf().InSingletonScope();
  k.Bind<PlayerControlPresenter>().ToSelf().InSingletonScope();
  k.Bind<PinBallGameManualPresenter>().ToSelf().InSingletonScope();
}

BallShootModule::BallShootModule()
    : ballShooter_(BallShooterTemplate()),
      normalShooter_(NormalShooterTemplate()),
      doubleShooter_(DoubleShooterTemplate()),
      multiShooter_(MultiShooterTemplate()),
      sixShooter_(SixShooterTemplate()),
      ufoShooter_(UFOShooterTemplate()),
      ballPool_(BallPoolTemplate()),
      ball_(BallTemplate()),
      ballColorSetting_(std::make_shared<BallColorSetting>(DefaultBallColorSetting())) {}

void BallShootModule::Load() {
  Engine::DI::Kernel& k = *kernel_;
  k.Bind<ObjectShooter>().ToSelf().InSingletonScope();
  k.Bind<ContinuousShooter>().ToSelf().InSingletonScope();
  k.Bind<GunTrigger>().ToSelf().InSingletonScope();
  k.Bind<Magazine>().ToSelf().InSingletonScope();
  k.Bind<PinBallGameScoreLimiter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<BallShooter>(), ballShooter_).InSingletonScope();
  ToTemplate(k.Bind<NormalShooter>(), normalShooter_).InSingletonScope();
  ToTemplate(k.Bind<DoubleShooter>(), doubleShooter_).InSingletonScope();
  ToTemplate(k.Bind<MultiShooter>(), multiShooter_).InSingletonScope();
  ToTemplate(k.Bind<SixShooter>(), sixShooter_).InSingletonScope();
  ToTemplate(k.Bind<UFOShooter>(), ufoShooter_).InSingletonScope();
  ToTemplate(k.Bind<BallPool>(), ballPool_).InSingletonScope();
  // Hands out the module's own instance, so whoever asks for the colour setting shares one object.
  k.Bind<BallColorSetting>().ToConstant(ballColorSetting_);
  // Copied to a local so that the activation callback captures the number and does not depend on
  // this module when a ball is activated later.
  const float ballSize = ballSize_;
  // Pools balls made from the ball_ template, with the singleton BallPool object as their
  // repository and a capacity of 20. The tag picks this pool out from other SceneObjectPool
  // bindings.
  ToSceneObjectPool<BallPhysics>(k.Bind<GameFramework::SceneObjectPool>(), ball_)
      .GetPoolRepositoryFromObject<BallPool>()
      .SetPoolCapacity(20)
      .OnPoolObjectActivation([ballSize](const GameFramework::PoolObject& object) {
        auto ball = object.As<BallPhysics>();
        // The collider is sized after SetUp, so ballSize_ (0.4) has the last word. Both calls are
        // made at each activation, not just when the ball is first created.
        ball->SetUp();
        ball->SetColliderSize(ballSize);
      })
      .SetInjectTarget<NormalBallPoolTag>();
}

namespace {

// The table's values: a sweep a little narrower than the cup row, a double shot of two balls a tenth of a
// second apart, and a rainbow burst that sweeps the whole row.
GunSettings TableGunSettings() {
  // The values are positional and must follow the field order of the setting struct. In the double
  // shot, 0.1 is the gap in seconds and 2 the number of balls; read the same way, the rainbow's 30
  // balls have 29 gaps, about 2.9 seconds from first to last.
  GunSettings settings;
  settings.normalShootSetting = {0.45f, 0.9f, 0.1f, 1};
  settings.doubleShootSetting = {0.45f, 0.9f, 0.1f, 2};
  settings.rainbowShootSetting = {0.6f, 1.8f, 0.1f, 30};
  return settings;
}

}  // namespace

GunAssemblerModule::GunAssemblerModule() : settings_(TableGunSettings()) {}

void GunAssemblerModule::Load() {
  Engine::DI::Kernel& k = *kernel_;
  // Load takes a copy, and the callback below keeps its own. SetSettings therefore has to be
  // called before Load; a later call changes the module but not this binding.
  const GunSettings settings = settings_;
  k.Bind<GunAssembler>().ToSelf().InSingletonScope().OnActivation(
      [settings](GunAssembler& assembler) { assembler.SetSettings(settings); });
  // Each owned by the assembler alone.
  k.Bind<NormalGun>().ToSelf();
  k.Bind<Shotgun>().ToSelf();
}

namespace {

// Silent clips named after the sounds, so that what plays can be told apart.
std::shared_ptr<PinBallSoundPackage> NamedPackage() {
  std::vector<GameFramework::Audio::AudioClipData> clips;
  for (std::string_view name : PinBallSoundClipNames()) {
    // The name is a view, while the clip entry and the AudioClip are both given a string, so one
    // is made here and used for both.
    const std::string clip(name);
    clips.push_back({clip, std::make_shared<Engine::AudioClip>(Engine::AudioClip{clip, 0.5f})});
  }
  return std::make_shared<PinBallSoundPackage>(std::move(clips));
}

}  // namespace

// Gives Load a package to bind even when the scene never calls SetPackage.
PinBallAudioModule::PinBallAudioModule() : package_(NamedPackage()) {}

void PinBallAudioModule::Load() {
  // Binds the package held at this moment, so SetPackage must come before Load to have an effect.
  kernel_->Bind<PinBallSoundPackage>().ToConstant(package_);
  kernel_->Bind<PinBallGameSoundPlayer>().ToSelf().InSingletonScope();
}

// Binds interfaces to their pin-ball implementations, so code that asks for the store or cat
// procedure needs to know only the interface.
void PinBallGameIntegrateModule::Load() {
  kernel_->Bind<ICreditStoreProcedure>().To<CreditStoreProcedure>().InSingletonScope();
  kernel_->Bind<ICatProcedure>().To<CatProcedure>().InSingletonScope();
}

}  // namespace GameLogic::PinBall
