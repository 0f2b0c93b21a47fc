#pragma once
// The page that covers the main scene while the player's data is loaded, with its loading hint.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace Engine {
class GameObject;
}

namespace GameNetwork {

class ICheckLoginDataPageView {
 public:
  virtual ~ICheckLoginDataPageView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void ShowHintObject() = 0;
};

// Visible from the scene's start; only its hint starts hidden.
class CheckLoginDataPageView : public GameFramework::ScreenViewBase, public ICheckLoginDataPageView {
 public:
  void SetParts(Engine::GameObject* loadingHintObject) { loadingHintObject_ = loadingHintObject; }
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void ShowHintObject() override;

 protected:
  // Requires its rectangle and hint, then hides the hint.
  void SetUpHook_() override;

 private:
  Engine::GameObject* loadingHintObject_ = nullptr;
};

// "CheckLoginDataPageView" with its rectangle and "loadingHintObject_" (a text line).
Engine::ObjectTemplate CheckLoginDataPageViewTemplate();

class CheckLoginDataPagePresenter {
 public:
  using Inject = Engine::DI::Deps<ICheckLoginDataPageView>;
  explicit CheckLoginDataPagePresenter(std::shared_ptr<ICheckLoginDataPageView> view)
      : view_(std::move(view)) {}
  void Show() { view_->Show(); }
  void Hide() { view_->Hide(); }
  void ShowHintObject() { view_->ShowHintObject(); }

 private:
  std::shared_ptr<ICheckLoginDataPageView> view_;
};
ENGINE_DI_FACTORY_DECL(CheckLoginDataPagePresenter)

}  // namespace GameNetwork
