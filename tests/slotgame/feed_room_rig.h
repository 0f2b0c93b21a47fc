#pragma once
// A runtime for the feed room's views: views made by their templates, a sound player whose plays can be
// read back, and clicks that go the way a touch goes.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "framework/audio/audio_players.h"

namespace FeedRoomTest {

class ViewRig {
 public:
  ViewRig() {
    auto& soundObject = runtime.CreateObject("SoundPlayer");
    source_ = soundObject.AddComponent<Engine::AudioSource>();
    auto* player = soundObject.AddComponent<GameFramework::Audio::SoundPlayer>(source_);
    std::vector<GameFramework::Audio::AudioClipData> clips;
    for (auto name : GameFramework::Audio::SoundClipNames()) {
      clips.push_back(
          {std::string(name), std::make_shared<Engine::AudioClip>(Engine::AudioClip{std::string(name), 2})});
    }
    sound = std::make_shared<GameFramework::Audio::GameSoundPlayer>(
        std::shared_ptr<GameFramework::Audio::SoundPlayer>(std::shared_ptr<void>{}, player),
        std::make_shared<GameFramework::Audio::SoundPackage>(std::move(clips)));
  }
  // The template's view, not set up; the rig's runtime owns it.
  template <class View>
  View* Make(const Engine::ObjectTemplate& objectTemplate) {
    auto& object = objectTemplate.Instantiate(runtime);
    return object.GetComponent<View>();
  }
  // A shared pointer that does not own the view, for presenters.
  template <class Interface, class View>
  static std::shared_ptr<Interface> Share(View* view) {
    return std::shared_ptr<Interface>(std::shared_ptr<void>{}, view);
  }
  Engine::UI::ClickResult Click(const std::string& path) {
    return runtime.Extension<Engine::UI::EventSystem>().Click(path);
  }
  // The effects played since the last call.
  std::vector<std::string> Heard() {
    std::vector<std::string> heard = source_->PlayingOneShots();
    source_->Stop();
    return heard;
  }

  Engine::Runtime runtime;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> sound;

 private:
  Engine::AudioSource* source_ = nullptr;
};

}  // namespace FeedRoomTest
