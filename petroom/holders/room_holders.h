#pragma once
// Small room pieces: the coins spent in the last game, a full-screen invisible button, the treasure-box
// bar's end effect, a background of the edit mode and an ordered list of textures.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "ui/widgets/object_view.h"

namespace GameFramework {
class ScreenViewBase;
}  // namespace GameFramework

namespace GameUI {
class UIButtonView;
class AnimatorPlayer;
}  // namespace GameUI

namespace GameLogic::PetRoomSystem {

// The coins spent in the last mini-game.
class SpendTotalCreditHolder {
 public:
  void SetSpendCreditAmount(int amount) { spendCreditAmount_ = amount; }
  int GetSpendCreditAmount() const { return spendCreditAmount_; }

 private:
  int spendCreditAmount_ = 0;
};
ENGINE_DI_FACTORY_DECL(SpendTotalCreditHolder)

class IInvisibleTouchView {
 public:
  virtual ~IInvisibleTouchView() = default;
  // Replaces the earlier action.
  virtual void RegisterTouchScreenEvent(std::function<void()> action) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// A button over the whole screen, to wait for a touch anywhere.
class InvisibleTouchView : public GameFramework::ScreenViewBase, public IInvisibleTouchView {
 public:
  void SetParts(GameUI::UIButtonView* fullScreenButton) { fullScreenButton_ = fullScreenButton; }
  void RegisterTouchScreenEvent(std::function<void()> action) override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }

 protected:
  // Checks and sets up the button, then hides itself.
  void SetUpHook_() override;

 private:
  GameUI::UIButtonView* fullScreenButton_ = nullptr;
  Engine::Subscription touch_;
};

// "InvisibleTouchView" with "fullScreenButton_".
Engine::ObjectTemplate InvisibleTouchViewTemplate();

class InvisibleTouchPresenter {
 public:
  using Inject = Engine::DI::Deps<IInvisibleTouchView>;
  explicit InvisibleTouchPresenter(std::shared_ptr<IInvisibleTouchView> view) : view_(std::move(view)) {}
  void RegisterTouchScreenEvent(std::function<void()> action) {
    view_->RegisterTouchScreenEvent(std::move(action));
  }
  void Show() { view_->Show(); }
  void Hide() { view_->Hide(); }

 private:
  std::shared_ptr<IInvisibleTouchView> view_;
};
ENGINE_DI_FACTORY_DECL(InvisibleTouchPresenter)

// The end effect of the treasure-box panel's progress bar.
class BgViewController : public GameUI::ObjectView {
 public:
  void SetParts(GameUI::AnimatorPlayer* animator, Engine::GameObject* shinning) {
    animator_ = animator;
    shinning_ = shinning;
  }
  void PlayProgressBarEndAnimation();
  void CloseScoreShinning();

 private:
  GameUI::AnimatorPlayer* animator_ = nullptr;
  Engine::GameObject* shinning_ = nullptr;
};

// One background of the facility edit mode's background table, set in the editor.
struct BuildBackgroundSetting {
  int index = 0;
  std::string Name;
  Engine::Sprite icon;
  Engine::ObjectTemplate backgroundObject;
};

// An ordered list of textures set in the editor.
class TextureWarehouse : public GameUI::ObjectView {
 public:
  void SetTextures(std::vector<Engine::Sprite> textures) { textures_ = std::move(textures); }
  // Outside the list an index error.
  const Engine::Sprite& GetTexture(int index) const;

 private:
  std::vector<Engine::Sprite> textures_;
};

}  // namespace GameLogic::PetRoomSystem
