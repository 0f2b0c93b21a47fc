#pragma once
// The gacha room's carousel of machines: which three panels show, turning by the arrows or a sideways drag,
// the page dots, and the exit.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/math.h"

namespace Engine {
class Input;
}
namespace GameFramework {
class ScreenViewBase;
class SceneObjectViewBase;
}  // namespace GameFramework
namespace GameLogic::TutorialSystem {
class TutorialProgressRecorder;
}

namespace GameLogic::IAPSystem {

// How many machine panels the room holds.
struct GaShaPonPanelSetting {
  int GaShaPonPanelAmount = 4;
};

// The three panels on screen, left to right.
struct GaShaPonRoomShowingPanelData {
  int leftIndex = 0;
  int middleIndex = 0;
  int rightIndex = 0;
};

// The panel in the middle; both turns wrap around.
class GaShaPonRoomModel {
 public:
  using Inject = Engine::DI::Deps<GaShaPonPanelSetting>;
  explicit GaShaPonRoomModel(std::shared_ptr<GaShaPonPanelSetting> setting) : setting_(std::move(setting)) {}
  virtual ~GaShaPonRoomModel() = default;
  void SetUp() { maxIndex_ = setting_->GaShaPonPanelAmount - 1; }
  void Initialize() { focusIndex_ = 0; }
  void TurnLeft() { focusIndex_ = focusIndex_ - 1 < 0 ? maxIndex_ : focusIndex_ - 1; }
  void TurnRight() { focusIndex_ = focusIndex_ + 1 > maxIndex_ ? 0 : focusIndex_ + 1; }
  GaShaPonRoomShowingPanelData GetShowingPanelData() const;
  int GetCurrentPage() const { return focusIndex_; }

 private:
  std::shared_ptr<GaShaPonPanelSetting> setting_;
  int focusIndex_ = 0;
  int maxIndex_ = 0;
};
ENGINE_DI_FACTORY_DECL(GaShaPonRoomModel)

// A sideways drag over more than 100 pixels, by mouse button 0 or by exactly one finger.
class DragPanelDetector {
 public:
  void SetInput(const Engine::Input* input) { input_ = input; }
  void RegisterOnDragLeft(std::function<void()> action) { onDragLeft_ = std::move(action); }
  void RegisterOnDragRight(std::function<void()> action) { onDragRight_ = std::move(action); }
  // While enabled: a press starts a drag, holding moves it, the release in the same frame ends it.
  void OnUpdate(float deltaTime);
  void EnableAction() { ableAction = true; }
  void DisableAction() { ableAction = false; }
  bool IsEnabled() const { return ableAction; }

 private:
  void OnTouchUpEvent_();

  const Engine::Input* input_ = nullptr;
  const float switchPageAmount_ = 100;
  Engine::Vector2 startPoint_{};
  Engine::Vector2 movingPoint_{};
  bool isDragging_ = false;
  bool ableAction = false;
  std::function<void()> onDragLeft_ = [] {};
  std::function<void()> onDragRight_ = [] {};
};

class IGaShaPonRoomView {
 public:
  virtual ~IGaShaPonRoomView() = default;
  virtual void RegisterOnClickTurnLeftButton(std::function<void()> action) = 0;
  virtual void RegisterOnClickTurnRightButton(std::function<void()> action) = 0;
  virtual void RegisterOnEndTurning(std::function<void()> action) = 0;
  virtual void RegisterOnClickExitButtonEvent(std::function<void()> action) = 0;
  virtual void RegisterOnDragLeft(std::function<void()> action) = 0;
  virtual void RegisterOnDragRight(std::function<void()> action) = 0;
  // Only the three panels active, the middle at 0 and the others one place beside it.
  virtual void UpdateNewShowingPanel(const GaShaPonRoomShowingPanelData& data) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The panels slide one place left (or right) over the turn's tween.
  virtual void PlayTurnLeftAnim() = 0;
  virtual void PlayTurnRightAnim() = 0;
  virtual void OnUpdate(float deltaTime) = 0;
  // A machine panel placed into its slot.
  virtual void SetPanel(GameFramework::ScreenViewBase& panel, int slotIndex) = 0;
  virtual void AddChild(GameFramework::SceneObjectViewBase& child) = 0;
  // Off: both arrows ignore clicks and the drag is not watched.
  virtual void DisableChangePanel() = 0;
  virtual void EnableChangePanel() = 0;
  virtual void ShowCurrentPageLocation(int currentPage) = 0;
  virtual void PlayOpenGaShaPonUISound() = 0;
  virtual void PlayTurnPageSound() = 0;
  virtual void PlayClickExitButtonSound() = 0;
};

class GaShaPonRoomPresenter {
 public:
  using Inject =
      Engine::DI::Deps<IGaShaPonRoomView, GaShaPonRoomModel, TutorialSystem::TutorialProgressRecorder>;
  GaShaPonRoomPresenter(std::shared_ptr<IGaShaPonRoomView> view, std::shared_ptr<GaShaPonRoomModel> model,
                        std::shared_ptr<TutorialSystem::TutorialProgressRecorder> tutorialProgressRecorder);
  virtual ~GaShaPonRoomPresenter() = default;
  virtual void SetUp();
  // Shown at panel 0 with page dot 0, turning on.
  virtual void OpenGaShaPonUI();
  virtual void EnableChangePanel() { view_->EnableChangePanel(); }
  virtual void DisableChangePanel() { view_->DisableChangePanel(); }
  // Replaces the earlier action.
  virtual void RegisterExitGaShaPonRoomEvent(std::function<void()> action) { onExit_ = std::move(action); }
  virtual void CalledTurnRightTriggerWithTutorial() { TurnRight_(); }
  // Hidden and turning off.
  virtual void Hide();
  virtual int GetCurrentPage() const { return model_->GetCurrentPage(); }
  virtual void OnUpdate(float deltaTime) { view_->OnUpdate(deltaTime); }

 private:
  void TurnLeft_();
  void TurnRight_();
  void EndTurning_();
  void Exit_();

  std::shared_ptr<IGaShaPonRoomView> view_;
  std::shared_ptr<GaShaPonRoomModel> model_;
  std::shared_ptr<TutorialSystem::TutorialProgressRecorder> tutorialProgressRecorder_;
  std::function<void()> onExit_ = [] {};
};
ENGINE_DI_FACTORY_DECL(GaShaPonRoomPresenter)

}  // namespace GameLogic::IAPSystem
