#pragma once
// The music and effect channels: components over one engine audio source, and the game's players that play
// clips by name.
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/container/deps.h"
#include "engine/core/component.h"
#include "framework/audio/audio_clips.h"

namespace GameFramework::Audio {

// One channel over the audio source of its scene object.
class AudioPlayer : public Engine::Component {
 public:
  // Throws NullReferenceException without a source.
  explicit AudioPlayer(Engine::AudioSource* audioSource);

  void SetUp() { SetUpHook_(); }
  // Replaces what played and starts the clip from its beginning.
  void PlayAudioClip(const Engine::AudioClipPtr& clip);
  void Play() { audioSource_->Play(); }
  void Pause() { audioSource_->Pause(); }
  // Silences everything the source plays, one-shots included.
  void Stop() { audioSource_->Stop(); }
  // Plays the clip once over whatever plays.
  void PlayAudioClipOneShot(const Engine::AudioClipPtr& clip) { audioSource_->PlayOneShot(clip); }
  void SetLoop(bool loop) { audioSource_->SetLoop(loop); }
  // Playback runs on silently while muted.
  void Mute() { audioSource_->SetMute(true); }
  void UnMute() { audioSource_->SetMute(false); }
  // Clamped to 0..1 and applied to the source.
  void SetVolume(float volume);
  void IncreaseVolume(float amount) { SetVolume(currentVolume_ + amount); }
  void DecreaseVolume(float amount) { SetVolume(currentVolume_ - amount); }
  float GetCurrentVolume() const { return currentVolume_; }

 protected:
  virtual void SetUpHook_() = 0;
  Engine::AudioSource& Source_() const { return *audioSource_; }

 private:
  Engine::AudioSource* audioSource_;
  float currentVolume_ = 1;
};

// Music: loops.
class BGMPlayer : public AudioPlayer {
 public:
  using AudioPlayer::AudioPlayer;

 protected:
  void SetUpHook_() override { Source_().SetLoop(true); }
};

// Effects: overlapping one-shots.
class SoundPlayer : public AudioPlayer {
 public:
  using AudioPlayer::AudioPlayer;

 protected:
  void SetUpHook_() override {}
};

class GameBGMPlayer {
 public:
  using Inject = Engine::DI::Deps<BGMPlayer, BGMPackage>;
  GameBGMPlayer(std::shared_ptr<BGMPlayer> bgmPlayer, std::shared_ptr<BGMPackage> bgmPackage);
  virtual ~GameBGMPlayer() = default;

  virtual void PlayBGM(BGMClip clipID) { bgmPlayer_->PlayAudioClip(bgmPackage_->Get(clipID)); }
  void SetUp() { bgmPlayer_->SetUp(); }
  void Mute() { bgmPlayer_->Mute(); }
  void UnMute() { bgmPlayer_->UnMute(); }

 private:
  std::shared_ptr<BGMPlayer> bgmPlayer_;
  std::shared_ptr<BGMPackage> bgmPackage_;
};
ENGINE_DI_FACTORY_DECL(GameBGMPlayer)

class GameSoundPlayer {
 public:
  using Inject = Engine::DI::Deps<SoundPlayer, SoundPackage>;
  GameSoundPlayer(std::shared_ptr<SoundPlayer> soundPlayer, std::shared_ptr<SoundPackage> soundPackage);

  void Play(SoundClip soundClip) { soundPlayer_->PlayAudioClipOneShot(soundPackage_->Get(soundClip)); }
  // Cuts every effect playing now (an animation the player skipped).
  void Stop() { soundPlayer_->Stop(); }
  void SetUp() { soundPlayer_->SetUp(); }
  void Mute() { soundPlayer_->Mute(); }
  void UnMute() { soundPlayer_->UnMute(); }

 private:
  std::shared_ptr<SoundPlayer> soundPlayer_;
  std::shared_ptr<SoundPackage> soundPackage_;
};
ENGINE_DI_FACTORY_DECL(GameSoundPlayer)

// Sets up both channels during the main loop's set-up.
class GameAudioSetter {
 public:
  using Inject = Engine::DI::Deps<GameBGMPlayer, GameSoundPlayer>;
  GameAudioSetter(std::shared_ptr<GameBGMPlayer> gameBgmPlayer,
                  std::shared_ptr<GameSoundPlayer> gameSoundPlayer);

  void SetUp() {
    gameBgmPlayer_->SetUp();
    gameSoundPlayer_->SetUp();
  }

 private:
  std::shared_ptr<GameBGMPlayer> gameBgmPlayer_;
  std::shared_ptr<GameSoundPlayer> gameSoundPlayer_;
};
ENGINE_DI_FACTORY_DECL(GameAudioSetter)

// The login scene's music object; kept across the switch to the main scene, which destroys it once loaded.
class LoginBGMPlayer : public Engine::Component {
 protected:
  void Awake() override;
};

// The login scene's effects object, kept across the switch like the music.
class LoginSoundPlayer : public Engine::Component {
 public:
  // Throws NullReferenceException without a player or a package.
  LoginSoundPlayer(SoundPlayer* soundPlayer, std::shared_ptr<SoundPackage> soundPackage);

  void PlaySound(SoundClip soundClip) { soundPlayer_->PlayAudioClipOneShot(soundPackage_->Get(soundClip)); }

 protected:
  void Awake() override;

 private:
  SoundPlayer* soundPlayer_;
  std::shared_ptr<SoundPackage> soundPackage_;
};

}  // namespace GameFramework::Audio
