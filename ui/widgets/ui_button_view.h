#pragma once
// The standard button and its variants, button groups, the self-opening panel and the sprite store.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/sprite.h"
#include "ui/widgets/object_view.h"

namespace Engine {
class RectTransform;
}
namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace GameUI {

// Needs an engine button and an image on its object.
class UIButtonView : public ObjectView,
                     public Engine::UI::IPointerDownHandler,
                     public Engine::UI::IPointerUpHandler,
                     public Engine::UI::IPointerExitHandler,
                     public Engine::UI::IClickGate {
 public:
  void OnPointerDown(const Engine::UI::PointerEventData& data) override;
  void OnPointerUp(const Engine::UI::PointerEventData& data) override;
  void OnPointerExit(const Engine::UI::PointerEventData& data) override;
  // Caches the button and image; the click handler becomes the button's only listener.
  void SetUp() override;

  // Ignored while actions are disabled.
  void InvokeOnClick();
  Engine::Subscription RegisterOnClick(std::function<void()> action) {
    return onClick_.Register(std::move(action));
  }
  void ClearOnClickEvent() { onClick_.Register({}).Reset(); }
  // Clicks are ignored; the button keeps its look and stays interactable.
  void DisableAction() { isActionDisabled_ = true; }
  void EnableAction() { isActionDisabled_ = false; }
  // Tells the engine's event system and screen listing that clicks are ignored while actions are disabled.
  bool AcceptsClickActions() const override { return !isActionDisabled_; }
  // Switches the engine button component off / on.
  void CloseUIButton();
  void OpenUIButton();
  void SetSprite(const Engine::Sprite& sprite);
  void ChangeImageColorToPressed();
  void ChangeImageColorToRelease();
  Engine::Subscription RegisterOnPointerDownEvent(std::function<void()> action) {
    return onPointerDown_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnPointerUpEvent(std::function<void()> action) {
    return onPointerUp_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnPointerExistEvent(std::function<void()> action) {
    return onPointerExist_.Register(std::move(action));
  }
  void OnUpdate(float) {}

 protected:
  Engine::UI::Button* button_ = nullptr;
  Engine::UI::Image* image_ = nullptr;

 private:
  Engine::SingleListener<> onClick_;
  Engine::SingleListener<> onPointerDown_;
  Engine::SingleListener<> onPointerUp_;
  Engine::SingleListener<> onPointerExist_;
  bool isActionDisabled_ = false;
};

// A tab button: focus and blur sprites on a target image.
class UIButtonSpriteView : public UIButtonView {
 public:
  void SetParts(Engine::Sprite focusSprite, Engine::Sprite blurSprite, Engine::UI::Image* targetImage);
  void Selected();
  void Unselected();

 private:
  Engine::Sprite focusSprite_;
  Engine::Sprite blurSprite_;
  Engine::UI::Image* targetImage_ = nullptr;
};

class UIButtonTextView : public UIButtonView {
 public:
  void SetParts(Engine::UI::Text* text) { text_ = text; }
  void SetButtonText(const std::string& text);

 private:
  Engine::UI::Text* text_ = nullptr;
};

// An audio toggle: the open image while sound is on, the close image while muted.
class SettingToggleButtonView : public UIButtonView {
 public:
  void SetParts(Engine::GameObject* openImage, Engine::GameObject* closeImage);
  void SetSoundToggleStatus(bool mute);

 private:
  Engine::GameObject* openImage_ = nullptr;
  Engine::GameObject* closeImage_ = nullptr;
};

// A placement button with a "new" hint.
class SettingFacilityButtonView : public UIButtonView {
 public:
  void SetParts(Engine::GameObject* hint) { hint_ = hint; }
  void SetUp() override;
  // Anchored at p, then the local z set to 0.
  void SetAnchorPosition(Engine::Vector2 p);
  void OpenNewHint();
  void CloseNewHint();

 private:
  Engine::GameObject* hint_ = nullptr;
  Engine::RectTransform* rectTransform_ = nullptr;
};

// The buttons on its object and its active descendants, in hierarchy order, addressed by index.
// An index outside 0..GetButtonAmount()-1 raises IndexOutOfRangeException.
class UIButtons : public ObjectView {
 public:
  void SetUp() override;
  void OnUpdate(float) {}
  void ClearButtonsActions();
  Engine::Subscription RegisterOnButtonClickEvent(int index, std::function<void()> action);
  void SetButtonSprite(int index, const Engine::Sprite& sprite);
  void DisableButton(int index);
  void DisableAll();
  void EnableAll();
  void SetButtonActive(int index, bool active);
  int GetButtonAmount() const { return static_cast<int>(spriteButtons_.size()); }

 private:
  UIButtonView& At_(int index) const;
  std::vector<UIButtonView*> spriteButtons_;
};

// The buttons below its transform; only a click handler by index. Indices are checked as in UIButtons.
class GroupUIButton : public ObjectView {
 public:
  void SetUp() override;
  Engine::Subscription RegisterOnClickOf(int index, std::function<void()> action);

 private:
  std::vector<UIButtonView*> uiButtons_;
};

// A panel ("BackGround") opened and closed by its own button ("OpenButton").
class SelfOpenedUIView : public ObjectView {
 public:
  void SetUp() override;
  void SetOpenButtonPos(Engine::Vector3 position);
  void Switch();
  void OpenPanel();
  void ClosePanel();

 private:
  Engine::UI::Image* panel_ = nullptr;
  UIButtonView* openButton_ = nullptr;
  bool isDisplayed_ = false;
  Engine::Subscription openSubscription_;
};

// Pictures features look up by index; an index outside the store raises IndexOutOfRangeException.
class SpriteWareHouse : public ObjectView {
 public:
  void SetSprites(std::vector<Engine::Sprite> sprites) { sprites_ = std::move(sprites); }
  const Engine::Sprite& GetSprite(int index) const;
  // The sprites at the given indices, in their order.
  std::vector<Engine::Sprite> GetSprites(const std::vector<int>& spriteIds) const;
  int GetTotalCounts() const { return static_cast<int>(sprites_.size()); }

 private:
  std::vector<Engine::Sprite> sprites_;
};

// A child of parent named name carrying an engine button, an image and the view: the parts a button
// template gives each of its buttons.
template <class View = UIButtonView>
View* CreateUIButton(Engine::GameObject& parent, const std::string& name);

}  // namespace GameUI
