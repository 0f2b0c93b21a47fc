/*
 * Applies mute choices to the music and effect players and keeps them in the mute record. The
 * setting methods change player and record together, so InitializeMuteStatus can restore the
 * choice later. A temporary music mute touches only the player, and the record decides whether it
 * may be lifted.
 */
#include "petroom/audio_mute_handler.h"

#include "engine/container/factory.h"
#include "framework/audio/audio_players.h"
#include "framework/localdata/audio_mute_records.h"

namespace GameLogic::PetRoomSystem {

AudioMuteHandler::AudioMuteHandler(std::shared_ptr<GameFramework::Audio::GameBGMPlayer> bgmPlayer,
                                   std::shared_ptr<GameFramework::Audio::GameSoundPlayer> soundPlayer,
                                   std::shared_ptr<GameFramework::IAudioMuteLocalTxtHolder> audioMuteHolder)
    : bgmPlayer_(std::move(bgmPlayer)),
      soundPlayer_(std::move(soundPlayer)),
      audioMuteHolder_(std::move(audioMuteHolder)) {}

// Sets both players explicitly in either case, so their earlier state does not matter.
void AudioMuteHandler::InitializeMuteStatus() {
  if (audioMuteHolder_->GetBgmMuteStatus()) {
    bgmPlayer_->Mute();
  } else {
    bgmPlayer_->UnMute();
  }
  if (audioMuteHolder_->GetEffectMuteStatus()) {
    soundPlayer_->Mute();
  } else {
    soundPlayer_->UnMute();
  }
}

void AudioMuteHandler::SetBgmAudioPlayerMuteFromSetting(bool isMute) {
  if (isMute) {
    bgmPlayer_->Mute();
    audioMuteHolder_->WriteBgmAudioIsMute();
  } else {
    bgmPlayer_->UnMute();
    audioMuteHolder_->WriteBgmAudioIsUnMute();
  }
}

void AudioMuteHandler::SetEffectAudioPlayerMuteStatus(bool isMute) {
  if (isMute) {
    soundPlayer_->Mute();
    audioMuteHolder_->WriteEffectAudioIsMute();
  } else {
    soundPlayer_->UnMute();
    audioMuteHolder_->WriteEffectAudioUnMute();
  }
}

// With music muted in the settings, passing true and then false leaves it muted; with music on,
// false brings it back.
void AudioMuteHandler::SetBGMMuteTemporarily(bool isMute) {
  if (isMute) {
    bgmPlayer_->Mute();
  } else if (!audioMuteHolder_->GetBgmMuteStatus()) {
    bgmPlayer_->UnMute();
  }
}

ENGINE_DI_FACTORY(AudioMuteHandler)

}  // namespace GameLogic::PetRoomSystem
