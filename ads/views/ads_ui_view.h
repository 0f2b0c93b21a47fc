#pragma once
// The ad window: the ads left in the period and a play button usable once the current network has an ad.
#include <functional>
#include <string>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "ui/tips/tip_views.h"

namespace Engine {
class GameObject;
namespace UI {
class Text;
}
}  // namespace Engine
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::AdsSystem {

class IAdsUIView {
 public:
  virtual ~IAdsUIView() = default;
  virtual Engine::Subscription RegisterOnPlayAdsButtonClickEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnExitButtonClickEvent(std::function<void()> action) = 0;
  // The play button usable, its block hidden.
  virtual void OpenAdsButton() = 0;
  virtual void CloseAdsButton() = 0;
  virtual void SetRemainWatchTime(int amount) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void PlayClickPlayButtonSound() = 0;
  virtual void PlayClickExitButtonSound() = 0;
  virtual void PlayOpenWindowSound() = 0;
};

class AdsUIView : public GameFramework::ScreenViewBase, public IAdsUIView, public GameUI::SoundingView {
 public:
  struct Parts {
    GameUI::UIButtonView* playAdsButton_ = nullptr;
    GameUI::UIButtonView* exitButton_ = nullptr;
    Engine::UI::Text* remainWatchTimeText_ = nullptr;
    Engine::GameObject* blockAdsObject_ = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  Engine::Subscription RegisterOnPlayAdsButtonClickEvent(std::function<void()> action) override;
  Engine::Subscription RegisterOnExitButtonClickEvent(std::function<void()> action) override;
  void OpenAdsButton() override;
  void CloseAdsButton() override;
  void SetRemainWatchTime(int amount) override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void PlayClickPlayButtonSound() override;
  void PlayClickExitButtonSound() override;
  void PlayOpenWindowSound() override;

 protected:
  // Checks the parts, sets both buttons up and hides the window.
  void SetUpHook_() override;

 private:
  Parts parts_;
};

Engine::ObjectTemplate AdsUIViewTemplate();

}  // namespace GameLogic::AdsSystem
