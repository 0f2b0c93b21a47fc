#pragma once
// The confirmation the player gives before the server definitions are downloaded: one download button.
#include <functional>
#include <memory>
#include <string>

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

class IDownloadConfirmView {
 public:
  virtual ~IDownloadConfirmView() = default;
  // The download button's one click action.
  virtual Engine::Subscription RegisterOnDownloadButtonClickEvent(std::function<void()> action) = 0;
  virtual void SetDownloadCapacityText(const std::string& text) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class DownloadConfirmView : public GameFramework::ScreenViewBase, public IDownloadConfirmView {
 public:
  void SetParts(GameUI::UIButtonView* downloadButton, Engine::UI::Text* downloadCapacityText);
  Engine::Subscription RegisterOnDownloadButtonClickEvent(std::function<void()> action) override;
  void SetDownloadCapacityText(const std::string& text) override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }

 protected:
  // Requires its rectangle, button and text, sets up the button, then hides itself.
  void SetUpHook_() override;

 private:
  GameUI::UIButtonView* downloadButton_ = nullptr;
  Engine::UI::Text* downloadCapacityText_ = nullptr;
};

// "DownloadConfirmView" with its rectangle, "downloadButton_" and "downloadCapacityText_".
Engine::ObjectTemplate DownloadConfirmViewTemplate();

class DownloadConfirmPresenter {
 public:
  using Inject = Engine::DI::Deps<IDownloadConfirmView>;
  explicit DownloadConfirmPresenter(std::shared_ptr<IDownloadConfirmView> view) : view_(std::move(view)) {}
  Engine::Subscription RegisterOnDownloadButtonClickEvent(std::function<void()> action) {
    return view_->RegisterOnDownloadButtonClickEvent(std::move(action));
  }
  void SetDownloadCapacityText(const std::string& text) { view_->SetDownloadCapacityText(text); }
  void Show() { view_->Show(); }
  void Hide() { view_->Hide(); }

 private:
  std::shared_ptr<IDownloadConfirmView> view_;
};
ENGINE_DI_FACTORY_DECL(DownloadConfirmPresenter)

}  // namespace GameNetwork
