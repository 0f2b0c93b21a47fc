#pragma once
// The mini-game shell's input block and the animator that shows or hides one panel at a time behind it.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/component_handle.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace Engine {
class Animator;
}
namespace GameFramework::Timer {
class EventInvoker;
}

namespace GameLogic::GameSystem {

class IGameSystemBlock {
 public:
  virtual ~IGameSystemBlock() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// A full-screen panel that takes every touch while it is shown.
class GameSystemBlock : public GameFramework::ScreenViewBase, public IGameSystemBlock {
 public:
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }

 protected:
  void SetUpHook_() override;
};

// "GameSystemBlock": the block with its rectangle and a touch-taking image covering the screen.
Engine::ObjectTemplate GameSystemBlockTemplate();

class ScreenAnimator {
 public:
  using Inject = Engine::DI::Deps<IGameSystemBlock, GameFramework::Timer::EventInvoker>;
  ScreenAnimator(std::shared_ptr<IGameSystemBlock> gameSystemBlock,
                 std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker);

  // Shows the panel with input blocked for the show duration; dropped while another animation runs.
  void ScreenShow(Engine::Animator* animator, GameFramework::SceneObjectViewBase& view);
  // Plays the panel's "Hide" state with input blocked, then hides it; dropped while another animation runs.
  void ScreenHide(Engine::Animator* animator, GameFramework::SceneObjectViewBase& view);
  float GetShowAnimDuration() const { return showAnimDuration_; }
  float GetHideAnimDuration() const { return hideAnimDuration_; }
  // The delays run only on the time given here.
  void OnUpdate(float deltaTime);

 private:
  // False (and the warning written) when an animation runs.
  bool Begin_(GameFramework::SceneObjectViewBase& view);

  Engine::ComponentHandle<IGameSystemBlock> gameSystemBlock_;  // a scene object's view
  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
  bool isPlayingAnimation_ = false;
  Engine::ComponentHandle<GameFramework::SceneObjectViewBase> performanceObject_;
  float showAnimDuration_;
  float hideAnimDuration_;
};
ENGINE_DI_FACTORY_DECL(ScreenAnimator)

}  // namespace GameLogic::GameSystem
