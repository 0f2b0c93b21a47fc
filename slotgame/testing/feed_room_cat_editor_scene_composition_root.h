#pragma once
// Developer scene of the feed-room cat: keys play its animations (I idle, E eat fruit, L launch skill,
// U with H upgrade happy, U with I upgrade idle; C is free). Failures go to the engine's error console.
#include <memory>

#include "engine/core/component.h"
#include "petroom/definitions/pet_editor_settings.h"

namespace GameFramework::Audio {
class SoundPlayer;
class SoundPackage;
}  // namespace GameFramework::Audio

namespace GameLogic::LittlePirrinGame {

class LittlePirrinCatAnimator;

class FeedRoomCatEditorSceneCompositionRoot : public Engine::Component {
 public:
  struct Settings {
    LittlePirrinCatAnimator* catView = nullptr;
    PetRoomSystem::PetEmotionSettingTable catEmotionSettingTable;
    GameFramework::Audio::SoundPlayer* soundPlayer = nullptr;
    std::shared_ptr<GameFramework::Audio::SoundPackage> soundPackage;
  };
  explicit FeedRoomCatEditorSceneCompositionRoot(Settings settings);

 protected:
  void Start() override;
  void Update() override;

 private:
  void CheckKeys_();

  LittlePirrinCatAnimator* catView_ = nullptr;
  PetRoomSystem::PetEmotionSettingTable catEmotionSettingTable_;
  GameFramework::Audio::SoundPlayer* soundPlayer_ = nullptr;
  std::shared_ptr<GameFramework::Audio::SoundPackage> soundPackage_;
};

}  // namespace GameLogic::LittlePirrinGame
