#pragma once
// The bubble layer's views: the canvas view that builds one coin bubble and one conversation bubble per room
// slot and raises the layer's step after the frame's updates, and the two unit views.
#include <functional>
#include <vector>

#include "bubbles/pet_bubble_model.h"
#include "engine/animation/animator.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "ui/tips/tip_views.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::PetBubbleSystem {

// Selects the tutorial's speech bubble.
struct TutorialConversationBubbleTag {};

// One coin bubble: a tap runs the click action once per showing (the flag is set again by ShowBubble).
class PetAwardCreditBubbleUnitView : public GameFramework::ScreenViewBase {
 public:
  struct Parts {
    GameUI::UIButtonView* clickBubbleButton = nullptr;
    Engine::UI::Text* increaseCurrencyAmount = nullptr;
    Engine::Animator* bubbleAnimator = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void RegisterOnClick(std::function<void()> action) { clickAction_ = std::move(action); }
  void ShowBubble();
  void HideBubble();
  void SetAmount(int amount);
  void PlayAnimation(const char* state);
  void SetSiblingIndex(int index);
  bool IsButtonEnableClick() const { return isButtonEnableClick_; }

 protected:
  // Checks the parts, sets the button up and hides the bubble.
  void SetUpHook_() override;

 private:
  void OnClick_();

  Parts parts_;
  std::function<void()> clickAction_ = [] {};
  bool isButtonEnableClick_ = false;
  Engine::Subscription click_;
};

// One conversation bubble; the tutorial's own bubble is one too.
class PetConversationBubbleUnitView : public GameFramework::ScreenViewBase {
 public:
  void SetParts(GameUI::UIButtonView* clickBubbleButton) { clickBubbleButton_ = clickBubbleButton; }
  Engine::Subscription RegisterOnClick(std::function<void()> action);
  void SetBubbleActive();
  void SetBubbleInactive();
  void SetSiblingIndex(int index);

 protected:
  // Checks the button, sets it up and hides the bubble.
  void SetUpHook_() override;

 private:
  GameUI::UIButtonView* clickBubbleButton_ = nullptr;
};

class IPetBubbleView {
 public:
  using Action = std::function<void()>;
  virtual ~IPetBubbleView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Two parents ("CreditBubbleParent" below "ConversationBubbleParent") with n bubbles each, set up hidden.
  virtual void BuildBubbleViews(int petAmount) = 0;
  // The one action raised once a frame after the frame's updates, while the layer is shown.
  virtual Engine::Subscription RegisterOnCalculateBubbleState(Action action) = 0;
  virtual const std::vector<BubbleCombinationView>& GetBubbleCombinationView() const = 0;
  virtual void RegisterCreditBubbleClickEvent(int buttonIndex, Action action) = 0;
  virtual void RegisterConversationBubbleClickEvent(int buttonIndex, Action action) = 0;
  // The coin bubble's animator plays "Get".
  virtual void PlayAwardCreditAnimation(int bubbleIndex) = 0;
  virtual void SetAwardCreditAmount(int bubbleIndex, int amount) = 0;
  // Seconds of the collect animation.
  virtual float GetBubbleAnimationDuration() const = 0;
  virtual void PlayCoinBubbleButtonClickedSound() = 0;
  virtual void PlayBubbleGameButtonClickedSound() = 0;
  // Places and shows, or hides, every slot's two bubbles.
  virtual void SetBubbleStatus(const std::vector<BubbleViewSettingData>& data) = 0;
};

class PetBubbleView : public GameFramework::ScreenViewBase,
                      public IPetBubbleView,
                      public GameUI::SoundingView {
 public:
  struct Settings {
    Engine::ObjectTemplate creditBubbleViewTemplate;
    Engine::ObjectTemplate conversationBubbleViewTemplate;
    // Its length is the collect time.
    Engine::AnimationClipInfo awardCreditAnimationClip;
  };
  void SetSettings(Settings settings) { settings_ = std::move(settings); }

  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void BuildBubbleViews(int petAmount) override;
  Engine::Subscription RegisterOnCalculateBubbleState(Action action) override {
    return onCalculateBubbleState_.Register(std::move(action));
  }
  const std::vector<BubbleCombinationView>& GetBubbleCombinationView() const override {
    return bubbleCombinationViews_;
  }
  void RegisterCreditBubbleClickEvent(int buttonIndex, Action action) override;
  void RegisterConversationBubbleClickEvent(int buttonIndex, Action action) override;
  void PlayAwardCreditAnimation(int bubbleIndex) override;
  void SetAwardCreditAmount(int bubbleIndex, int amount) override;
  float GetBubbleAnimationDuration() const override { return settings_.awardCreditAnimationClip.length; }
  void PlayCoinBubbleButtonClickedSound() override;
  void PlayBubbleGameButtonClickedSound() override;
  void SetBubbleStatus(const std::vector<BubbleViewSettingData>& data) override;

 protected:
  // Only checks that the rectangle, both templates and the clip are set.
  void SetUpHook_() override;
  void LateUpdate() override { onCalculateBubbleState_.Invoke(); }

 private:
  Settings settings_;
  Engine::GameObject* creditBubbleParent_ = nullptr;
  Engine::GameObject* conversationBubbleParent_ = nullptr;
  std::vector<PetAwardCreditBubbleUnitView*> creditBubbleViews_;
  std::vector<PetConversationBubbleUnitView*> conversationBubbleViews_;
  std::vector<BubbleCombinationView> bubbleCombinationViews_;
  std::vector<Engine::Subscription> conversationClicks_;
  Engine::SingleListener<> onCalculateBubbleState_;
};

// "PetBubbleView": the layer with its two bubble templates and a collect clip of 1 s.
Engine::ObjectTemplate PetBubbleViewTemplate();
// "PetAwardCreditBubbleUnitView": "clickBubbleButton_" holding "increaseCurrencyAmount_", and an animator
// with "Idle" and "Get".
Engine::ObjectTemplate PetAwardCreditBubbleUnitViewTemplate();
// "PetConversationBubbleUnitView": its "clickBubbleButton_".
Engine::ObjectTemplate PetConversationBubbleUnitViewTemplate();

}  // namespace GameLogic::PetBubbleSystem
