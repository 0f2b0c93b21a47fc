/*
 * Declares the views as concrete classes behind abstract interfaces, so the code that drives the
 * panel or the dialog needs to know only the interface. Scene objects come in through SetParts as
 * raw pointers, and clicks go out through callbacks, each registration returning a Subscription to
 * the caller. The panel keeps its rows in a list and addresses them by index; a row takes one
 * SeasonPassContentData for its normal cell and one for its paid cell. The dialog view works with
 * a second view, its surface, and a shared screen animator.
 */
#pragma once
// The season-pass panel (header, list of rows, exit and purchase buttons), its row with two award cells,
// and the ticket's confirm dialog.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component_handle.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "rewards/seasonpass/season_pass_contents.h"
#include "ui/tips/tip_views.h"

namespace Engine {
// Forward declarations are enough for types held here only through pointers; a source file that
// calls into them has to include their full headers.
class Animator;
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace GameLogic::GameSystem {
// A shared_ptr to an incomplete type can be held, moved and destroyed, because its deleter is
// fixed when the pointer is first created.
class ScreenAnimator;
}
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::RewardSystem {

// The editor-set parts of one award cell.
struct SeasonPassContentSetting {
  // Raw pointers, null until filled in. Copying the struct copies the pointers only, so both
  // copies refer to the same scene objects, and destroying a copy destroys none of them.
  Engine::GameObject* LockHintObject = nullptr;
  Engine::GameObject* CanReceiveHintObject = nullptr;
  Engine::GameObject* ReceiveHintObject = nullptr;
  Engine::UI::Image* RewardImage = nullptr;
  Engine::UI::Image* LevelIconImage = nullptr;
  Engine::UI::Image* LevelColorImage = nullptr;
  Engine::UI::Text* RewardAmountText = nullptr;
  GameUI::UIButtonView* ClickButton = nullptr;
  Engine::Animator* HintAnimator = nullptr;
};

// Both cells share one setting type, and the private helpers take the cell to work on as a
// parameter, so a change in a helper affects the normal and the paid award alike.
class SeasonPassContentView : public GameFramework::ScreenViewBase {
 public:
  struct Parts {
    SeasonPassContentSetting normalAwardContent;
    SeasonPassContentSetting paidAwardContent;
    Engine::GameObject* levelLockHint = nullptr;
    Engine::UI::Text* levelText = nullptr;
  };
  // Copies the struct: later changes to the caller's Parts do not reach the row, while the scene
  // objects behind the pointers stay shared.
  void SetParts(const Parts& parts) { parts_ = parts; }
  void SetLevel(int level);
  void SetArriveLevel(bool isArrive);
  void SetNormalContentState(const SeasonPassContentData& data);
  void SetPaidContentState(const SeasonPassContentData& data);
  float GetHeight() const;
  void ResetNormalContentAnimation();
  void ResetPaidContentAnimation();
  // The claimable cells' hint animation, each frame until it reached "ShowBig".
  void Update() override;

 protected:
  void SetUpHook_() override;

 private:
  // The setting and the click slot come in by reference and belong together:
  // parts_.normalAwardContent goes with normalClick_, parts_.paidAwardContent with paidClick_.
  // Mixing them would tie one cell's click to the other cell's subscription.
  void SetContentState_(SeasonPassContentSetting& setting, Engine::Subscription& click,
                        const SeasonPassContentData& data);
  void SetRewardState_(SeasonPassContentSetting& setting, SeasonRewardState state);

  Parts parts_;
  // One slot per cell, so replacing one cell's click handler leaves the other's in place.
  Engine::Subscription normalClick_;
  Engine::Subscription paidClick_;
  bool isPaid_ = false;
  // Each cell has its own pair of flags, all false at first, so the two hint animations can
  // progress and be reset independently.
  bool isNormalAnimTriggered_ = false;
  bool isNormalAnimAlreadyTriggered_ = false;
  bool isPaidAnimTriggered_ = false;
  bool isPaidAnimAlreadyTriggered_ = false;
};
Engine::ObjectTemplate SeasonPassContentViewTemplate();

// Only plain values, callbacks, Subscriptions and row data cross this interface, so another
// implementation needs no scene objects.
class ISeasonPassView {
 public:
  virtual ~ISeasonPassView() = default;
  // The caller receives the Subscription and has to manage it; the interface has no call to
  // unregister an action.
  virtual Engine::Subscription RegisterOnClickExitButtonEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickPurchaseButtonEvent(std::function<void()> action) = 0;
  virtual void ClearContentParent() = 0;
  virtual void BuildContent(const std::vector<SeasonPassData>& rows) = 0;
  // Addresses one cell of one row by its place in the list, so a change to a single award needs no
  // rebuild of the rows.
  virtual void UpdateNormalContent(int index, const SeasonPassContentData& data) = 0;
  virtual void UpdatePaidContent(int index, const SeasonPassContentData& data) = 0;
  virtual void SetSeason(const std::string& season) = 0;
  virtual void SetDeadline(const std::string& deadline) = 0;
  virtual void SetLevel(int level) = 0;
  virtual void SetRemainExp(int exp) = 0;
  virtual void SetExpBarProgress(float progress) = 0;
  virtual void ShowAlreadyPurchaseHint() = 0;
  virtual void HideAlreadyPurchaseHint() = 0;
  virtual void PlayHideAnimation() = 0;
  virtual float GetShowAnimationDuration() const = 0;
  virtual float GetHideAnimationDuration() const = 0;
  virtual void PlayShowSound() = 0;
  virtual void PlayNoSound() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class SeasonPassView : public GameFramework::ScreenViewBase,
                       public ISeasonPassView,
                       public GameUI::SoundingView {
 public:
  struct Parts {
    Engine::UI::Text* seasonText = nullptr;
    Engine::UI::Text* deadlineText = nullptr;
    Engine::UI::Text* levelText = nullptr;
    Engine::UI::Text* remainExpText = nullptr;
    Engine::RectTransform* expBarRectTransform = nullptr;
    Engine::RectTransform* contentRectTransform = nullptr;
    Engine::GameObject* alreadyPurchaseHintObject = nullptr;
    Engine::Animator* seasonPassAnimator = nullptr;
    float showAnimationClip = 0.0f;  // the clips' lengths, in seconds
    float hideAnimationClip = 0.0f;
    GameUI::UIButtonView* exitButton = nullptr;
    GameUI::UIButtonView* purchaseButton = nullptr;
    Engine::ObjectTemplate seasonPassContentView;
    Engine::RectTransform* seasonPassBarObject = nullptr;
    // Layout defaults, in force unless whoever fills Parts sets others. The heights are integers,
    // so a fraction assigned to them is cut off, while centerPositionX keeps its 8.5.
    int artContentViewHeight = 76;
    int artBarHeight = -95;
    float centerPositionX = 8.5f;
    int artBottomHeight = 144;
  };
  // Taken by value and moved, so a caller that hands over a temporary avoids copying the row
  // template held inside.
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  Engine::Subscription RegisterOnClickExitButtonEvent(std::function<void()> action) override;
  Engine::Subscription RegisterOnClickPurchaseButtonEvent(std::function<void()> action) override;
  void ClearContentParent() override;
  void BuildContent(const std::vector<SeasonPassData>& rows) override;
  void UpdateNormalContent(int index, const SeasonPassContentData& data) override;
  void UpdatePaidContent(int index, const SeasonPassContentData& data) override;
  void SetSeason(const std::string& season) override;
  void SetDeadline(const std::string& deadline) override;
  void SetLevel(int level) override;
  void SetRemainExp(int exp) override;
  void SetExpBarProgress(float progress) override;
  void ShowAlreadyPurchaseHint() override;
  void HideAlreadyPurchaseHint() override;
  void PlayHideAnimation() override;
  // Reports the length stored in Parts rather than asking the animator, so the stored value has to
  // be updated when the clip changes. It is 0 if it was not set.
  float GetShowAnimationDuration() const override { return parts_.showAnimationClip; }
  float GetHideAnimationDuration() const override { return parts_.hideAnimationClip; }
  void PlayShowSound() override;
  void PlayNoSound() override;
  // Satisfies the interface by forwarding to the screen base. The qualified name matters: a plain
  // Show() would call this override again without end.
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  // The made rows in list order.
  const std::vector<Engine::ComponentHandle<SeasonPassContentView>>& Rows() const { return rows_; }

 protected:
  void SetUpHook_() override;

 private:
  // Const because the lookup leaves the panel unchanged, although the row it returns can be
  // modified.
  SeasonPassContentView* Row_(int index) const;

  Parts parts_;
  float rowHeight_ = 0.0f;
  std::string barName_;
  // The position in this vector is the index that the two content updates take, so the order has
  // to stay that of the data given to BuildContent.
  std::vector<Engine::ComponentHandle<SeasonPassContentView>> rows_;
};
Engine::ObjectTemplate SeasonPassViewTemplate();

class ISeasonPassConfirmDialogView {
 public:
  virtual ~ISeasonPassConfirmDialogView() = default;
  virtual Engine::Subscription RegisterOnClickConfirmButtonEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickCancelButtonEvent(std::function<void()> action) = 0;
  virtual void PlayNoSound() = 0;
  virtual void PlayBestYesSound() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// The dialog's own object as the panel animator shows and hides it (plainly, with no sound).
class SeasonPassConfirmDialogSurface : public GameFramework::ScreenViewBase {
 protected:
  // Nothing to check or wire here, since the surface holds no parts of its own.
  void SetUpHook_() override {}
};

class SeasonPassConfirmDialogView : public GameFramework::ScreenViewBase,
                                    public ISeasonPassConfirmDialogView,
                                    public GameUI::SoundingView {
 public:
  struct Parts {
    GameUI::UIButtonView* confirmButton = nullptr;
    GameUI::UIButtonView* cancelButton = nullptr;
    Engine::Animator* animator = nullptr;
    SeasonPassConfirmDialogSurface* surface = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  // The view shares ownership, so the animator lives at least as long as the view holds it. Until
  // this call the member is null.
  void SetScreenAnimator(std::shared_ptr<GameSystem::ScreenAnimator> animator) {
    screenAnimator_ = std::move(animator);
  }
  Engine::Subscription RegisterOnClickConfirmButtonEvent(std::function<void()> action) override;
  Engine::Subscription RegisterOnClickCancelButtonEvent(std::function<void()> action) override;
  void PlayNoSound() override;
  void PlayBestYesSound() override;
  // Through the panel animator, with the opening sound.
  void Show() override;
  void Hide() override;

 protected:
  void SetUpHook_() override;

 private:
  Parts parts_;
  std::shared_ptr<GameSystem::ScreenAnimator> screenAnimator_;
};
Engine::ObjectTemplate SeasonPassConfirmDialogViewTemplate();

}  // namespace GameLogic::RewardSystem
