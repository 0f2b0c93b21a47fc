/*
 * Applies a factor to the odds as a short list of steps: first put the starting values back, then
 * scale them. The handler decides which steps are in the schedule, and the parser does the
 * arithmetic through the presenter. SetUp must run before the first ApplyPercentage so that the
 * revert step stands in front.
 */
#include "slotgame/award/magnification_modifiers.h"

#include <algorithm>
#include <cmath>

#include "engine/container/factory.h"

namespace GameLogic::LittlePirrinGame {

// Erasing keeps the order of the other steps, which the revert-then-scale sequence depends on.
void ActionSchedule::Remove(int id) {
  auto it =
      std::find_if(packages_.begin(), packages_.end(), [id](const ActionPackage& p) { return p.id == id; });
  if (it != packages_.end()) packages_.erase(it);
}

bool ActionSchedule::IsExist(int id) const {
  return std::any_of(packages_.begin(), packages_.end(), [id](const ActionPackage& p) { return p.id == id; });
}

ActionPackage ActionSchedule::Find(int id) const {
  auto it =
      std::find_if(packages_.begin(), packages_.end(), [id](const ActionPackage& p) { return p.id == id; });
  return it == packages_.end() ? ActionPackage{} : *it;
}

void ActionSchedule::TriggerInIndexSequence() const {
  // A step may change the schedule; run what was there when the run began.
  const auto packages = packages_;
  for (const auto& package : packages) package.Invoke();
}

// Scales what the presenter holds now, so the starting values must have been restored just before.
// With 0.5, 5 gives 2.5 and becomes 2, while 7 gives 3.5 and becomes 4.
void MagnificationPercentageParser::ApplyPercentage() {
  originalMagnifications_ = magnificationPresenter_->GetLeftToRightMagnifications();
  std::vector<int> scaled = originalMagnifications_;
  for (int& value : scaled) {
    const float product = static_cast<float>(value) * percentage_;
    // The default rounding mode rounds halves to the even integer.
    value = static_cast<int>(std::nearbyint(product));
  }
  magnificationPresenter_->SetLeftToRightMags(scaled);
  isApplied_ = true;
}

void MagnificationModifiedHandler::SetUp() {
  actionSchedule_->Remove(kRevertStep);
  actionSchedule_->Add({[presenter = magnificationPresenter_] { presenter->Revert(); }, kRevertStep});
}

// Removing the old step first keeps a single scaling step. From 20, factor 1.5 gives 30; factor 2
// afterwards gives 40, not 60.
void MagnificationModifiedHandler::ApplyPercentage() {
  actionSchedule_->Remove(kApplyStep);
  actionSchedule_->Add({[parser = percentageParser_, presenter = magnificationPresenter_] {
                          parser->SetPresenter(presenter);
                          parser->ApplyPercentage();
                        },
                        kApplyStep});
  actionSchedule_->TriggerInIndexSequence();
}

// Without the scaling step, the run only restores the starting values.
void MagnificationModifiedHandler::RevertPercentage() {
  actionSchedule_->Remove(kApplyStep);
  actionSchedule_->TriggerInIndexSequence();
}

ENGINE_DI_FACTORY(ActionSchedule)
ENGINE_DI_FACTORY(MagnificationPercentageParser)
ENGINE_DI_FACTORY(MagnificationModifiedHandler)

}  // namespace GameLogic::LittlePirrinGame
