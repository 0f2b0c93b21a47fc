/*
 * Builds the scene objects that carry the music and effect channels, and binds them with the clip
 * packages and the game's players. The modules hold their templates and packages from construction
 * on, and Load hands over whatever they hold at that moment, so replace them before it runs.
 */
#include "framework/audio/audio_modules.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_players.h"

namespace GameFramework::Audio {

namespace {

template <class Player>
Engine::ObjectTemplate ChannelTemplate(const char* name) {
  return Engine::ObjectTemplate(name, [](Engine::GameObject& object) {
    // The source has to exist first, because the player's constructor takes it and throws on null.
    auto* source = object.AddComponent<Engine::AudioSource>();
    object.AddComponent<Player>(source);
  });
}

}  // namespace

Engine::ObjectTemplate BGMPlayerTemplate() { return ChannelTemplate<BGMPlayer>("BGMPlayer"); }
Engine::ObjectTemplate SoundPlayerTemplate() { return ChannelTemplate<SoundPlayer>("SoundPlayer"); }

AudioModule::AudioModule()
    : bgmPlayerTemplate_(BGMPlayerTemplate()), soundPlayerTemplate_(SoundPlayerTemplate()) {}

void AudioModule::Load() {
  ToTemplate(kernel_->Bind<BGMPlayer>(), bgmPlayerTemplate_).InSingletonScope();
  ToTemplate(kernel_->Bind<SoundPlayer>(), soundPlayerTemplate_).InSingletonScope();
}

// Until a package is set, every entry is there without a clip, so playing is silent rather than an error.
BGMModule::BGMModule() : BGMPackage_(std::make_shared<BGMPackage>()) {}

void BGMModule::Load() {
  // GameAudioSetter also depends on GameSoundPlayer, which SoundModule binds, and both players
  // need the channels from AudioModule, so resolving it takes all three modules.
  kernel_->Bind<GameAudioSetter>().ToSelf().InSingletonScope();
  kernel_->Bind<BGMPackage>().ToConstant(BGMPackage_);
  kernel_->Bind<GameBGMPlayer>().ToSelf().InSingletonScope();
}

SoundModule::SoundModule() : soundPackage_(std::make_shared<SoundPackage>()) {}

void SoundModule::Load() {
  kernel_->Bind<SoundPackage>().ToConstant(soundPackage_);
  kernel_->Bind<GameSoundPlayer>().ToSelf().InSingletonScope();
}

}  // namespace GameFramework::Audio
