#pragma once
// The login scene's two sound objects, kept across the switch to the main scene and found by name.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "framework/audio/audio_clips.h"

namespace Engine {
class AudioSource;
class Runtime;
}  // namespace Engine

namespace GameNetwork {

// Every operation finds its object anew and does nothing when it is gone.
class PlayLoginAudioTool {
 public:
  static constexpr const char* kSoundObjectName = "LoginSoundPlayer";
  static constexpr const char* kBGMObjectName = "LoginBGMPlayer";

  using Inject = Engine::DI::Deps<Engine::Runtime>;
  explicit PlayLoginAudioTool(std::shared_ptr<Engine::Runtime> runtime) : runtime_(std::move(runtime)) {}

  void PlayLoginSoundAfterFind(GameFramework::Audio::SoundClip clip);
  void SetEffectAudioMute(bool isMute);
  void SetBGMAudioMute(bool isMute);
  // Starts the music unless it is muted.
  void SetBGMActivation(bool isMute);
  // The main scene ends both objects once its loading is done.
  void DestroyToolOnLoadGameSceneCompleted();

 private:
  Engine::AudioSource* FindSource_(const char* objectName) const;

  std::shared_ptr<Engine::Runtime> runtime_;
};
ENGINE_DI_FACTORY_DECL(PlayLoginAudioTool)

// "LoginSoundPlayer" (effects, with the clip package) and "LoginBGMPlayer" (the login music); both mark
// themselves kept across scene loads when made.
Engine::ObjectTemplate LoginSoundPlayerTemplate(std::shared_ptr<GameFramework::Audio::SoundPackage> package);
Engine::ObjectTemplate LoginBGMPlayerTemplate(Engine::AudioClipPtr loginMusic = nullptr);

}  // namespace GameNetwork
