#pragma once
// The exit-game dialog that the back key opens on the pet room: cancel closes it, confirm quits.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/component_handle.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "framework/kernel/scene_module.h"

namespace Engine {
class Runtime;
}
namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace GameFramework {

class LocalizationTextHandler;

class IExitGameView {
 public:
  virtual ~IExitGameView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetTextContent(const std::string& text) = 0;
  // One action per button; a later one replaces it.
  virtual Engine::Subscription RegisterClickCancelButtonEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterClickConfirmButtonEvent(std::function<void()> action) = 0;
};

// The dialog's parts are set by its template; each button runs the one action registered for it.
class ExitGameView : public ScreenViewBase, public IExitGameView {
 public:
  struct Parts {
    Engine::UI::Button* confirmButton = nullptr;
    Engine::UI::Button* cancelButton = nullptr;
    Engine::UI::Text* textContent = nullptr;
  };
  void SetParts(const Parts& parts);
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void SetTextContent(const std::string& text) override;
  Engine::Subscription RegisterClickCancelButtonEvent(std::function<void()> action) override {
    return onCancel_.Register(std::move(action));
  }
  Engine::Subscription RegisterClickConfirmButtonEvent(std::function<void()> action) override {
    return onConfirm_.Register(std::move(action));
  }

 protected:
  // Checks the editor-set parts, wires both buttons, then hides the dialog.
  void SetUpHook_() override;

 private:
  Engine::UI::Button* confirmButton_ = nullptr;
  Engine::UI::Button* cancelButton_ = nullptr;
  Engine::UI::Text* textContent_ = nullptr;
  Engine::SingleListener<> onCancel_;
  Engine::SingleListener<> onConfirm_;
};

class ExitGamePresenter {
 public:
  using Inject = Engine::DI::Deps<IExitGameView, LocalizationTextHandler, Engine::Runtime>;
  ExitGamePresenter(std::shared_ptr<IExitGameView> exitGameView,
                    std::shared_ptr<LocalizationTextHandler> localizationTextHandler,
                    std::shared_ptr<Engine::Runtime> runtime);
  // Wires both buttons and sets the localized "ExitGame" text.
  void SetUp();
  void Show() { exitGameView_->Show(); }
  void Hide() { exitGameView_->Hide(); }
  Engine::Subscription RegisterClickCancelButtonEvent(std::function<void()> action) {
    return clickCancelButtonEvent_.Register(std::move(action));
  }

 private:
  void ClickCancelButtonEvent_();
  // Quits at once; nothing is saved or sent first.
  void ClickConfirmButtonEvent_();

  Engine::ComponentHandle<IExitGameView> exitGameView_;  // a scene object's view
  std::shared_ptr<LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<Engine::Runtime> runtime_;
  Engine::SingleListener<> clickCancelButtonEvent_;
  // The view may outlive this presenter.
  Engine::Subscription cancelSubscription_;
  Engine::Subscription confirmSubscription_;
};
ENGINE_DI_FACTORY_DECL(ExitGamePresenter)

// The dialog as the main scene places it: its text and the confirm and cancel buttons.
Engine::ObjectTemplate ExitGameViewTemplate();

class ExitGameModule : public SceneModule {
 public:
  void SetExitGameView(Engine::ObjectTemplate view) { exitGameView_ = std::move(view); }
  void Load() override;

 private:
  Engine::ObjectTemplate exitGameView_;
};

}  // namespace GameFramework
