#pragma once
// The two-picture question: a title, what is given on the left, what it becomes on the right, confirm and
// cancel.
#include <functional>
#include <string>

#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "ui/tips/item_tip_presenters.h"
#include "ui/tips/tip_views.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace GameUI {

class UIButtonView;

class SpecifyTipView : public GameFramework::ScreenViewBase, public ISpecifyTipView, public SoundingView {
 public:
  struct Parts {
    Engine::UI::Text* titleText_ = nullptr;
    Engine::UI::Image* leftImage_ = nullptr;
    Engine::UI::Image* rightImage_ = nullptr;
    UIButtonView* confirmButton_ = nullptr;
    UIButtonView* cancelButton_ = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void SetTitle(const std::string& title) override;
  void SetLeftItemSprite(const Engine::Sprite& sprite) override;
  void SetRightItemSprite(const Engine::Sprite& sprite) override;
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override;
  Engine::Subscription RegisterOnClickCancelButton(std::function<void()> action) override;

 protected:
  // Every part is required; the buttons are set up and the tip starts hidden.
  void SetUpHook_() override;

 private:
  Parts parts_;
};

// "SpecifyTipView": a modal backdrop, the text "titleText_", the images "leftImage_", "rightImage_" and
// the buttons "confirmButton_", "cancelButton_".
Engine::ObjectTemplate SpecifyTipViewTemplate();

}  // namespace GameUI
