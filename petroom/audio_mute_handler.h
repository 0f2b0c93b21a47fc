#pragma once
// Mutes and unmutes the music and effect players, keeping the choice in the mute record.
#include <memory>

#include "engine/container/deps.h"

namespace GameFramework {
class IAudioMuteLocalTxtHolder;
namespace Audio {
class GameBGMPlayer;
class GameSoundPlayer;
}  // namespace Audio
}  // namespace GameFramework

namespace GameLogic::PetRoomSystem {

class AudioMuteHandler {
 public:
  using Inject = Engine::DI::Deps<GameFramework::Audio::GameBGMPlayer, GameFramework::Audio::GameSoundPlayer,
                                  GameFramework::IAudioMuteLocalTxtHolder>;
  AudioMuteHandler(std::shared_ptr<GameFramework::Audio::GameBGMPlayer> bgmPlayer,
                   std::shared_ptr<GameFramework::Audio::GameSoundPlayer> soundPlayer,
                   std::shared_ptr<GameFramework::IAudioMuteLocalTxtHolder> audioMuteHolder);
  // Both players as the record says.
  void InitializeMuteStatus();
  void SetBgmAudioPlayerMuteFromSetting(bool isMute);
  void SetEffectAudioPlayerMuteStatus(bool isMute);
  // Mutes the music, or unmutes it only when the setting allows; stores nothing.
  void SetBGMMuteTemporarily(bool isMute);

 private:
  std::shared_ptr<GameFramework::Audio::GameBGMPlayer> bgmPlayer_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> soundPlayer_;
  std::shared_ptr<GameFramework::IAudioMuteLocalTxtHolder> audioMuteHolder_;
};
ENGINE_DI_FACTORY_DECL(AudioMuteHandler)

}  // namespace GameLogic::PetRoomSystem
