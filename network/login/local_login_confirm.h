#pragma once
// The question before a local (unbound) login: yes or no. Stand-in until the login page lands: the view
// with its parts and the presenter forwarding to it.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"

namespace Engine::UI {
class Text;
}
namespace GameUI {
class UIButtonView;
}

namespace GameNetwork {

class ILocalLoginConfirmView {
 public:
  virtual ~ILocalLoginConfirmView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual Engine::Subscription RegisterOnClickYes(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickNo(std::function<void()> action) = 0;
};

class LocalLoginConfirmView : public GameFramework::ScreenViewBase, public ILocalLoginConfirmView {
 public:
  void SetParts(GameUI::UIButtonView* yesBtn, GameUI::UIButtonView* noBtn, Engine::UI::Text* text);
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  Engine::Subscription RegisterOnClickYes(std::function<void()> action) override;
  Engine::Subscription RegisterOnClickNo(std::function<void()> action) override;

 protected:
  // Requires its parts, sets up both buttons, then hides itself.
  void SetUpHook_() override;

 private:
  GameUI::UIButtonView* yesBtn_ = nullptr;
  GameUI::UIButtonView* noBtn_ = nullptr;
  Engine::UI::Text* text_ = nullptr;
};

// "LocalLoginConfirmView" with its rectangle, "yesBtn_", "noBtn_" and "text_".
Engine::ObjectTemplate LocalLoginConfirmViewTemplate();

class LocalLoginConfirmPresenter {
 public:
  using Inject = Engine::DI::Deps<ILocalLoginConfirmView>;
  explicit LocalLoginConfirmPresenter(std::shared_ptr<ILocalLoginConfirmView> view)
      : view_(std::move(view)) {}
  void Show() { view_->Show(); }
  void Hide() { view_->Hide(); }
  Engine::Subscription RegisterOnClickYes(std::function<void()> action) {
    return view_->RegisterOnClickYes(std::move(action));
  }
  Engine::Subscription RegisterOnClickNo(std::function<void()> action) {
    return view_->RegisterOnClickNo(std::move(action));
  }

 private:
  std::shared_ptr<ILocalLoginConfirmView> view_;
};
ENGINE_DI_FACTORY_DECL(LocalLoginConfirmPresenter)

}  // namespace GameNetwork
