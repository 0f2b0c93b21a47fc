#pragma once
// Base of the item-won pop-ups of the mini-games: a number, a show and a hide animation, a voice hook.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/bases/views.h"

namespace Engine {
class Animator;
}
namespace GameFramework::Audio {
class SoundPlayer;
}
namespace GameFramework::Numbers {
class UINumber;
}

namespace GameLogic::LittlePirrinGame {

class GetItemViewBase : public GameFramework::ScreenViewBase {
 public:
  // What the template sets; the state names may be renamed in the editor before set-up.
  void SetParts(GameFramework::Numbers::UINumber* number) { number_ = number; }
  void SetShowAnimName(std::string name) { showAnimName_ = std::move(name); }
  void SetHideAnimName(std::string name) { hideAnimName_ = std::move(name); }

  void SetNumber(int number);
  virtual void PlayShowAnim();
  virtual void PlayHideAnim();
  // The won item's voice; none in the base.
  virtual void PlayGetProbsVoice() {}

 protected:
  // The number set up and cleared, its own animator taken, the two states fixed; hidden.
  void SetUpHook_() override;
  std::shared_ptr<GameFramework::Audio::SoundPlayer> soundPlayer_;

 private:
  GameFramework::Numbers::UINumber* number_ = nullptr;
  std::string showAnimName_ = "Show";
  std::string hideAnimName_ = "Fly";
  Engine::Animator* animator_ = nullptr;
  // The engine's animator addresses states by name: the names as they were at set-up.
  std::string showAnimHash_;
  std::string hideAnimHash_;
  const float crossFadeTime_ = 0.1f;

 public:
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&GetItemViewBase::soundPlayer_>>;
};

}  // namespace GameLogic::LittlePirrinGame
