#pragma once
// The after-game checkout panel that frames the level-up and treasure-box panels.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace Engine {
class Animator;
}

namespace GameLogic::RewardSystem {
class ITreasureBoxPanelView;
}

namespace GameLogic::LittlePirrinGame {

class IPetLevelUpPanelView;
using RewardSystem::ITreasureBoxPanelView;

class IGameCheckOutView {
 public:
  virtual ~IGameCheckOutView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void PlayAppearingAnim() = 0;
};

class GameCheckOutView : public GameFramework::ScreenViewBase, public IGameCheckOutView {
 public:
  // Set by the template.
  void SetAnimator(Engine::Animator* animator) { animator_ = animator; }
  // The two panels it frames; each is placed under it only if it is a screen view.
  void SetPetLevelUpPanelView(std::shared_ptr<IPetLevelUpPanelView> view) {
    petLevelUpPanelView_ = std::move(view);
  }
  void SetTreasureBoxPanelView(std::shared_ptr<ITreasureBoxPanelView> view) {
    treasureBoxPanelView_ = std::move(view);
  }
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void SetActive(bool active) { active ? Show() : Hide(); }
  void PlayAppearingAnim() override;

 protected:
  void SetUpHook_() override;

 private:
  Engine::Animator* animator_ = nullptr;
  std::shared_ptr<IPetLevelUpPanelView> petLevelUpPanelView_;
  std::shared_ptr<ITreasureBoxPanelView> treasureBoxPanelView_;
};

// "GameCheckOutView" with an animator of the state "Show".
Engine::ObjectTemplate GameCheckOutViewTemplate();

class GameCheckOutPresenter {
 public:
  using Inject = Engine::DI::Deps<IGameCheckOutView>;
  explicit GameCheckOutPresenter(std::shared_ptr<IGameCheckOutView> view) : view_(std::move(view)) {}
  void Show() { view_->Show(); }
  void Hide() { view_->Hide(); }
  void PlayAppearingAnim() { view_->PlayAppearingAnim(); }

 private:
  std::shared_ptr<IGameCheckOutView> view_;
};
ENGINE_DI_FACTORY_DECL(GameCheckOutPresenter)

}  // namespace GameLogic::LittlePirrinGame
