#pragma once
// The cat strip's paging: its settings, the page of a slot, the touch band and the executor that drags the
// strip with a finger or the mouse and snaps it to a page on release.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "ui/cameras/camera_values.h"

namespace Engine {
class RectTransform;
class Runtime;
}  // namespace Engine

namespace GameLogic::PetSlotSystem {

// What the editor sets on the strip.
struct SelectPetPageSetting {
  int PageAmount = 4;
  int ButtonAmountInPage = 5;
  float PageInterval = 840;
  float ButtonInterval = 141;
  Engine::Vector2 MiddlePoint{0, 26};       // y: the buttons' local y; x is not used
  float SwitchPageSensitive = 100;          // drag beyond which a release changes page
  float CanNotTriggerButtonSensitive = 15;  // drag beyond which slot clicks are ignored
};

// Pages hold five slots, whatever the page setting says.
class PetPageFinder {
 public:
  static constexpr int inPagePetAmount_ = 5;
  int GetRollingPage(int slot) const { return slot / inPagePetAmount_; }
};
ENGINE_DI_FACTORY_DECL(PetPageFinder)

// The band a press must start in, in screen pixels (origin bottom left); it follows the panel vertically.
struct RollingPetTouchBoundary {
  float minimumX = 0, minimumY = 0, maximumX = 0, maximumY = 0;
  float originYPosition = 0;  // the panel's anchored y when the band was calculated
  float movingYRate = 1;      // screen pixels per canvas unit
  Engine::RectTransform* rollingPetPanelRect = nullptr;
  bool IsInBoundary(float x, float y) const;
};

// Scales the band designed for a 720 x 1280 portrait screen to the real one.
class RollingPetTouchBoundaryCalculator {
 public:
  static constexpr float viewScreenHeight_ = 1280;
  static constexpr float viewScreenWidth_ = 720;
  void CalculateBoundary(RollingPetTouchBoundary& boundary, float screenHeight, float screenWidth) const;
};

class RollingPetPageExecutor {
 public:
  static constexpr float showingDuration_ = 0.3f;
  using Inject = Engine::DI::Deps<Engine::Runtime>;
  explicit RollingPetPageExecutor(std::shared_ptr<Engine::Runtime> runtime) : runtime_(std::move(runtime)) {}

  // Gives the displacement reader the screen and places the content at page 0.
  void SetUp();
  void SetContentTransform(Engine::RectTransform* content) { contentTransform_ = content; }
  // Stores the design values and the panel, then scales the band to the screen.
  void SetBoundary(float minimumX, float maximumX, float minimumY, float maximumY,
                   Engine::RectTransform* rectTransform);
  void SetPageAmount(int amount) { pageAmount_ = amount; }
  void SetPageIntervalDist(float interval) { pageIntervalDist_ = interval; }
  void SetSwitchPageSensitive(float sensitive) { switchPageSensitive_ = sensitive; }
  void SetCanNotTriggerButtonSensitive(float sensitive) { canNotTriggerButtonSensitive_ = sensitive; }
  void SetSensitive(float sensitive) { sensitive_ = sensitive; }
  void SetMovingPositionY(float y) { movingPositionY_ = y; }

  void OnUpdate(float deltaTime);
  // Freezes the strip in whatever state it is in; unlocking resumes it.
  void LockRolling() { isLocked_ = true; }
  void UnlockRolling() { isLocked_ = false; }
  void SetRollingPage(int page);
  void PerformanceRollingPageAnimation(int page);
  // True while the content stands further than the click threshold from its page's resting x.
  bool CheckDraggedMoreThanCanNotTriggerButtonSensitive() const;

  Engine::Vector2 GetMovingPosition() const { return movingPosition_; }
  int GetCurrentPageIndex() const { return currentPageIndex_; }
  bool IsLocked() const { return isLocked_; }
  bool IsDragging() const { return isDragging_; }
  bool IsShowing() const { return isShowing_; }
  const RollingPetTouchBoundary& GetBoundary() const { return rollingPetTouchBoundary_; }

 private:
  void ReadPress_();
  void SetFirstPoint_(Engine::Vector2 point);
  void SetSecondPoint_(Engine::Vector2 point);
  void Release_();
  float ContentX_() const;

  std::shared_ptr<Engine::Runtime> runtime_;
  GameUI::TouchDisplacementCalculator touchDisplacementCalculator_;
  RollingPetTouchBoundaryCalculator rollingPetTouchBoundaryCalculator_;
  Engine::RectTransform* contentTransform_ = nullptr;
  float switchPageSensitive_ = 100;
  float sensitive_ = 1;
  float canNotTriggerButtonSensitive_ = 15;
  float beginMovingPositionX_ = 0;
  float movingPositionY_ = 0;
  Engine::Vector2 movingPosition_;
  bool isShowing_ = false;
  float showingPassingTime_ = 0;
  bool isDragging_ = false;
  RollingPetTouchBoundary rollingPetTouchBoundary_;
  bool isLocked_ = false;
  float targetPositionX_ = 0;
  int currentPageIndex_ = 0;
  float pageIntervalDist_ = 840;
  int pageAmount_ = 4;
};
ENGINE_DI_FACTORY_DECL(RollingPetPageExecutor)

}  // namespace GameLogic::PetSlotSystem
