/*
 * Joins the paging executor to the strip's view and turns slots into pages. SetUp copies the
 * settings into the executor, OnUpdate carries its position to the content each frame, and the
 * other calls forward to it, with PetPageFinder translating the slot first.
 */
#include "petslots/rolling_pet_presenter.h"

#include "engine/container/factory.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "petslots/rolling/rolling_pet_page_executor.h"
#include "petslots/rolling/rolling_pet_view.h"

namespace GameLogic::PetSlotSystem {

RollingPetPresenter::RollingPetPresenter(std::shared_ptr<const SelectPetPageSetting> setting,
                                         std::shared_ptr<RollingPetPageExecutor> executor,
                                         std::shared_ptr<PetPageFinder> finder,
                                         std::shared_ptr<RollingPetView> view,
                                         std::shared_ptr<Engine::Runtime> runtime)
    : setting_(std::move(setting)),
      executor_(std::move(executor)),
      finder_(std::move(finder)),
      view_(std::move(view)),
      runtime_(std::move(runtime)) {}

void RollingPetPresenter::SetUp() {
  view_->SetUp();
  executor_->SetContentTransform(view_->GetContentRect());
  executor_->SetBoundary(kBandMinimumX, kBandMaximumX, kBandMinimumY, kBandMaximumY, view_->GetPanelRect());
  executor_->SetPageAmount(setting_->PageAmount);
  executor_->SetPageIntervalDist(setting_->PageInterval);
  executor_->SetSwitchPageSensitive(setting_->SwitchPageSensitive);
  executor_->SetCanNotTriggerButtonSensitive(setting_->CanNotTriggerButtonSensitive);
  executor_->SetSensitive(static_cast<float>(runtime_->GetDevice().ScreenWidth()));
  // Read before the executor's SetUp, which places the content at this y; read afterwards, it
  // would only return the y just written.
  executor_->SetMovingPositionY(view_->GetContentAnchoredPosition().y);
  // Comes last because it uses the content and the y handed over above.
  executor_->SetUp();
}

void RollingPetPresenter::OnUpdate(float deltaTime) {
  executor_->OnUpdate(deltaTime);
  // The executor reads the content's x back on its next frame, so a slide advances only if its
  // position is applied here.
  view_->SetContentAnchoredPosition(executor_->GetMovingPosition());
}

void RollingPetPresenter::SetRollingPage(int slot) {
  // Slot 7 is on page 7 / 5 = 1, which rests at x -840 with the default interval.
  executor_->SetRollingPage(finder_->GetRollingPage(slot));
}

void RollingPetPresenter::PerformanceRollingPageAnimation(int slot) {
  executor_->PerformanceRollingPageAnimation(finder_->GetRollingPage(slot));
}

bool RollingPetPresenter::IsMoveSamePage(int slot) const {
  return finder_->GetRollingPage(slot) == executor_->GetCurrentPageIndex();
}

void RollingPetPresenter::LockRolling() { executor_->LockRolling(); }
void RollingPetPresenter::UnlockRolling() { executor_->UnlockRolling(); }
bool RollingPetPresenter::IsLocked() const { return executor_->IsLocked(); }

bool RollingPetPresenter::PlayerIsDragging() const {
  return executor_->CheckDraggedMoreThanCanNotTriggerButtonSensitive();
}

ENGINE_DI_FACTORY(RollingPetPresenter)

}  // namespace GameLogic::PetSlotSystem
