/*
 * Loads the three audio modules into one container and plays through the resulting services. The
 * modules sit on one scene object and share the kernel and runtime, and the game-level players
 * resolved from them end up driving audio sources on two separate channel objects. Set-up through
 * GameAudioSetter comes before the first playback, and the sources are then inspected directly.
 */
#include "framework/audio/audio_modules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_players.h"

using namespace GameFramework::Audio;

TEST(AudioModules, BindOneChannelObjectEachAndThePlayersOverThem) {
  Engine::Runtime runtime;
  auto kernel = std::make_shared<Engine::DI::Kernel>();
  kernel->SetStrict(true);
  kernel->Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
  auto& modules = runtime.CreateObject("Modules");
  auto* audio = modules.AddComponent<AudioModule>();
  auto* bgm = modules.AddComponent<BGMModule>();
  auto* sound = modules.AddComponent<SoundModule>();
  auto home = std::make_shared<Engine::AudioClip>(Engine::AudioClip{"home.ogg", 30});
  // The package is handed over before Load and holds a single clip. The sound module gets none, so
  // its entries have no clip to play.
  bgm->SetBGMPackage(std::make_shared<BGMPackage>(std::vector<AudioClipData>{{"Home", home}}));
  for (GameFramework::SceneModule* module : std::vector<GameFramework::SceneModule*>{audio, bgm, sound}) {
    module->SetKernel(kernel);
    module->Load();
  }
  // Verification waits until all three modules are loaded, because GameAudioSetter works on both
  // the music and the sound player.
  kernel->Verify();

  kernel->Get<GameAudioSetter>()->SetUp();
  kernel->Get<GameBGMPlayer>()->PlayBGM(BGMClip::Home);
  kernel->Get<GameSoundPlayer>()->Play(SoundClip::Yes);  // an entry without a clip: nothing plays

  // Two requests must give the same player, or music could be started on one instance and stopped
  // on another.
  EXPECT_EQ(kernel->Get<BGMPlayer>(), kernel->Get<BGMPlayer>());
  auto* musicObject = runtime.Find("BGMPlayer");
  ASSERT_NE(musicObject, nullptr);
  auto* music = musicObject->GetComponent<Engine::AudioSource>();
  EXPECT_EQ(music->Clip(), home);
  EXPECT_TRUE(music->Loop());
  EXPECT_TRUE(music->IsPlaying());
  auto* effectsObject = runtime.Find("SoundPlayer");
  ASSERT_NE(effectsObject, nullptr);
  EXPECT_TRUE(effectsObject->GetComponent<Engine::AudioSource>()->PlayingOneShots().empty());
}
