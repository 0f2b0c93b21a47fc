/*
 * Separates the dialog's widgets from its logic: the presenter reaches the view through an
 * interface and turns button clicks into two events of its own. The view needs its parts before
 * its setup, and the presenter's SetUp must have run before a click can be answered.
 */
#pragma once
// The question shown when a new device's player taps quick play: play without binding an account?
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/audio/audio_clips.h"
#include "framework/bases/views.h"

namespace Engine::UI {
class Text;
}
namespace GameUI {
class UIButtonView;
}

namespace GameNetwork {

class PlayLoginAudioTool;

// The presenter depends on this alone, so the dialog's widgets can change without touching it.
class ILocalLoginConfirmView {
 public:
  virtual ~ILocalLoginConfirmView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual Engine::Subscription RegisterOnClickYes(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickNo(std::function<void()> action) = 0;
  virtual void PlayOpenWindowSound() = 0;
  virtual void PlayClickYesSound() = 0;
  virtual void PlayClickNoSound() = 0;
};

class LocalLoginConfirmView : public GameFramework::ScreenViewBase, public ILocalLoginConfirmView {
 public:
  void SetParts(GameUI::UIButtonView* yesBtn, GameUI::UIButtonView* noBtn, Engine::UI::Text* text);
  void SetPlayLoginAudioTool(std::shared_ptr<PlayLoginAudioTool> tool) {
    playLoginAudioTool_ = std::move(tool);
  }

  // The interface and the screen base are separate bases, so the base's Show does not fulfil the
  // interface by itself. These two forward to it, and the qualified name keeps them from calling
  // themselves.
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  Engine::Subscription RegisterOnClickYes(std::function<void()> action) override;
  Engine::Subscription RegisterOnClickNo(std::function<void()> action) override;
  void PlayOpenWindowSound() override;
  void PlayClickYesSound() override;
  void PlayClickNoSound() override;
  void SetDescriptionContent(const std::string& content);

 protected:
  // Checks its parts, sets up both buttons and hides itself.
  void SetUpHook_() override;

 private:
  void Play_(GameFramework::Audio::SoundClip clip) const;

  // Not owned: the template points these at parts of the dialog's own object tree, so they are
  // valid as long as that tree lives. Null until SetParts.
  GameUI::UIButtonView* yesBtn_ = nullptr;
  GameUI::UIButtonView* noBtn_ = nullptr;
  Engine::UI::Text* text_ = nullptr;
  std::shared_ptr<PlayLoginAudioTool> playLoginAudioTool_;
};

// "LocalLoginConfirmView" with "yesBtn_", "noBtn_" and "text_".
Engine::ObjectTemplate LocalLoginConfirmViewTemplate();

class LocalLoginConfirmPresenter {
 public:
  using Inject = Engine::DI::Deps<ILocalLoginConfirmView>;
  explicit LocalLoginConfirmPresenter(std::shared_ptr<ILocalLoginConfirmView> view)
      : view_(std::move(view)) {}

  // Yes and no play their sounds, then raise their events.
  void SetUp();
  // Plays the opening sound, then shows the dialog.
  void Show();
  void Hide() { view_->Hide(); }
  // Touches just the presenter's event, so it may be called before SetUp; clicks arrive once SetUp
  // has linked the buttons.
  Engine::Subscription RegisterOnClickYes(std::function<void()> action) {
    return onClickYes_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickNo(std::function<void()> action) {
    return onClickNo_.Register(std::move(action));
  }

 private:
  std::shared_ptr<ILocalLoginConfirmView> view_;
  Engine::SingleListener<> onClickYes_;
  Engine::SingleListener<> onClickNo_;
  // Links to the view's buttons, filled by SetUp. The callbacks behind them capture this, so the
  // presenter must stay in place while they can still fire.
  Engine::Subscription yesClick_;
  Engine::Subscription noClick_;
};
ENGINE_DI_FACTORY_DECL(LocalLoginConfirmPresenter)

}  // namespace GameNetwork
