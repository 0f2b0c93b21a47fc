/*
 * Declares the leave button's view interface, its scene view and a thin presenter. A press travels
 * from the UI button to the action registered through the presenter, and switching on or off takes
 * the same path the other way. What a press leads to is left to whoever registers.
 */
#pragma once
// The slot game's leave button: a press asks whether to leave; it is switched off with the other game
// buttons while a round runs.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"

namespace GameUI {
class UIButtonView;
}

namespace GameLogic::LittlePirrinGame {

class ILeaveLittlePirrinGameButtonView {
 public:
  virtual ~ILeaveLittlePirrinGameButtonView() = default;
  virtual Engine::Subscription RegisterOnClick(std::function<void()> action) = 0;
  // Presses are ignored / honoured; the look stays.
  virtual void DisableAction() = 0;
  virtual void EnableAction() = 0;
};

class LeaveLittlePirrinGameButtonView : public GameFramework::ScreenViewBase,
                                        public ILeaveLittlePirrinGameButtonView {
 public:
  // Must come before set-up and before any other method here, as they all go through this pointer.
  void SetParts(GameUI::UIButtonView* leaveButton) { leaveButton_ = leaveButton; }
  Engine::Subscription RegisterOnClick(std::function<void()> action) override;
  void DisableAction() override;
  void EnableAction() override;

 protected:
  void SetUpHook_() override;

 private:
  // Not owned: the button belongs to the scene object the template builds.
  GameUI::UIButtonView* leaveButton_ = nullptr;
};
Engine::ObjectTemplate LeaveLittlePirrinGameButtonViewTemplate();

// Keeps no on or off flag of its own, so that state is known only further down.
class LeaveLittlePirrinGameButtonPresenter {
 public:
  using Inject = Engine::DI::Deps<ILeaveLittlePirrinGameButtonView>;
  explicit LeaveLittlePirrinGameButtonPresenter(std::shared_ptr<ILeaveLittlePirrinGameButtonView> view)
      : view_(std::move(view)) {}
  Engine::Subscription RegisterOnClick(std::function<void()> action) {
    return view_->RegisterOnClick(std::move(action));
  }
  void DisableAction() { view_->DisableAction(); }
  void EnableAction() { view_->EnableAction(); }

 private:
  std::shared_ptr<ILeaveLittlePirrinGameButtonView> view_;
};
ENGINE_DI_FACTORY_DECL(LeaveLittlePirrinGameButtonPresenter)

}  // namespace GameLogic::LittlePirrinGame
