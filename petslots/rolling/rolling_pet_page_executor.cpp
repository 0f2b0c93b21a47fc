/*
 * Drags a strip of pages along x and snaps it to one page on release. OnUpdate reads a press while
 * idle, a press inside the touch band starts a drag, the drag sets movingPosition_, and Release_
 * picks the page and starts a timed slide. isDragging_ and isShowing_ select the phase and are
 * never both true. At rest targetPositionX_ equals minus the page index times the page interval,
 * and page changes are computed from that.
 */
#include "petslots/rolling/rolling_pet_page_executor.h"

#include <algorithm>

#include "engine/container/factory.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/device/device.h"
#include "engine/input/input.h"

namespace GameLogic::PetSlotSystem {

// A panel raised by 10 units at a rate of 1.5 lifts both y limits by 15 pixels. The edges count as
// inside, and without a panel the offset is 0.
bool RollingPetTouchBoundary::IsInBoundary(float x, float y) const {
  const float panelY = rollingPetPanelRect ? rollingPetPanelRect->AnchoredPosition().y : originYPosition;
  const float offset = (panelY - originYPosition) * movingYRate;
  return minimumX <= x && x <= maximumX && offset + minimumY <= y && y <= offset + maximumY;
}

void RollingPetTouchBoundaryCalculator::CalculateBoundary(RollingPetTouchBoundary& boundary,
                                                          float screenHeight, float screenWidth) const {
  const float h = screenHeight / viewScreenHeight_;
  const float w = screenWidth / viewScreenWidth_;
  const float designRatio = viewScreenHeight_ / viewScreenWidth_;
  const float ratio = screenHeight / screenWidth;
  float rate = h;
  // On 1080 x 1920 h is 1.5, so a band from y 157 to 272 becomes 235.5 to 408.
  if (ratio == designRatio) {
    boundary.minimumY *= h;
    boundary.maximumX *= w;
    boundary.maximumY *= h;
  } else if (designRatio > ratio) {
    // A relatively wider screen: the band keeps its height scale and is centred.
    boundary.minimumY *= h;
    boundary.maximumY *= h;
    // Taken before minimumX is overwritten. On 1536 x 2048 h is 1.6, so a band 960 wide becomes
    // 1536 wide and starts at x 0.
    const float width = (boundary.maximumX - boundary.minimumX) * h;
    boundary.minimumX = (screenWidth - width) / 2;
    boundary.maximumX = boundary.minimumX + width;
  } else {
    // A relatively taller screen: the design screen stands centred in it.
    const float height = (boundary.maximumY - boundary.minimumY) * w;
    // On 1080 x 2340 w is 1.5 and 210 pixels remain below the centred design screen, so y 157
    // becomes 210 + 235.5 = 445.5.
    boundary.minimumY = (screenHeight - viewScreenHeight_ * w) / 2 + boundary.minimumY * w;
    boundary.maximumY = boundary.minimumY + height;
    rate = w;
  }
  boundary.originYPosition =
      boundary.rollingPetPanelRect ? boundary.rollingPetPanelRect->AnchoredPosition().y : 0.0f;
  boundary.movingYRate = rate;
}

void RollingPetPageExecutor::SetUp() {
  touchDisplacementCalculator_.SetScreenHeight(static_cast<float>(runtime_->GetDevice().ScreenHeight()));
  touchDisplacementCalculator_.SetScreenWidth(static_cast<float>(runtime_->GetDevice().ScreenWidth()));
  movingPosition_ = {0, movingPositionY_};
  if (contentTransform_) contentTransform_->SetAnchoredPosition(movingPosition_);
  currentPageIndex_ = 0;
  targetPositionX_ = 0;
}

void RollingPetPageExecutor::SetBoundary(float minimumX, float maximumX, float minimumY, float maximumY,
                                         Engine::RectTransform* rectTransform) {
  // The design values are written afresh because the calculator scales them in place; a second
  // call would otherwise scale them twice.
  rollingPetTouchBoundary_.minimumX = minimumX;
  rollingPetTouchBoundary_.maximumX = maximumX;
  rollingPetTouchBoundary_.minimumY = minimumY;
  rollingPetTouchBoundary_.maximumY = maximumY;
  rollingPetTouchBoundary_.rollingPetPanelRect = rectTransform;
  rollingPetTouchBoundaryCalculator_.CalculateBoundary(
      rollingPetTouchBoundary_, static_cast<float>(runtime_->GetDevice().ScreenHeight()),
      static_cast<float>(runtime_->GetDevice().ScreenWidth()));
}

float RollingPetPageExecutor::ContentX_() const {
  return contentTransform_ ? contentTransform_->AnchoredPosition().x : movingPosition_.x;
}

void RollingPetPageExecutor::OnUpdate(float deltaTime) {
  if (isLocked_) return;
  const Engine::Input& input = runtime_->GetInput();
  if (!isShowing_ && !isDragging_) {
    ReadPress_();
    // Refreshed on every unlocked idle frame, the press frame included, so a drag is measured from
    // where the content stood when it began.
    beginMovingPositionX_ = ContentX_();
  }
  if (!isShowing_ && isDragging_) {
    if (input.GetMouseButton(0)) {
      const Engine::Vector3 mouse = input.MousePosition();
      SetSecondPoint_({mouse.x, mouse.y});
    }
    if (input.TouchCount() == 1 && input.GetTouch(0).phase == Engine::TouchPhase::Moved)
      SetSecondPoint_(input.GetTouch(0).position);
  }
  if (!isShowing_ && isDragging_) {
    const bool released = input.GetMouseButtonUp(0) ||
                          (input.TouchCount() == 1 && input.GetTouch(0).phase == Engine::TouchPhase::Ended);
    if (released) Release_();
  }
  if (isShowing_ && !isDragging_) {
    // The time is tested before it advances, so the step that crosses 0.3 s still runs, with t
    // capped at 1, and lands on the target. The next frame ends the slide.
    if (showingPassingTime_ <= showingDuration_) {
      showingPassingTime_ += deltaTime;
      const float t = std::min(showingPassingTime_ / showingDuration_, 1.0f);
      // Starts from the content's current x, not the slide's first x, so the strip eases out: from
      // 0 to -840 in frames of 0.1 s it stands near -280, -653 and -840.
      const float x = ContentX_();
      movingPosition_ = {x + (targetPositionX_ - x) * t, movingPositionY_};
    } else {
      isShowing_ = false;
    }
  }
}

void RollingPetPageExecutor::ReadPress_() {
  const Engine::Input& input = runtime_->GetInput();
  if (input.GetMouseButtonDown(0)) {
    const Engine::Vector3 mouse = input.MousePosition();
    SetFirstPoint_({mouse.x, mouse.y});
  }
  if (input.TouchCount() == 1 && input.GetTouch(0).phase == Engine::TouchPhase::Began)
    SetFirstPoint_(input.GetTouch(0).position);
}

void RollingPetPageExecutor::SetFirstPoint_(Engine::Vector2 point) {
  touchDisplacementCalculator_.SetFirstPoint(point);
  if (rollingPetTouchBoundary_.IsInBoundary(point.x, point.y) && !isShowing_) isDragging_ = true;
}

void RollingPetPageExecutor::SetSecondPoint_(Engine::Vector2 point) {
  touchDisplacementCalculator_.SetSecondPoint(point);
  movingPosition_ = {touchDisplacementCalculator_.GetXAxisDisplacement() * sensitive_ + beginMovingPositionX_,
                     movingPositionY_};
}

// Moves one page at most. With page 1 resting at -840 and a threshold of 100, a release at -960
// goes to page 2 at -1680, while one at -900 keeps the target and slides back.
void RollingPetPageExecutor::Release_() {
  const float a = static_cast<float>(currentPageIndex_) * pageIntervalDist_;
  const float x = movingPosition_.x;
  showingPassingTime_ = 0;
  if (x < -a) {
    if (x + a < -switchPageSensitive_) {
      if (currentPageIndex_ == pageAmount_ - 1) {
        targetPositionX_ = -a;
      } else {
        targetPositionX_ -= pageIntervalDist_;
        ++currentPageIndex_;
      }
    }
  } else if (x == -a) {
    targetPositionX_ = -a;
  } else if (x + a > switchPageSensitive_) {
    if (currentPageIndex_ == 0) {
      targetPositionX_ = -a;
    } else {
      targetPositionX_ += pageIntervalDist_;
      --currentPageIndex_;
    }
  }
  isShowing_ = true;
  isDragging_ = false;
}

void RollingPetPageExecutor::SetRollingPage(int page) {
  currentPageIndex_ = page;
  const float x = -static_cast<float>(page) * pageIntervalDist_;
  movingPosition_ = {x, movingPositionY_};
  targetPositionX_ = x;
}

void RollingPetPageExecutor::PerformanceRollingPageAnimation(int page) {
  if (page == currentPageIndex_) return;
  // Relies on the target being the old page's resting x: from page 0 to page 2 it becomes 0 - 2 *
  // 840 = -1680.
  targetPositionX_ -= static_cast<float>(page - currentPageIndex_) * pageIntervalDist_;
  currentPageIndex_ = page;
  showingPassingTime_ = 0;
  isShowing_ = true;
  isDragging_ = false;
}

// Release_ has already switched the page, so after a page change this stays true until the slide
// comes within the threshold. On page 1, x -860 is 20 away and gives true at a threshold of 15.
bool RollingPetPageExecutor::CheckDraggedMoreThanCanNotTriggerButtonSensitive() const {
  const float a = static_cast<float>(currentPageIndex_) * pageIntervalDist_;
  const float x = movingPosition_.x;
  if (x < -a) return x + a < -canNotTriggerButtonSensitive_;
  if (x > -a) return x + a > canNotTriggerButtonSensitive_;
  return false;
}

ENGINE_DI_FACTORY(PetPageFinder)
ENGINE_DI_FACTORY(RollingPetPageExecutor)

}  // namespace GameLogic::PetSlotSystem
