#pragma once
// The tutorial's screen views: the blocking panel, the spotlight mask, the label, the touch hand and the
// cat conversation box. Each checks its editor-set parts and hides itself at set-up.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/bases/views.h"
#include "tutorial/cat_guide_view.h"
#include "tutorial/steps/step_data.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::TutorialSystem {

// A full-screen panel that takes the touches of everything under the guides.
class TeachingBlockView : public GameFramework::ScreenViewBase {
 protected:
  void SetUpHook_() override;
};
// "TeachingBlockView": a cover of its canvas.
Engine::ObjectTemplate TeachingBlockViewTemplate();

class ISpotLightHintView {
 public:
  virtual ~ISpotLightHintView() = default;
  // The one action of a press anywhere on the mask; a later one replaces it.
  virtual void RegisterOnClickFullScreen(std::function<void()> action) = 0;
  virtual void SetSpotLightPosition(Engine::Vector3 position) = 0;
  virtual void Show() = 0;
  // The hole's scale.
  virtual void SetSizeDelta(Engine::Vector2 size) = 0;
  // Alpha of the mask and the hole; their colours are kept.
  virtual void SetBlockTransparent(float alpha) = 0;
  virtual void Hide() = 0;
  virtual void ChangeSpotLightSprite(const Engine::Sprite& sprite) = 0;
  virtual void SetAlignCenterType() = 0;
  virtual void SetAlignLeftType() = 0;
  virtual void SetAlignRightType() = 0;
};

class SpotLightHintView : public GameFramework::ScreenViewBase, public ISpotLightHintView {
 public:
  struct Parts {
    Engine::RectTransform* spotLight_ = nullptr;
    GameUI::UIButtonView* fullScreenButton_ = nullptr;
    Engine::UI::Image* backgroundImage_ = nullptr;
    Engine::UI::Image* holeImage_ = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void RegisterOnClickFullScreen(std::function<void()> action) override;
  void SetSpotLightPosition(Engine::Vector3 position) override;
  void Show() override { ScreenViewBase::Show(); }
  void SetSizeDelta(Engine::Vector2 size) override;
  void SetBlockTransparent(float alpha) override;
  void Hide() override { ScreenViewBase::Hide(); }
  void ChangeSpotLightSprite(const Engine::Sprite& sprite) override;
  void SetAlignCenterType() override;
  void SetAlignLeftType() override;
  void SetAlignRightType() override;

 protected:
  void SetUpHook_() override;

 private:
  Parts parts_;
  Engine::Subscription click_;
};
// "SpotLightHintView": the mask's image and full-screen button, the hole with its image.
Engine::ObjectTemplate SpotLightHintViewTemplate();

class ITouchUIView {
 public:
  virtual ~ITouchUIView() = default;
  // The one action of a press on the touch button; a later one replaces it.
  virtual void RegisterOnClick(std::function<void()> action) = 0;
  virtual void SetButtonPosition(Engine::Vector2 position) = 0;
  // The touch button's scale.
  virtual void SeSetButtonSize(Engine::Vector2 size) = 0;
  virtual void SetHand(TouchType touchType, HorizontalPosition horizontalPosition) = 0;
  virtual void SetDescription(const std::string& text) = 0;
  // The hand-and-text group's place.
  virtual void SetAnchoredPos(Engine::Vector2 position) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetAlignCenterType() = 0;
  virtual void SetAlignLeftType() = 0;
  virtual void SetAlignRightType() = 0;
};

class TouchUIView : public GameFramework::ScreenViewBase, public ITouchUIView {
 public:
  struct Parts {
    std::vector<Engine::GameObject*> hands_;       // one per TouchType
    std::vector<Engine::GameObject*> topHands;     // one per HorizontalPosition, for TouchUp
    std::vector<Engine::GameObject*> bottomHands;  // one per HorizontalPosition, for TouchDown
    Engine::RectTransform* displayTransform_ = nullptr;
    Engine::UI::Text* txt = nullptr;
    Engine::RectTransform* touchBtnRectTransform_ = nullptr;
    GameUI::UIButtonView* touchBtn = nullptr;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void RegisterOnClick(std::function<void()> action) override;
  void SetButtonPosition(Engine::Vector2 position) override;
  void SeSetButtonSize(Engine::Vector2 size) override;
  void SetHand(TouchType touchType, HorizontalPosition horizontalPosition) override;
  void SetDescription(const std::string& text) override;
  void SetAnchoredPos(Engine::Vector2 position) override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void SetAlignCenterType() override;
  void SetAlignLeftType() override;
  void SetAlignRightType() override;

 protected:
  void SetUpHook_() override;

 private:
  void SetAnchors_(Engine::Vector2 anchor);

  Parts parts_;
  Engine::Subscription click_;
};
// "TouchUIView": two hand groups of three hands, the text and the touch button.
Engine::ObjectTemplate TouchUIViewTemplate();

// The label that names a UI element, with one arrow per direction.
class IntroducedUIView : public GameFramework::ScreenViewBase {
 public:
  struct Parts {
    Engine::RectTransform* bgRectTransform_ = nullptr;
    std::vector<Engine::GameObject*> directions_;  // one per Direction
    Engine::UI::Text* uiName_ = nullptr;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void SetLabelPosition(Engine::Vector2 position);
  // Only the arrow of that direction is shown.
  void SetDirection(Direction direction);
  void SetText(const std::string& text);

 protected:
  void SetUpHook_() override;

 private:
  Parts parts_;
};
// "IntroducedUIView": the label's rectangle, four arrows and the text.
Engine::ObjectTemplate IntroducedUIViewTemplate();

// The cat's speech box of a tutorial step, placed at the top, centre or bottom.
class CatConversationView : public GameFramework::ScreenViewBase {
 public:
  void SetText(Engine::UI::Text* petConversationText) { petConversationText_ = petConversationText; }
  // Placed by block and offset, the text with its line breaks, shown.
  void Show(const CatUIData& data);
  using ScreenViewBase::Show;

 protected:
  void SetUpHook_() override;

 private:
  Engine::UI::Text* petConversationText_ = nullptr;
  Engine::Vector3 bottomPosition_{0, -500, 0};
  Engine::Vector3 centerPosition_{0, 0, 0};
  Engine::Vector3 topPosition_{0, 500, 0};
};
// "CatConversationView": the box and its text.
Engine::ObjectTemplate CatConversationViewTemplate();

}  // namespace GameLogic::TutorialSystem
