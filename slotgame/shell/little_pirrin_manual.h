/*
 * Splits the manual into a help button and a page, each with an interface, a view on a scene
 * object and a presenter that forwards to the view. The setter knows only the two presenters and
 * joins them, so that a click on one side changes the other. The module supplies default templates
 * for both views and binds everything for the container.
 */
#pragma once
// The slot game's manual: the feed room's help button opens the page, the page's leave button closes it.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/component_handle.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "framework/kernel/scene_module.h"

namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::LittlePirrinGame {

// What the button presenter needs from the view, so it depends on neither the screen base nor the
// button widget.
class ILittlePirrinManualButtonView {
 public:
  virtual ~ILittlePirrinManualButtonView() = default;
  virtual Engine::Subscription RegisterFeedManualButtonClickEvent(std::function<void()> action) = 0;
};

// The scene side of the help button: it hands click registration to the UIButtonView it was given.
class LittlePirrinManualButtonView : public GameFramework::ScreenViewBase,
                                     public ILittlePirrinManualButtonView {
 public:
  // Must come before set-up, as SetUpHook_ rejects a null button.
  void SetParts(GameUI::UIButtonView* uiButtonView) { uiButtonView_ = uiButtonView; }
  Engine::Subscription RegisterFeedManualButtonClickEvent(std::function<void()> action) override;

 protected:
  void SetUpHook_() override;

 private:
  // A plain pointer to a button created on the view's own object; this class never deletes it.
  GameUI::UIButtonView* uiButtonView_ = nullptr;
};
// "LittlePirrinManualButtonView" with its help button "uiButtonView_".
Engine::ObjectTemplate LittlePirrinManualButtonViewTemplate();

// The page as its presenter sees it. Sounds are calls of their own, so showing or hiding the page
// does not imply playing one.
class ILittlePirrinManualDetailView {
 public:
  virtual ~ILittlePirrinManualDetailView() = default;
  virtual Engine::Subscription RegisterLeaveManualDetailButtonClickEvent(std::function<void()> action) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void PlayLeaveManualDetailButtonClickedSound() = 0;
  virtual void PlayOpenFeedManualDetailUISound() = 0;
};

class LittlePirrinManualDetailView : public GameFramework::ScreenViewBase,
                                     public ILittlePirrinManualDetailView {
 public:
  // The template calls this while building the object, ahead of the null check in SetUpHook_.
  void SetParts(GameUI::UIButtonView* leaveManualButton) { leaveManualButton_ = leaveManualButton; }
  // Called from the module's activation handler and not from the template, since the player comes
  // from the container.
  void SetGameSoundPlayer(std::shared_ptr<GameFramework::Audio::GameSoundPlayer> player) {
    gameSoundPlayer_ = std::move(player);
  }
  Engine::Subscription RegisterLeaveManualDetailButtonClickEvent(std::function<void()> action) override;
  // Show and Hide exist in both the screen base and the interface; these overrides join the two.
  // The explicit base name matters, because an unqualified call would call itself without end.
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void PlayLeaveManualDetailButtonClickedSound() override;
  void PlayOpenFeedManualDetailUISound() override;

 protected:
  void SetUpHook_() override;

 private:
  GameUI::UIButtonView* leaveManualButton_ = nullptr;
  // May be empty; both sound methods check it before playing.
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
};
// "LittlePirrinManualDetailView" with its leave button "leaveManualButton_".
Engine::ObjectTemplate LittlePirrinManualDetailViewTemplate();

// Gives the setter the help button's click without exposing the view. It keeps no state besides
// the view handle.
class LittlePirrinManualButtonPresenter {
 public:
  using Inject = Engine::DI::Deps<ILittlePirrinManualButtonView>;
  // The shared pointer from the container is turned into a component handle, the form used here
  // for views that live on scene objects.
  explicit LittlePirrinManualButtonPresenter(std::shared_ptr<ILittlePirrinManualButtonView> view)
      : littlePirrinManualButtonView_(
            Engine::ComponentHandle<ILittlePirrinManualButtonView>::From(std::move(view))) {}
  // The subscription is returned to the caller, which has to store it; the presenter keeps no
  // copy.
  Engine::Subscription RegisterFeedManualButtonClickEvent(std::function<void()> action) {
    return littlePirrinManualButtonView_->RegisterFeedManualButtonClickEvent(std::move(action));
  }

 private:
  Engine::ComponentHandle<ILittlePirrinManualButtonView>
      littlePirrinManualButtonView_;  // a scene object's view
};
ENGINE_DI_FACTORY_DECL(LittlePirrinManualButtonPresenter)

class LittlePirrinManualDetailPresenter {
 public:
  using Inject = Engine::DI::Deps<ILittlePirrinManualDetailView>;
  // Takes the page in the same way as the button presenter takes its view, and does not show or
  // hide it.
  explicit LittlePirrinManualDetailPresenter(std::shared_ptr<ILittlePirrinManualDetailView> view)
      : littlePirrinManualDetailView_(
            Engine::ComponentHandle<ILittlePirrinManualDetailView>::From(std::move(view))) {}
  Engine::Subscription RegisterLeaveManualDetailButtonClickEvent(std::function<void()> action) {
    return littlePirrinManualDetailView_->RegisterLeaveManualDetailButtonClickEvent(std::move(action));
  }
  // Shows the page, then plays its opening sound.
  void PlayOpenManualDetailSoundAfterShow();
  // Hides the page without a sound (the game's reset uses it too).
  void CloseManualDetail() { littlePirrinManualDetailView_->Hide(); }
  // Kept apart from CloseManualDetail so that the sound belongs to the player's press, while other
  // callers can close the page quietly.
  void PlayLeaveManualDetailButtonClickedSound() {
    littlePirrinManualDetailView_->PlayLeaveManualDetailButtonClickedSound();
  }

 private:
  Engine::ComponentHandle<ILittlePirrinManualDetailView>
      littlePirrinManualDetailView_;  // a scene object's view
};
ENGINE_DI_FACTORY_DECL(LittlePirrinManualDetailPresenter)

// Wires the help button to open the page and the page's leave button to close it.
class LittlePirrinGameManualSetter {
 public:
  using Inject = Engine::DI::Deps<LittlePirrinManualButtonPresenter, LittlePirrinManualDetailPresenter>;
  // Only stores the presenters; the buttons do nothing through this object before SetUp.
  LittlePirrinGameManualSetter(std::shared_ptr<LittlePirrinManualButtonPresenter> buttonPresenter,
                               std::shared_ptr<LittlePirrinManualDetailPresenter> detailPresenter)
      : littlePirrinManualButtonPresenter_(std::move(buttonPresenter)),
        littlePirrinManualDetailPresenter_(std::move(detailPresenter)) {}
  // The handlers registered here capture this object, so its owner must keep it for as long as the
  // manual is in use.
  void SetUp();

 private:
  std::shared_ptr<LittlePirrinManualButtonPresenter> littlePirrinManualButtonPresenter_;
  std::shared_ptr<LittlePirrinManualDetailPresenter> littlePirrinManualDetailPresenter_;
  // One subscription for each direction: opening from the help button, and leaving from the page.
  Engine::Subscription openSubscription_;
  Engine::Subscription leaveSubscription_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameManualSetter)

// Binds the two manual presenters and views; the feed room's canvas builders place the views.
class FeedManualModule : public GameFramework::SceneModule {
 public:
  // Starts with the default template for each view, so the module can be loaded without calling
  // either Set method.
  FeedManualModule();
  void Load() override;
  // Replaces the default template. Load hands the stored templates to the bindings, so a
  // replacement has to be set before Load runs.
  void SetManualButtonView(Engine::ObjectTemplate t) { manualButtonView_ = std::move(t); }
  void SetManualDetailView(Engine::ObjectTemplate t) { manualDetailView_ = std::move(t); }

 private:
  Engine::ObjectTemplate manualButtonView_;
  Engine::ObjectTemplate manualDetailView_;
};

}  // namespace GameLogic::LittlePirrinGame
