/*
 * Orders the game's clips by a fixed list of names and plays them through the injected
 * SoundPlayer. A sound value is turned into a clip by its index, and the other calls pass straight
 * on to that player.
 */
#include "pinball/core/pin_ball_sound.h"

#include "engine/container/factory.h"
#include "framework/audio/audio_players.h"

namespace GameLogic::PinBall {

// The order must match PinBallSoundClip: "TicketFly" stands at index 8, the value of its
// enumerator. Change both together.
std::vector<std::string_view> PinBallSoundClipNames() {
  return {"Shoot",     "Ball",    "Spring", "GetScore",  "CupRearranged",
          "LGAddFish", "LGStart", "LGEnd",  "TicketFly", "UFO"};
}

PinBallSoundPackage::PinBallSoundPackage(std::vector<GameFramework::Audio::AudioClipData> editorClips) {
  // Stored first, as UpdateClips_ is given just the names to arrange the list by.
  audioClips_ = std::move(editorClips);
  UpdateClips_(PinBallSoundClipNames());
}

PinBallGameSoundPlayer::PinBallGameSoundPlayer(std::shared_ptr<GameFramework::Audio::SoundPlayer> soundPlayer,
                                               std::shared_ptr<PinBallSoundPackage> package)
    : soundPlayer_(std::move(soundPlayer)), package_(std::move(package)) {}

void PinBallGameSoundPlayer::SetUp() { soundPlayer_->SetUp(); }

void PinBallGameSoundPlayer::Play(PinBallSoundClip clip) {
  soundPlayer_->PlayAudioClipOneShot(package_->Get(clip));
}

void PinBallGameSoundPlayer::Stop() { soundPlayer_->Stop(); }

void PinBallGameSoundPlayer::Mute() { soundPlayer_->Mute(); }

void PinBallGameSoundPlayer::UnMute() { soundPlayer_->UnMute(); }

ENGINE_DI_FACTORY(PinBallGameSoundPlayer)

}  // namespace GameLogic::PinBall
