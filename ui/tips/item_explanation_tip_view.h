#pragma once
// The item explanation: a title, a description and the item's picture, closed by its confirm button.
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

class ItemExplanationTipView : public GameFramework::ScreenViewBase,
                               public IItemExplanationTipView,
                               public SoundingView {
 public:
  struct Parts {
    Engine::UI::Text* titleText_ = nullptr;
    Engine::UI::Text* descriptionText_ = nullptr;
    Engine::UI::Image* itemImage_ = nullptr;
    UIButtonView* confirmButton_ = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override;
  void SetTitle(const std::string& title) override;
  void SetDescription(const std::string& description) override;
  void SetItemSprite(const Engine::Sprite& sprite) override;
  void SetAsLastSibling() override;
  void PlaySound(GameFramework::Audio::SoundClip clip) override { Play_(clip); }
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  // "ScaleUI" and "Yes".
  void PlayOpenTipSound();
  void PlayOnClickConfirmButtonSound();
  // Title and description become empty.
  void ClearContents();
  const std::string& GetTitle() const;
  const std::string& GetDescription() const;
  const Engine::Sprite& GetItemSprite() const;

 protected:
  // Every part is required; the button is set up and the tip starts hidden.
  void SetUpHook_() override;

 private:
  Parts parts_;
};

// "ItemExplanationTipView": a modal backdrop, "titleText_", "descriptionText_", "itemImage_" and
// "confirmButton_".
Engine::ObjectTemplate ItemExplanationTipViewTemplate();

}  // namespace GameUI
