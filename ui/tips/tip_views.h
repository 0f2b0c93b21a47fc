#pragma once
// Dialog views made from their templates: the message box, the leave-game question and the item-use question.
// Each starts hidden after set-up and plays its sounds through the injected sound player.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/bases/views.h"
#include "ui/tips/tip_view_interfaces.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace GameFramework::Audio {
class GameSoundPlayer;
}

namespace GameUI {

class UIButtonView;

// Holds the injected sound player; a view without one stays silent.
class SoundingView {
 public:
  void SetGameSoundPlayer(std::shared_ptr<GameFramework::Audio::GameSoundPlayer> player) {
    gameSoundPlayer_ = std::move(player);
  }

 protected:
  void Play_(GameFramework::Audio::SoundClip clip) const;

 private:
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
};

// Both parts are optional: without a button nothing confirms, without a text the title is not shown.
class SimpleTipView : public GameFramework::ScreenViewBase, public ISimpleTipView, public SoundingView {
 public:
  void SetParts(UIButtonView* confirmBtn, Engine::UI::Text* title);
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override {
    return onConfirm_.Register(std::move(action));
  }
  void SetTitle(const std::string& title) override;
  void PlaySound(GameFramework::Audio::SoundClip clip) override { Play_(clip); }
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }

 protected:
  void SetUpHook_() override;

 private:
  UIButtonView* confirmBtn_ = nullptr;
  Engine::UI::Text* title_ = nullptr;
  Engine::SingleListener<> onConfirm_;
  Engine::Subscription confirmSubscription_;
};

class LeaveGameDialogView : public GameFramework::ScreenViewBase,
                            public ILeaveGameDialogView,
                            public SoundingView {
 public:
  // The buttons are optional: the template wires them to the two triggers at set-up.
  void SetParts(Engine::UI::Text* heartNumberText, UIButtonView* yesButton = nullptr,
                UIButtonView* noButton = nullptr);
  void SetUp() override { ScreenViewBase::SetUp(); }
  Engine::Subscription RegisterOnPressYesButton(std::function<void()> action) override {
    return onPressYesButton_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnPressNoButton(std::function<void()> action) override {
    return onPressNoButton_.Register(std::move(action));
  }
  void SetHeartNumber(const std::string& heartNumber) override;
  void PlaySound(GameFramework::Audio::SoundClip clip) override { Play_(clip); }
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  // Bound to the buttons by the template.
  void TriggerYesButton() const { onPressYesButton_(); }
  void TriggerNoButton() const { onPressNoButton_(); }

 protected:
  void SetUpHook_() override;

 private:
  Engine::UI::Text* heartNumberText_ = nullptr;
  UIButtonView* yesButton_ = nullptr;
  UIButtonView* noButton_ = nullptr;
  Engine::SingleListener<> onPressYesButton_;
  Engine::SingleListener<> onPressNoButton_;
  Engine::Subscription yesSubscription_;
  Engine::Subscription noSubscription_;
};

// The item-use question; its presenter belongs to the item feature.
class ItemUsedTipView : public GameFramework::ScreenViewBase, public SoundingView {
 public:
  struct Parts {
    Engine::UI::Text* titleTxt = nullptr;
    Engine::UI::Text* itemName = nullptr;
    Engine::UI::Text* descriptionTxt = nullptr;
    Engine::UI::Image* itemImg = nullptr;
    UIButtonView* confirmBtn = nullptr;
    UIButtonView* cancelBtn = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }

  void SetTitle(const std::string& title);
  void SetItemName(const std::string& name);
  void SetDescription(const std::string& description);
  void SetItemSprite(const Engine::Sprite& sprite);
  Engine::Subscription RegisterOnClickConfirmBtn(std::function<void()> action);
  Engine::Subscription RegisterOnClickCancelBtn(std::function<void()> action);
  void ClearContents();
  void PlayOpenTipSound() const { Play_(GameFramework::Audio::SoundClip::Bet); }
  void PlayOnClickCancelButtonSound() const { Play_(GameFramework::Audio::SoundClip::No); }

 protected:
  void SetUpHook_() override;

 private:
  Parts parts_;
};

}  // namespace GameUI
