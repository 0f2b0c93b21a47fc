#pragma once
// What the award shows take from outside the lamp modules, bound for module tests: the music channel
// (whose clip shows which tune plays), the key map, the per-owner timers, recording fakes of the train
// show, the flashing set, the updater and the blinker, and the game cat's stand-in.
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/application/action_key_map.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_players.h"
#include "framework/timer/time_event.h"
#include "recording_show_sets.h"
#include "slotgame/animation/animation_module.h"
#include "slotgame/animation/animation_sounds.h"
#include "slotgame/animation/special_award_module.h"
#include "slotgame/award/gold_round.h"
#include "slotgame/award/grand_champion_flashing.h"
#include "slotgame/award/lamp_animation_updater.h"
#include "slotgame/award/train_animation.h"
#include "slotgame/lamps/lamp_modules.h"
#include "slotgame/lamps/one_continuous_animator_set.h"
#include "slotgame/lamps/shooting_animators.h"
#include "support/recording_cat.h"

namespace SlotGameTest {

// Every tune with a clip of its own name.
inline std::shared_ptr<GameFramework::Audio::BGMPackage> NamedTunes() {
  std::vector<GameFramework::Audio::AudioClipData> clips;
  for (auto name : GameFramework::Audio::BGMClipNames()) {
    clips.push_back(
        {std::string(name), std::make_shared<Engine::AudioClip>(Engine::AudioClip{std::string(name), 2})});
  }
  return std::make_shared<GameFramework::Audio::BGMPackage>(clips);
}

inline bool Always(const Engine::DI::Request&) { return true; }

// What the gold pop-up draws its rolling numbers from, for kernels without the gold round's module.
inline void BindGoldSetting(Engine::DI::Kernel& kernel) {
  kernel.Bind<GameLogic::LittlePirrinGame::GoldMagnificationSetting>().ToSelf().InSingletonScope();
}

// The kernel must hold the runtime and the call log already; returns the music channel. Without
// recordUpdater the animation module's own per-frame tick of the shows stays bound.
inline Engine::AudioSource* BindShowServices(Engine::DI::Kernel& kernel, Engine::Runtime& runtime,
                                             bool recordUpdater = true) {
  namespace Audio = GameFramework::Audio;
  namespace Shows = GameLogic::AnimationSystem;
  auto& musicObject = runtime.CreateObject("BGMPlayer");
  auto* source = musicObject.AddComponent<Engine::AudioSource>();
  auto* music = musicObject.AddComponent<Audio::BGMPlayer>(source);
  kernel.Bind<Audio::GameBGMPlayer>().ToConstant(
      std::make_shared<Audio::GameBGMPlayer>(Engine::DI::NonOwning(music), NamedTunes()));
  kernel.Bind<GameFramework::ActionKeyMap>().ToSelf().InSingletonScope();
  kernel.Bind<GameFramework::Timer::EventInvoker>().ToSelf();
  kernel.Bind<Shows::GrandChampionFlashingAnimator>().To<RecordingFlashingAnimator>().InSingletonScope();
  kernel.Bind<Shows::TrainAnimatorSet>().To<RecordingTrainSet>().InSingletonScope();
  // A condition that always holds wins over the animation module's own binding.
  if (recordUpdater) {
    kernel.Bind<Shows::LampAnimatorSetUpdator>().To<RecordingUpdater>().When(Always).InSingletonScope();
  }
  kernel.Bind<Shows::TrainAnimator>()
      .To<RecordingTrainAnimator>()
      .WhenTargetHas<Shows::SimpleAnimatorTag>()
      .InSingletonScope();
  kernel.Bind<Shows::TrainFlasher>().To<RecordingTrainFlasher>().When(Always).InSingletonScope();
  kernel.Bind<GameLogic::LittlePirrinGame::LittleGameCatPresenter>()
      .ToMethod([](Engine::DI::Context& context) {
        return std::make_shared<SlotGameTest::RecordingLittleGameCatPresenter>(
            context.GetKernel().Get<TestSupport::CallRecorder>());
      })
      .InSingletonScope();
  return source;
}

// The modules of the lamp shows on one scene object; the ring's own modules only when asked, for kernels
// that bind the converters and settings themselves.
inline void LoadShowModules(const std::shared_ptr<Engine::DI::Kernel>& kernel, Engine::Runtime& runtime,
                            bool withRingModules) {
  namespace Feed = GameLogic::LittlePirrinGame;
  namespace Shows = GameLogic::AnimationSystem;
  Engine::GameObject& root = runtime.CreateObject("ShowModules");
  std::vector<GameFramework::SceneModule*> modules;
  if (withRingModules) {
    modules.push_back(root.AddComponent<Feed::ConverterModule>());
    modules.push_back(root.AddComponent<Feed::LampModule>());
  }
  for (GameFramework::SceneModule* module : std::initializer_list<GameFramework::SceneModule*>{
           root.AddComponent<Shows::AnimationModule>(),
           root.AddComponent<Shows::NormalAnimationSoundModule>(),
           root.AddComponent<Shows::OneContinuousAnimatorModule>(),
           root.AddComponent<Shows::ShootingAnimatorModule>(),
           root.AddComponent<Feed::FeedSpecialAwardModule>()}) {
    modules.push_back(module);
  }
  for (auto* module : modules) {
    module->SetKernel(kernel);
    module->Load();
  }
}

}  // namespace SlotGameTest
