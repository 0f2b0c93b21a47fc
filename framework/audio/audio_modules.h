#pragma once
// The modules that bind a scene's music and effect channels, the clip packages and the game's players.
#include <memory>

#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"

namespace GameFramework::Audio {

class BGMPackage;
class SoundPackage;

// Plain channel objects: an audio source with its player.
Engine::ObjectTemplate BGMPlayerTemplate();
Engine::ObjectTemplate SoundPlayerTemplate();

// Binds BGMPlayer and SoundPlayer each to one instance of its template.
class AudioModule : public SceneModule {
 public:
  AudioModule();
  void SetBgmPlayerTemplate(Engine::ObjectTemplate objectTemplate) {
    bgmPlayerTemplate_ = std::move(objectTemplate);
  }
  void SetSoundPlayerTemplate(Engine::ObjectTemplate objectTemplate) {
    soundPlayerTemplate_ = std::move(objectTemplate);
  }
  void Load() override;

 private:
  Engine::ObjectTemplate bgmPlayerTemplate_;
  Engine::ObjectTemplate soundPlayerTemplate_;
};

// Binds the music package, GameBGMPlayer and GameAudioSetter.
class BGMModule : public SceneModule {
 public:
  BGMModule();
  void SetBGMPackage(std::shared_ptr<BGMPackage> package) { BGMPackage_ = std::move(package); }
  void Load() override;

 private:
  std::shared_ptr<BGMPackage> BGMPackage_;
};

// Binds the effects package and GameSoundPlayer.
class SoundModule : public SceneModule {
 public:
  SoundModule();
  void SetSoundPackage(std::shared_ptr<SoundPackage> package) { soundPackage_ = std::move(package); }
  void Load() override;

 private:
  std::shared_ptr<SoundPackage> soundPackage_;
};

}  // namespace GameFramework::Audio
