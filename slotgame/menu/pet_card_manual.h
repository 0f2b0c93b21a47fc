#pragma once
// The pet card's help window: opened from the card, closed by its cancel button.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "ui/tips/tip_views.h"

namespace GameFramework {
class ScreenViewBase;
}  // namespace GameFramework

namespace GameUI {
class UIButtonView;
}

namespace GameLogic::LittlePirrinGame {

class IPetCardManualView {
 public:
  virtual ~IPetCardManualView() = default;
  // Sets the cancel button's single click handler.
  virtual Engine::Subscription RegisterOnClickCancelButtonEvent(std::function<void()> action) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void PlayClickCancelButton() = 0;
  virtual void PlayOpenWindowSound() = 0;
};

class PetCardManualView : public GameFramework::ScreenViewBase,
                          public IPetCardManualView,
                          public GameUI::SoundingView {
 public:
  void SetParts(GameUI::UIButtonView* cancelButtonView) { cancelButtonView_ = cancelButtonView; }
  Engine::Subscription RegisterOnClickCancelButtonEvent(std::function<void()> action) override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void PlayClickCancelButton() override;
  void PlayOpenWindowSound() override;

 protected:
  // Checks its button, sets it up and hides itself.
  void SetUpHook_() override;

 private:
  GameUI::UIButtonView* cancelButtonView_ = nullptr;
};
// "PetCardManualView" with its "cancelButtonView_".
Engine::ObjectTemplate PetCardManualViewTemplate();

class PetCardManualPresenter {
 public:
  using Inject = Engine::DI::Deps<IPetCardManualView>;
  explicit PetCardManualPresenter(std::shared_ptr<IPetCardManualView> petCardManualView)
      : petCardManualView_(std::move(petCardManualView)) {}
  // The cancel button plays its sound, then runs the registered action.
  void SetUp();
  Engine::Subscription RegisterOnClickCancelButtonEvent(std::function<void()> action) {
    return onClickCancelButtonEvent_.Register(std::move(action));
  }
  // The opening sound, then shown.
  void Open();
  void Close() { petCardManualView_->Hide(); }

 private:
  std::shared_ptr<IPetCardManualView> petCardManualView_;
  Engine::SingleListener<> onClickCancelButtonEvent_;
  Engine::Subscription cancelClick_;
};
ENGINE_DI_FACTORY_DECL(PetCardManualPresenter)

}  // namespace GameLogic::LittlePirrinGame
