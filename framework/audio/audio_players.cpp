/*
 * Drives the audio sources behind the music and effect channels and builds the players that look
 * clips up by id. GameBGMPlayer and GameSoundPlayer each forward to one channel, and
 * GameAudioSetter reaches both through them. Setting up a channel is separate from constructing
 * it, so music loops only once SetUp has run.
 */
#include "framework/audio/audio_players.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "framework/exceptions.h"

namespace GameFramework::Audio {

namespace {

// The message names the class, method and missing field, for example "class
// AudioPlayer->AudioPlayer: audioSource_".
void RequireSet(const void* part, const char* className, const char* method, const char* field) {
  if (part == nullptr)
    throw NullReferenceException(std::string("class ") + className + "->" + method + ": " + field);
}

}  // namespace

AudioPlayer::AudioPlayer(Engine::AudioSource* audioSource) : audioSource_(audioSource) {
  RequireSet(audioSource_, "AudioPlayer", "AudioPlayer", "audioSource_");
}

void AudioPlayer::PlayAudioClip(const Engine::AudioClipPtr& clip) {
  // The clip goes in before Play, which starts whatever clip the source holds.
  audioSource_->SetClip(clip);
  audioSource_->Play();
}

void AudioPlayer::SetVolume(float volume) {
  // The clamped value is what gets stored, so later relative changes start from the real volume:
  // from 0.9, IncreaseVolume(0.3) stores 1.0 and not 1.2, and DecreaseVolume(0.3) then gives 0.7.
  currentVolume_ = std::clamp(volume, 0.0f, 1.0f);
  audioSource_->SetVolume(currentVolume_);
}

GameBGMPlayer::GameBGMPlayer(std::shared_ptr<BGMPlayer> bgmPlayer, std::shared_ptr<BGMPackage> bgmPackage)
    : bgmPlayer_(std::move(bgmPlayer)), bgmPackage_(std::move(bgmPackage)) {}
ENGINE_DI_FACTORY(GameBGMPlayer)

GameSoundPlayer::GameSoundPlayer(std::shared_ptr<SoundPlayer> soundPlayer,
                                 std::shared_ptr<SoundPackage> soundPackage)
    : soundPlayer_(std::move(soundPlayer)), soundPackage_(std::move(soundPackage)) {}
ENGINE_DI_FACTORY(GameSoundPlayer)

GameAudioSetter::GameAudioSetter(std::shared_ptr<GameBGMPlayer> gameBgmPlayer,
                                 std::shared_ptr<GameSoundPlayer> gameSoundPlayer)
    : gameBgmPlayer_(std::move(gameBgmPlayer)), gameSoundPlayer_(std::move(gameSoundPlayer)) {}
ENGINE_DI_FACTORY(GameAudioSetter)

void LoginBGMPlayer::Awake() { GetGameObject().DontDestroyOnLoad(); }

LoginSoundPlayer::LoginSoundPlayer(SoundPlayer* soundPlayer, std::shared_ptr<SoundPackage> soundPackage)
    : soundPlayer_(soundPlayer), soundPackage_(std::move(soundPackage)) {
  RequireSet(soundPlayer_, "LoginSoundPlayer", "LoginSoundPlayer", "soundPlayer_");
  RequireSet(soundPackage_.get(), "LoginSoundPlayer", "LoginSoundPlayer", "soundPackage_");
}

void LoginSoundPlayer::Awake() {
  GetGameObject().DontDestroyOnLoad();
  // SoundPlayer's own hook is empty, so this call matters only for a subclass that overrides it.
  soundPlayer_->SetUp();
}

}  // namespace GameFramework::Audio
