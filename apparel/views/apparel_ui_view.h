#pragma once
// The dress-up panel's screen: six slot tabs, a page of apparel buttons, the take-off, page, confirm, exit
// and outfit buttons, and the popup that names the cat and the apparel it put on.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/bases/views.h"
#include "ui/tips/tip_views.h"
#include "ui/widgets/object_view.h"
#include "ui/widgets/ui_button_view.h"

namespace Engine {
class Animator;
class GameObject;
class RectTransform;
class Transform;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace GameLogic::ApparelSystem {

// One apparel of a page: its icon and its worn, new and lock marks.
class ApparelButtonView : public GameUI::UIButtonView {
 public:
  struct Parts {
    Engine::RectTransform* buttonRectTransform_ = nullptr;
    Engine::UI::Image* changedSprite_ = nullptr;
    Engine::UI::Image* backgroundSprite_ = nullptr;
    Engine::GameObject* selectedApparelHint_ = nullptr;
    Engine::Animator* selectedApparelHintAnimator_ = nullptr;
    Engine::GameObject* newApparelHint_ = nullptr;
    Engine::GameObject* disableBlock_ = nullptr;
  };
  static constexpr const char* kShow = "Show";
  static constexpr const char* kLoop = "Loop";
  void SetParts(const Parts& parts) { parts_ = parts; }
  // The worn mark on with its "Show" trigger, or off with "Loop"; both triggers are reset first.
  void OpenSelectedApparelHint();
  void CloseSelectedApparelHint();
  void OpenNewApparelHint();
  void CloseNewApparelHint();
  void OpenDisableBlock();
  void CloseDisableBlock();
  void SetRectPosition(Engine::Vector2 position);
  void SetChangedImageSprite(const Engine::Sprite& sprite);
  void SetBackgroundImageSprite(const Engine::Sprite& sprite);

 private:
  void Trigger_(const char* trigger);
  Parts parts_;
};

// A slot tab: pressed and released pictures and the slot's new mark.
class ApparelPanelButtonView : public GameUI::UIButtonView {
 public:
  void SetParts(Engine::Sprite pressedSprite, Engine::Sprite releasedSprite, Engine::UI::Image* image,
                Engine::GameObject* newApparelHint);
  void PressedButton();
  void ReleaseButton();
  void OpenNewApparelHint();
  void CloseNewApparelTypeHint();

 private:
  Engine::Sprite pressedSprite_;
  Engine::Sprite releasedSprite_;
  Engine::UI::Image* apparelPanelImage_ = nullptr;
  Engine::GameObject* newApparelHint_ = nullptr;
};

// The popup's clip as data: the text's alpha over the clip's time, straight lines between the keys.
struct PopupAlphaClip {
  float length = 1.5f;
  std::vector<std::pair<float, float>> keys = {{0.0f, 0.0f}, {0.25f, 1.0f}, {1.2f, 1.0f}, {1.5f, 0.0f}};
  float AlphaAt(float time) const;
};

// The wear popup; its clip starts again each time the popup object is switched on.
class ApparelUIWearingView : public GameUI::ObjectView {
 public:
  void SetParts(Engine::UI::Text* popupMessage, PopupAlphaClip popupAnimationClip) {
    popupMessage_ = popupMessage;
    popupAnimationClip_ = std::move(popupAnimationClip);
  }
  void SetPopupMessage(const std::string& message);
  float GetPopupAnimDuration() const { return popupAnimationClip_.length; }
  float GetTextAlpha() const;
  Engine::UI::Text* GetPopupMessage() const { return popupMessage_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Apply_();
  Engine::UI::Text* popupMessage_ = nullptr;
  PopupAlphaClip popupAnimationClip_;
  float time_ = 0.0f;
};

class IApparelUIView {
 public:
  using Action = std::function<void()>;
  virtual ~IApparelUIView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Each replaces its button's click listener.
  virtual Engine::Subscription RegisterOnClickSelectPanelButton(int index, Action action) = 0;
  virtual Engine::Subscription RegisterOnClickApparelButton(int index, Action action) = 0;
  virtual Engine::Subscription RegisterOnClickTakeOffButton(Action action) = 0;
  virtual Engine::Subscription RegisterOnExitApparelRoomButton(Action action) = 0;
  virtual Engine::Subscription RegisterOnClickBackButton(Action action) = 0;
  virtual Engine::Subscription RegisterOnClickNextPageButton(Action action) = 0;
  virtual Engine::Subscription RegisterOnClickPrevPageButton(Action action) = 0;
  virtual Engine::Subscription RegisterOnClickOutfitButton(Action action) = 0;
  virtual void OpenNewApparelTypeHint(int index) = 0;
  virtual void CloseNewApparelTypeHint(int index) = 0;
  virtual void OpenApparelButton(int index) = 0;
  virtual void CloseApparelButton(int index) = 0;
  virtual void ChangeApparelSprite(int index, const Engine::Sprite& sprite) = 0;
  virtual void OpenSelectedApparelHint(int index) = 0;
  virtual void CloseApparelHint(int index) = 0;
  virtual void OpenNudeApparelHint() = 0;
  virtual void CloseNudeApparelHint() = 0;
  // Every apparel button's worn mark and the take-off mark off.
  virtual void CloseAllApparelHint() = 0;
  virtual void OpenNewApparelHint(int index) = 0;
  virtual void CloseNewApparelHint(int index) = 0;
  // The number of apparel buttons on a page.
  virtual int GetApparelButtonMaxAmount() const = 0;
  // Every tab released, then the one pressed.
  virtual void PressPanelButton(int index) = 0;
  virtual void OpenPageButton() = 0;
  virtual void ClosePageButton() = 0;
  virtual void OpenDisablePressButtonBlock(int index) = 0;
  virtual void CloseDisablePressButtonBlock(int index) = 0;
  virtual float GetPopupAnimDuration() const = 0;
  virtual void OpenPopupMessage() = 0;
  virtual void ClosePopupMessage() = 0;
  virtual float GetTextAlpha() const = 0;
  virtual void SetPopupMessage(const std::string& message) = 0;
  virtual void PlayClickSelectPanelButtonSound() = 0;
  virtual void PlayClickApparelButtonSound() = 0;
  virtual void PlayClickChangePageButtonSound() = 0;
  virtual void PlayClickTakeOffButtonSound() = 0;
  virtual void PlayOpenWindowSound() = 0;
  virtual void PlayClickConfirmButtonSound() = 0;
  virtual void PlayClickExitApparelRoomButtonSound() = 0;
  virtual void PlayClickOutfitButtonSound() = 0;
};

class ApparelUIView : public GameFramework::ScreenViewBase,
                      public IApparelUIView,
                      public GameUI::SoundingView {
 public:
  struct Parts {
    std::vector<ApparelPanelButtonView*> selectPanelButtons_;
    std::vector<Engine::RectTransform*> apparelButtonAnchors_;
    Engine::ObjectTemplate apparelButtonObject_;
    Engine::Transform* apparelButtonParent_ = nullptr;
    ApparelButtonView* nudeButton_ = nullptr;
    GameUI::UIButtonView* nudeAllButton_ = nullptr;
    GameUI::UIButtonView* backButton_ = nullptr;
    GameUI::UIButtonView* nextPageButton_ = nullptr;
    GameUI::UIButtonView* prevPageButton_ = nullptr;
    GameUI::UIButtonView* outfitButton_ = nullptr;
    ApparelUIWearingView* apparelUiWearingView_ = nullptr;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }

  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  Engine::Subscription RegisterOnClickSelectPanelButton(int index, Action action) override;
  Engine::Subscription RegisterOnClickApparelButton(int index, Action action) override;
  Engine::Subscription RegisterOnClickTakeOffButton(Action action) override;
  Engine::Subscription RegisterOnExitApparelRoomButton(Action action) override;
  Engine::Subscription RegisterOnClickBackButton(Action action) override;
  Engine::Subscription RegisterOnClickNextPageButton(Action action) override;
  Engine::Subscription RegisterOnClickPrevPageButton(Action action) override;
  Engine::Subscription RegisterOnClickOutfitButton(Action action) override;
  void OpenNewApparelTypeHint(int index) override;
  void CloseNewApparelTypeHint(int index) override;
  void OpenApparelButton(int index) override;
  void CloseApparelButton(int index) override;
  void ChangeApparelSprite(int index, const Engine::Sprite& sprite) override;
  void OpenSelectedApparelHint(int index) override;
  void CloseApparelHint(int index) override;
  void OpenNudeApparelHint() override;
  void CloseNudeApparelHint() override;
  void CloseAllApparelHint() override;
  void OpenNewApparelHint(int index) override;
  void CloseNewApparelHint(int index) override;
  int GetApparelButtonMaxAmount() const override {
    return static_cast<int>(parts_.apparelButtonAnchors_.size());
  }
  void PressPanelButton(int index) override;
  void OpenPageButton() override;
  void ClosePageButton() override;
  void OpenDisablePressButtonBlock(int index) override;
  void CloseDisablePressButtonBlock(int index) override;
  float GetPopupAnimDuration() const override;
  void OpenPopupMessage() override;
  void ClosePopupMessage() override;
  float GetTextAlpha() const override;
  void SetPopupMessage(const std::string& message) override;
  void PlayClickSelectPanelButtonSound() override;
  void PlayClickApparelButtonSound() override;
  void PlayClickChangePageButtonSound() override;
  void PlayClickTakeOffButtonSound() override;
  void PlayOpenWindowSound() override;
  void PlayClickConfirmButtonSound() override;
  void PlayClickExitApparelRoomButtonSound() override;
  void PlayClickOutfitButtonSound() override {}

 protected:
  // Checks every part, sets the tabs and buttons up, makes one apparel button per anchor, hides the panel.
  void SetUpHook_() override;

 private:
  ApparelButtonView& Button_(int index) const;
  Parts parts_;
  std::vector<ApparelButtonView*> apparelButtons_;
};

// "ApparelUIView": the tabs "ApparelPanelButtonView0".."5", eight anchors, the buttons made under
// "apparelButtonParent_" as "ApparelButtonView0".., the named buttons and the popup.
Engine::ObjectTemplate ApparelUIViewTemplate();
// One apparel button with its icon, background and the three marks (texts "Worn", "New" and "Locked").
Engine::ObjectTemplate ApparelButtonViewTemplate();

// The room's backdrop picture, left visible on its canvas.
class ApparelUIBackgroundView : public GameFramework::ScreenViewBase {
 protected:
  void SetUpHook_() override;
};
Engine::ObjectTemplate ApparelUIBackgroundViewTemplate();

}  // namespace GameLogic::ApparelSystem
