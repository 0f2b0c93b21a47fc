#include "pinball/core/pin_ball_modules.h"

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/container/kernel.h"
#include "framework/templates/template_binding.h"
#include "pinball/core/ball_shooter.h"
#include "pinball/core/balls.h"
#include "pinball/core/cat_procedure.h"
#include "pinball/core/credit.h"
#include "pinball/core/guns.h"
#include "pinball/core/pin_ball_game_manual.h"
#include "pinball/core/pin_ball_scene_builder.h"
#include "pinball/core/pin_ball_sound.h"
#include "pinball/core/player_control.h"
#include "pinball/core/score.h"
#include "pinball/cups/payout_info_view.h"
#include "pinball/luckygame/items.h"
#include "pinball/luckygame/lucky_game.h"
#include "pinball/luckygame/rainbow_shoot.h"
#include "ui/canvases/game_canvas.h"

namespace GameLogic::PinBall {

PinBallSceneModule::PinBallSceneModule()
    : pinBallSceneBuilder_(PinBallSceneBuilderTemplate()),
      pinBallGameCamera_(GameUI::GameCameraTemplate("PinBallGameCamera")) {}

void PinBallSceneModule::Load() {
  ToTemplate(kernel_->Bind<PinBallSceneBuilder>(), pinBallSceneBuilder_).InSingletonScope();
  ToTemplate(kernel_->Bind<GameUI::GameCamera>(), pinBallGameCamera_)
      .WhenTargetHas<PinBallCameraTag>()
      .InSingletonScope();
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
  ToTemplate(k.Bind<GameUI::GameCanvas>(), gameCanvas_).WhenTargetHas<PinBallCanvasTag>().InSingletonScope();
  ToTemplate(k.Bind<CreditView>(), creditView_).InSingletonScope();
  ToTemplate(k.Bind<ScoreView>(), scoreView_).InSingletonScope();
  ToTemplate(k.Bind<PlayerControlView>(), playerControlView_).InSingletonScope();
  ToTemplate(k.Bind<PinBallGameManualView>(), pinBallGameManualView_).InSingletonScope();
  ToTemplate(k.Bind<FrameView>(), frameView_).InSingletonScope();
  ToTemplate(k.Bind<PayoutInfoView>(), payoutInfoView_).InSingletonScope();
  k.Bind<ScreenBuilder>().ToSelf().InSingletonScope();
  k.Bind<PlayerControlPresenter>().ToSelf().InSingletonScope();
  k.Bind<PinBallGameManualPresenter>().ToSelf().InSingletonScope();
}

void BallShootModule::Load() {
  Engine::DI::Kernel& k = *kernel_;
  k.Bind<ContinuousShooter>().ToSelf().InSingletonScope();
  k.Bind<Magazine>().ToSelf().InSingletonScope();
  k.Bind<PinBallGameScoreLimiter>().ToSelf().InSingletonScope();
  k.Bind<BallShooter>().ToSelf().InSingletonScope();
}

namespace {

// Silent clips named after the sounds, so that what plays can be told apart.
std::shared_ptr<PinBallSoundPackage> NamedPackage() {
  std::vector<GameFramework::Audio::AudioClipData> clips;
  for (std::string_view name : PinBallSoundClipNames()) {
    const std::string clip(name);
    clips.push_back({clip, std::make_shared<Engine::AudioClip>(Engine::AudioClip{clip, 0.5f})});
  }
  return std::make_shared<PinBallSoundPackage>(std::move(clips));
}

}  // namespace

PinBallAudioModule::PinBallAudioModule() : package_(NamedPackage()) {}

void PinBallAudioModule::Load() {
  kernel_->Bind<PinBallSoundPackage>().ToConstant(package_);
  kernel_->Bind<PinBallGameSoundPlayer>().ToSelf().InSingletonScope();
}

void PinBallGameIntegrateModule::Load() {
  kernel_->Bind<ICreditStoreProcedure>().To<CreditStoreProcedure>().InSingletonScope();
  kernel_->Bind<ICatProcedure>().To<CatProcedure>().InSingletonScope();
}

void PinBallStandInModule::Load() {
  Engine::DI::Kernel& k = *kernel_;
  k.Bind<GunAssembler>().ToSelf().InSingletonScope();
  k.Bind<RetrieveArea>().ToSelf().InSingletonScope();
  k.Bind<LuckyGamePresenter>().ToSelf().InSingletonScope();
  k.Bind<LuckyGameProcedure>().ToSelf().InSingletonScope();
  k.Bind<ItemManager>().ToSelf().InSingletonScope();
  k.Bind<GetBonusAwardPresenter>().ToSelf().InSingletonScope();
  k.Bind<MagicFunnelItemCountPresenter>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::PinBall
