/*
 * Controls the login sounds through two named objects and supplies the templates that build them.
 * Lookups and templates use the same name constants, so a rename stays consistent. No object
 * pointer is kept between calls, which lets the tool outlive the objects.
 */
#include "network/login/play_login_audio_tool.h"

#include "engine/audio/audio_source.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/audio/audio_players.h"

namespace GameNetwork {

using GameFramework::Audio::LoginSoundPlayer;

// Null means either that the object is gone or that it has no audio source; callers treat both
// alike.
Engine::AudioSource* PlayLoginAudioTool::FindSource_(const char* objectName) const {
  Engine::GameObject* object = runtime_->FindAny(objectName);
  return object ? object->GetComponent<Engine::AudioSource>() : nullptr;
}

void PlayLoginAudioTool::PlayLoginSoundAfterFind(GameFramework::Audio::SoundClip clip) {
  Engine::GameObject* object = runtime_->FindAny(kSoundObjectName);
  if (object == nullptr) return;
  // Needs the player component rather than the audio source, hence its own lookup.
  if (auto* player = object->GetComponent<LoginSoundPlayer>()) player->PlaySound(clip);
}

void PlayLoginAudioTool::SetEffectAudioMute(bool isMute) {
  if (auto* source = FindSource_(kSoundObjectName)) source->SetMute(isMute);
}

void PlayLoginAudioTool::SetBGMAudioMute(bool isMute) {
  if (auto* source = FindSource_(kBGMObjectName)) source->SetMute(isMute);
}

void PlayLoginAudioTool::SetBGMActivation(bool isMute) {
  if (isMute) return;
  if (auto* source = FindSource_(kBGMObjectName)) source->Play();
}

void PlayLoginAudioTool::DestroyToolOnLoadGameSceneCompleted() {
  // Each name is looked up separately, so a missing object does not keep the other one from being
  // destroyed.
  for (const char* name : {kSoundObjectName, kBGMObjectName}) {
    if (Engine::GameObject* object = runtime_->FindAny(name)) object->Destroy();
  }
}

ENGINE_DI_FACTORY(PlayLoginAudioTool)

Engine::ObjectTemplate LoginSoundPlayerTemplate(std::shared_ptr<GameFramework::Audio::SoundPackage> package) {
  return Engine::ObjectTemplate(PlayLoginAudioTool::kSoundObjectName, [package](Engine::GameObject& object) {
    // The order matters: the source is passed to the player, and the player to the login
    // component.
    auto* source = object.AddComponent<Engine::AudioSource>();
    auto* player = object.AddComponent<GameFramework::Audio::SoundPlayer>(source);
    object.AddComponent<LoginSoundPlayer>(player, package);
  });
}

Engine::ObjectTemplate LoginBGMPlayerTemplate(Engine::AudioClipPtr loginMusic) {
  return Engine::ObjectTemplate(PlayLoginAudioTool::kBGMObjectName, [loginMusic](Engine::GameObject& object) {
    auto* source = object.AddComponent<Engine::AudioSource>();
    // The clip may be null, the default argument. Nothing plays yet; SetBGMActivation starts the
    // music.
    source->SetClip(loginMusic);
    source->SetLoop(true);
    object.AddComponent<GameFramework::Audio::LoginBGMPlayer>();
  });
}

}  // namespace GameNetwork
