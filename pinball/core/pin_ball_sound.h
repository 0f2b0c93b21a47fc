#pragma once
// The pin-ball game's sound effects, played once each over whatever plays, on the shared effect channel.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/container/deps.h"
#include "framework/audio/audio_clips.h"

namespace GameFramework::Audio {
class SoundPlayer;
}

namespace GameLogic::PinBall {

// The value is the clip's index in the package.
enum class PinBallSoundClip {
  Shoot = 0,
  Ball = 1,
  Spring = 2,
  GetScore = 3,
  CupRearranged = 4,
  LGAddFish = 5,
  LGStart = 6,
  LGEnd = 7,
  TicketFly = 8,
  UFO = 9,
};
// The clip names in value order.
std::vector<std::string_view> PinBallSoundClipNames();

class PinBallSoundPackage : public GameFramework::Audio::AudioClipPackage {
 public:
  // The scene's list, rebuilt against PinBallSoundClip.
  explicit PinBallSoundPackage(std::vector<GameFramework::Audio::AudioClipData> editorClips = {});
  const Engine::AudioClipPtr& Get(PinBallSoundClip clip) const {
    return GetClipByIndex_(static_cast<int>(clip));
  }
};

class PinBallGameSoundPlayer {
 public:
  using Inject = Engine::DI::Deps<GameFramework::Audio::SoundPlayer, PinBallSoundPackage>;
  PinBallGameSoundPlayer(std::shared_ptr<GameFramework::Audio::SoundPlayer> soundPlayer,
                         std::shared_ptr<PinBallSoundPackage> package);
  void SetUp();
  void Play(PinBallSoundClip clip);
  void Stop();
  void Mute();
  void UnMute();

 private:
  std::shared_ptr<GameFramework::Audio::SoundPlayer> soundPlayer_;
  std::shared_ptr<PinBallSoundPackage> package_;
};
ENGINE_DI_FACTORY_DECL(PinBallGameSoundPlayer)

}  // namespace GameLogic::PinBall
