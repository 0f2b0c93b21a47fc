#pragma once
// A game sound player over a real audio source with one clip per sound name, and what it has played.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/audio/audio_players.h"

namespace TestSupport {

struct HeardSounds {
  explicit HeardSounds(Engine::Runtime& runtime) {
    using namespace GameFramework::Audio;
    auto& soundObject = runtime.CreateObject("SoundPlayer");
    source = soundObject.AddComponent<Engine::AudioSource>();
    auto* player = soundObject.AddComponent<SoundPlayer>(source);
    std::vector<AudioClipData> clips;
    for (auto name : SoundClipNames()) {
      clips.push_back(
          {std::string(name), std::make_shared<Engine::AudioClip>(Engine::AudioClip{std::string(name), 2})});
    }
    sound = std::make_shared<GameSoundPlayer>(std::shared_ptr<SoundPlayer>(std::shared_ptr<void>{}, player),
                                              std::make_shared<SoundPackage>(std::move(clips)));
  }
  // The clips played since the last call.
  std::vector<std::string> Heard() {
    std::vector<std::string> heard = source->PlayingOneShots();
    source->Stop();
    return heard;
  }
  Engine::AudioSource* source = nullptr;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> sound;
};

}  // namespace TestSupport
