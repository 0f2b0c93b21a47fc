#pragma once
// The loading bar: a progress model shown as a percentage, an amount text and a stretched bar.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Text;
}

namespace GameUI {

class ProgressModel;

class ILoadingBarView {
 public:
  virtual ~ILoadingBarView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // 0..1 of the whole.
  virtual void SetProgressPercentage(float fraction) = 0;
  virtual void SetProgressAmount(const std::string& amount) = 0;
};

class LoadingBarView : public GameFramework::ScreenViewBase, public ILoadingBarView {
 public:
  void SetParts(Engine::UI::Text* percentageText, Engine::UI::Text* amountText, Engine::Transform* bar);
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  // "70.0 %" and the bar scaled to (fraction, 1, 1).
  void SetProgressPercentage(float fraction) override;
  void SetProgressAmount(const std::string& amount) override;

 protected:
  // Requires its rectangle, both texts and the bar, then hides itself.
  void SetUpHook_() override;

 private:
  Engine::UI::Text* percentageText_ = nullptr;
  Engine::UI::Text* amountText_ = nullptr;
  Engine::Transform* bar_ = nullptr;
};

// "LoadingBarView" with its rectangle, "percentageText_", "amountText_" and "bar_".
Engine::ObjectTemplate LoadingBarTemplate();

// Marks the loading bar's own progress model, so that a binding of it serves no other target.
struct LoadingBarModelTag {};

class LoadingBarPresenter {
 public:
  using Inject = Engine::DI::Deps<ILoadingBarView, Engine::DI::Tagged<ProgressModel, LoadingBarModelTag>>;
  LoadingBarPresenter(std::shared_ptr<ILoadingBarView> view, std::shared_ptr<ProgressModel> model);
  // Takes over the model's value-changed handler to refresh the view.
  void SetUp();
  void Open();
  void Close();
  // Without a refresh.
  void SetMaxAmount(int amount);
  // Current = max - n, which refreshes the view.
  void SetRemainAmount(int n);

 private:
  void Refresh_();

  std::shared_ptr<ILoadingBarView> view_;
  std::shared_ptr<ProgressModel> model_;
  Engine::Subscription modelSubscription_;
};
ENGINE_DI_FACTORY_DECL(LoadingBarPresenter)

}  // namespace GameUI
